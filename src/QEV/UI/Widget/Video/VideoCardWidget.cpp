/*
 * Shows one video of a list and plays it on a tap. Init stores the content before anything else,
 * since InitContent and the OnVideoPlayed handler read it without a null check. The watched mark
 * is first set from the VideoManager's record and later by its signal. The title is set before the
 * thumbnail, which is awaited and then faded in.
 */
#include "QEV/UI/Widget/Video/VideoCardWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Manager/VideoManager.h"
#include "QEV/UI/Dialog/Video/VideoPlayerDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/VideoUtils.h"

namespace Velmora::QEV::UI::Widget {

using Manager::VideoManager;

namespace {

/// The length of "https://vimeo.com/".
constexpr int PagePrefixLength = 18;
constexpr double ThumbnailFadeSeconds = 1;

} // namespace

Task<> VideoCardWidget::Init(std::shared_ptr<Common::Model::VideoContent> content,
                             std::optional<int> optionalStepNumber)
{
    if (!content) {
        Log::Info("VideoContent is null!");
        co_return;
    }
    m_videoContent = content;
    m_stepNumber = optionalStepNumber;
    // Cuts the first 18 characters, so an address that ends in "12345" after the prefix gives the
    // id "12345", and one of 18 characters or fewer gives an empty id. The id is written into the
    // shared content, where its other holders see it too.
    content->VimeoId = content->VimeoUrl.mid(PagePrefixLength);
    // A video without a step number starts unmarked even if it was watched; playing it later still
    // marks it.
    SetWatchedStatus(m_stepNumber && VideoManager::Instance()->IsVideoWatched(content->Id));
    // The unique connection keeps a repeated Init from attaching the handler twice.
    connect(VideoManager::Instance(), &VideoManager::OnVideoPlayed, this, &VideoCardWidget::OnVideoPlayed,
            Qt::UniqueConnection);
    co_await InitContent();
}

Task<> VideoCardWidget::InitContent()
{
    // The title goes into tagged text, so its own special characters are escaped first.
    const QString title = Labels::Escape(m_videoContent->Title);
    m_titleText = m_stepNumber ? Format("<b>Step {0}</b> - {1}", *m_stepNumber, Labels::Isolate(title)) : title;
    m_thumbnailImage = co_await Util::VideoUtils::GetVimeoThumbnail(m_videoContent->VimeoId);
    Tweens::Number(this, m_thumbnailAlpha, 1, ThumbnailFadeSeconds, [this](double alpha) { m_thumbnailAlpha = alpha; });
}

void VideoCardWidget::OnVideoPlayed(const QString& videoId)
{
    if (videoId == m_videoContent->Id)
        SetWatchedStatus(true);
}

void VideoCardWidget::OnClick()
{
    if (!m_videoContent)
        return;
    Util::QevAnalyticUtils::LogDialogEvent("video_player_dialog", "video_card");
    if (auto* player = Common::Manager::DialogManager::QueueDialog<Dialog::VideoPlayerDialog>())
        player->Init(VideoPlayer::Orientation::Landscape, m_videoContent, m_thumbnailImage);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_VideoCardWidget.cpp"
