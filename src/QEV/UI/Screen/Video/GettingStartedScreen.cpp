/*
 * Builds a numbered card for each video behind a loader and fades the finished list in. Refresh
 * keeps the content hidden while LoadVideos replaces the cards.
 */
#include "QEV/UI/Screen/Video/GettingStartedScreen.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Waits.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/VideoManager.h"
#include "QEV/UI/Widget/Video/VideoCardWidget.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

void GettingStartedScreen::Activate(Common::App::AbstractAppState*)
{
    Util::NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::GettingStarted, {},
                                             HeaderState::TitleWithBack);
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    Refresh();
}

Task<> GettingStartedScreen::Refresh()
{
    m_loader->ForceLoading(false);
    m_screenContent->setVisible(false);
    m_loader->SetLoading(true);
    co_await LoadVideos();
    m_loader->SetLoading(false);
    m_screenContent->setVisible(true);
    // A fade collects only what can be seen, and the screen may not be showing yet.
    co_await NextFrame();
    m_fadeIn->FadeInContent(true);
}

Task<> GettingStartedScreen::LoadVideos()
{
    auto videos = Manager::VideoManager::Instance()->VideoContent;
    // A list that the manager already holds is used without a fetch. If the fetch fails, value_or
    // falls back to the empty list and the screen counts as empty.
    if (videos.empty())
        videos = (co_await Manager::VideoManager::Instance()->FetchVideoList()).value_or(videos);
    m_isEmpty = videos.empty();
    Common::Util::TransformExtensions::DestroyAllChildren(m_screenContent);
    int step = 0;
    // The step is raised before use, so three videos are numbered 1, 2 and 3. Each card is awaited
    // before the next is created, which keeps them in order.
    for (const auto& video : videos)
        co_await Instantiate<Widget::VideoCardWidget>(m_videoCardPrefab, m_screenContent)->Init(video, ++step);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_GettingStartedScreen.cpp"
