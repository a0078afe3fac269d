/*
 * Loads the selected kid's timeline and hands it to an infinite scroll that reuses a few row
 * objects. Activation, a kid selection and a pull to refresh all lead to InitInfiniteScroll, which
 * drops the old list, awaits LoadTimelineContent and builds the new list. Starting a load cancels
 * the others, so a run that was overtaken stops after its wait without touching the view.
 */
#include "QEV/UI/Screen/Timeline/TimelineScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Widget/Timeline/TimelineItemContent.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/Timeline/TimelineItems.h"

namespace Velmora::QEV::UI::Screen {

using Common::Model::TimelineItem;
using Widget::TimelineItemContent;
using namespace Util;

void TimelineScreen::Activate(Common::App::AbstractAppState*)
{
    NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::Timeline, {}, HeaderState::Title);
    NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    m_loader->ForceLoading(false);
    ListenForKidSelection();
    Initialize();
}

bool TimelineScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    Initialize();
    return Common::Manager::EventManager::ContinueProcessing;
}

void TimelineScreen::Initialize()
{
    m_activeKid = Manager::DataManager::SelectedKid();
    if (m_activeKid) {
        InitInfiniteScroll();
        return;
    }
    Log::Error("No active child");
    // Without a kid, the message appears only if no list is up. A list that is already there
    // stays.
    m_noEntriesMessage = !m_list;
}

Task<> TimelineScreen::InitInfiniteScroll()
{
    SetLoading(true);
    // Moving the list out leaves m_list null during the load. The old list is cleared and freed
    // before the rows in the container are destroyed.
    if (const auto previous = std::move(m_list))
        previous->Clear();
    Common::Util::TransformExtensions::DestroyAllChildren(m_timelineContentContainer);
    m_noEntriesMessage = false;
    m_loadFailed = false;

    auto [items, token] = co_await LoadTimelineContent();
    // A cancelled run must not switch the loader off, since the run that replaced it is still
    // loading.
    if (token.IsCancellationRequested())
        co_return;

    // Nothing stored and nothing fetched is a failure to say so, not a kid without moments.
    m_loadFailed = !items;
    // Null items set only m_loadFailed, an empty vector sets only this flag, and a filled one sets
    // neither.
    m_noEntriesMessage = items && items->empty();
    if (items && !items->empty()) {
        const auto initCard
            = [this](const TimelineItem& item, TimelineItemContent* entry) { entry->Init(item, *m_timelineConfig); };
        m_list = m_timelineInfiniteScroll->Init<TimelineItem, TimelineItemContent>(
            {std::move(*items), m_timelineConfig->TimelineItemPrefab(), m_timelineContentContainer, initCard,
             m_loadedCardsCount});
    }
    SetLoading(false);
    co_await NextFrame();
    RebuildLayout(m_timelineContentContainer);
    m_fadeIn->FadeInContent(true);
}

auto TimelineScreen::LoadTimelineContent() -> Task<std::pair<std::optional<Items>, Common::Util::CancellationToken>>
{
    // The id is copied because m_activeKid may change during the wait, and the events must be
    // converted for the kid they were loaded for.
    const QString kidId = m_activeKid->Id;
    // The exchange uses up the request, so one pull forces one fetch and later loads may use the
    // cache again.
    const auto loading = std::exchange(m_refreshRequested, false) ? TimelineEventCache::Refresh(kidId)
                                                                  : TimelineEventCache::LoadFromCacheOrDownload(kidId);
    // The token is taken before the wait, so that a later load can cancel this one while it is
    // suspended.
    const auto token = m_cancellationGroup.AddTaskAndCancelOthers(loading);
    auto events = co_await loading;
    if (!events)
        co_return std::pair(std::nullopt, token);
    TimelineItems::SortEventsByClassTime(*events);
    co_return std::pair(TimelineItems::ConvertEventsToItems(*events, kidId), token);
}

void TimelineScreen::SetLoading(bool loading)
{
    m_loader->SetLoading(loading);
    m_timelineContentContainer->setVisible(!loading);
    if (!loading)
        RebuildLayout(m_timelineContentContainer);
}

void TimelineScreen::OnPullToRefresh()
{
    if (!m_activeKid)
        return;
    // What is shown and stored stays until a fetch has brought its replacement.
    m_refreshRequested = true;
    // The rows are still under the pointer that pulled them.
    SetUpdating(FramePhase::Late, true);
}

void TimelineScreen::LateUpdate()
{
    // Switched off first, so that one pull causes one reload and not one per frame.
    SetUpdating(FramePhase::Late, false);
    if (m_activeKid)
        InitInfiniteScroll();
}

void TimelineScreen::Button_BackToHome()
{
    Common::Manager::AppStateManager::SwitchToState<AppState::HomeScreenState>();
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_TimelineScreen.cpp"
