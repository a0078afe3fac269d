/*
 * Fills the feed card with the first unwatched video and decides where a tap leads. Init checks
 * the card's type and starts LoadContent without waiting for it, so the header can show before the
 * title and thumbnail arrive. A tap goes by what m_videoContent holds at that moment: with a video
 * it plays it and then opens the getting-started screen, without one it goes straight there.
 */
#include "QEV/UI/Widget/Video/LatestVideoCardWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Tween.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/VideoManager.h"
#include "QEV/Model/Card/Cards.h"
#include "QEV/UI/Dialog/Video/VideoPlayerDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/VideoUtils.h"

namespace Velmora::QEV::UI::Widget {

using AppState::GettingStartedScreenState;

constexpr double ThumbnailFadeSeconds = 1;

void LatestVideoCardWidget::Init(const CardPtr& card, const SharedData&)
{
    m_ctnAllWatched = false;
    HeaderTitle = "Get Started";
    if (std::dynamic_pointer_cast<Model::LatestVideoCard>(card))
        LoadContent();
    else
        Log::Error("The latest-video card was given another kind of card");
}

Task<> LatestVideoCardWidget::LoadContent()
{
    m_videoContent = co_await Manager::VideoManager::Instance()->GetFirstUnwatchedVideo();
    // No video in the answer means that none is left to watch; the title and thumbnail then stay
    // as they were.
    m_ctnAllWatched = !m_videoContent;
    if (!m_videoContent)
        co_return;
    m_videoTitle = m_videoContent->Title;
    m_thumbnailImage = co_await Util::VideoUtils::GetVimeoThumbnail(m_videoContent->VimeoId);
    Tweens::Number(this, 0, 1, ThumbnailFadeSeconds, [this](double alpha) { m_thumbnailAlpha = alpha; });
}

void LatestVideoCardWidget::OnClickAction()
{
    if (m_videoContent)
        PlayVideoAndSwitchToGettingStarted();
    else
        Common::Manager::AppStateManager::SwitchToState<GettingStartedScreenState>();
}

Task<> LatestVideoCardWidget::PlayVideoAndSwitchToGettingStarted()
{
    Util::QevAnalyticUtils::LogDialogEvent("video_player_dialog", GetCardType());
    if (auto* player = Common::Manager::DialogManager::QueueDialog<Dialog::VideoPlayerDialog>())
        co_await Outlive(player->Init(VideoPlayer::Orientation::Landscape, m_videoContent, m_thumbnailImage));
    // Reached also when QueueDialog gives no player, so the tap still leads to the screen.
    NavigateTo<GettingStartedScreenState>("getting_started_screen");
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_LatestVideoCardWidget.cpp"
