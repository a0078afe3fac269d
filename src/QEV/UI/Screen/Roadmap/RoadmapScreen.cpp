/*
 * Loads a kid's roadmap and draws it as a road that fills downwards while tags appear along it.
 * The programme comes from the session or, failing that, from the kid's focus; its entries are
 * then requested and laid out. A per-frame update advances the fill, scrolls along and adds the
 * tags as the fill reaches them. Requests can overlap when the kid changes, so each load carries a
 * number and a late answer to an older one is dropped. Depths on the road are negative y values.
 */
#include "QEV/UI/Screen/Roadmap/RoadmapScreen.h"

#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/FrameLoop.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Model/GraphQL/MonthlyFocus.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Util;
using Manager::DataManager;

namespace {

constexpr double FillUnitsPerSecond = 350;
constexpr int January = 1;

template <class T>
Task<std::optional<T>> Query(QString query, Value variables)
{
    const auto reply = co_await GatewayUtils::GraphQLRequest<T>(query, variables);
    if (reply && !reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(','));
    // Reported errors are logged, yet data that came with them is still used. Nothing is returned
    // when there is no reply or no data.
    co_return reply ? reply->Data : std::nullopt;
}

/// The programme that the focus screen would show for the kid: empty for none, nothing when the request failed.
Task<std::optional<QString>> FindProgramOf(QString accountId, QString kidId)
{
    const Model::MonthlyFocusRequest request{accountId, kidId};
    const auto data = co_await Query<Model::MonthlyFocusResponse>(GraphQlQueries::GetFocusForKid, ToValue(request));
    // The manager is checked again because it may have gone during the request.
    if (!data || !DataManager::Instance())
        co_return std::nullopt;
    const auto foci = data->MonthlyFociForKid().value_or(Model::MonthlyFocusList());
    const auto& positions = DataManager::Instance()->KidToLastSelectedFocusIdMap;
    const size_t remembered = positions.contains(kidId) ? positions.at(kidId) : 0;
    // The remembered position may come from a longer list: with three foci, 2 is used as it is,
    // while 5 falls back to 0.
    const auto focus = foci.empty() ? nullptr : foci[remembered < foci.size() ? remembered : 0];
    co_return focus && !focus->Programs.empty() ? focus->Programs.front().NamePattern : QString();
}

} // namespace

void RoadmapScreen::Activate(Common::App::AbstractAppState*)
{
    // The header can outlive the screen, so its back action is guarded.
    NavLayerUtils::QueueNewScreenEvent("Focus Roadmap", Model::ScreenName::Roadmap, m_backgroundColor, m_textColor,
                                       Guarded(this, [this] { BackButton(); }), HeaderState::TitleWithBack);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    ListenForKidSelection();
    // Without a session programme the id stays empty on a new screen, and the load looks it up
    // through the focus.
    if (const auto& program = DataManager::Instance()->CurrentProgram)
        m_programID = program->NamePattern;
    LoadRoadMap();
}

bool RoadmapScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    // The session's programme is still that of the previous kid.
    m_programID.clear();
    LoadRoadMap();
    return Common::Manager::EventManager::ContinueProcessing;
}

void RoadmapScreen::BackButton()
{
    // Also raises the load number, so an answer still on its way cannot build a road after
    // leaving.
    ClearData();
    NavLayerUtils::DefaultButtonAction();
}

void RoadmapScreen::MoveParallaxBackground()
{
    if (m_parallaxScrollRect && m_mainScrollRect)
        m_parallaxScrollRect->SetVerticalNormalizedPosition(m_mainScrollRect->VerticalNormalizedPosition()
                                                            * m_parallaxSpeed);
}

Task<> RoadmapScreen::LoadRoadMap()
{
    ClearData();
    // Read after `ClearData`, which raises it. If load 4 is waiting when another kid is chosen,
    // load 5 starts; the answer to 4 then finds 5 and stops, leaving alone the loader that now
    // belongs to 5.
    const int load = m_newestLoad;
    m_pathCreator->CreatePath();
    m_loader->SetLoading(true);
    const auto entries = co_await LoadRoadmapData();
    if (load != m_newestLoad)
        co_return;

    m_loader->SetLoading(false);
    // No value means that a request failed, an empty list that there is nothing to show.
    m_hasFailed = !entries;
    m_isEmpty = entries && entries->empty();
    if (m_hasFailed || m_isEmpty)
        co_return;
    m_roadMapDataList = *entries;
    BuildRoad();
    m_animationStart = Clock::Time();
    SetUpdating(FramePhase::Update, true);
}

auto RoadmapScreen::LoadRoadmapData() -> Task<std::optional<Entries>>
{
    const auto account = DataManager::Instance()->CurrentUserAccount();
    const auto kid = DataManager::SelectedKid();
    // Without an account or a kid the roadmap is empty, not failed.
    if (!account || !kid)
        co_return Entries();

    std::optional<QString> program = m_programID;
    if (m_programID.isEmpty())
        program = co_await FindProgramOf(account->Id, kid->Id);
    if (!program)
        co_return std::nullopt;
    if (program->isEmpty())
        co_return Entries();

    // A kid without a start date is treated as starting now.
    const Model::RoadMapRequest request{*program, kid->StartDate.value_or(Clock::Now())};
    const auto data
        = co_await Query<Model::RoadMapEntriesResponse>(GraphQlQueries::GetRoadMapEntries, ToValue(request));
    co_return data ? data->roadMapEntries : std::nullopt;
}

void RoadmapScreen::BuildRoad()
{
    m_road = Widget::CreateRoadPointsPath(m_startPos, m_horizontalSize, m_verticalSize, std::ssize(m_roadMapDataList));
    for (qsizetype index = 0; index < m_road.tagPoints.size(); ++index) {
        // If no entry is current, the position stays at 0, and `Update` neither fills nor scrolls
        // but still adds the tags.
        if (Widget::StatusOf(m_roadMapDataList[index]) == Widget::RoadMapStatus::Current)
            m_thisMonthsTagPos = m_road.tagPoints[index];
    }
    m_pathCreator->UpdateRoad(m_road.roadPoints);
    // `last` needs at least one point, and `LoadRoadMap` does not get here without entries. With a
    // last point at -1200 and a vertical size of 200 the height is 1000.
    m_listHeight = -(m_road.roadPoints.last().y() + m_verticalSize);
}

void RoadmapScreen::Update()
{
    // The fill stops at the current month, while the depth runs on for the later tags. After 2
    // seconds the depth is 700; with the current tag at -500 and a list height of 1000, 500 is
    // filled and the scroll position is 0.5.
    const double depth = (Clock::Time() - m_animationStart) * FillUnitsPerSecond;
    const double filled = std::min(depth, -m_thisMonthsTagPos.y());
    if (filled > -*m_fillRate) {
        m_fillRate = -filled;
        m_mainScrollRect->SetVerticalNormalizedPosition(1 - filled / m_listHeight);
    }

    // Taken before the tag is added, so one more frame runs after the last tag. By then the depth
    // has passed the current tag too, and the fill is complete.
    const bool hasTagsLeft = m_nextTag < m_road.tagPoints.size();
    // At most one tag is created per frame, which spreads the cost. The bounds check has to come
    // first, as the index runs one past the end.
    if (hasTagsLeft && m_road.tagPoints[m_nextTag].y() >= -depth)
        LoadRoadTag(m_nextTag++);
    SetUpdating(FramePhase::Update, hasTagsLeft);
}

void RoadmapScreen::LoadRoadTag(qsizetype index)
{
    const Model::RoadMapEntry& entry = m_roadMapDataList[index];
    // The year tag sits on the crossing between the previous tag and this one, so the first entry
    // gets none even in January.
    if (index > 0 && entry.FocusDate.date().month() == January)
        LoadRoadYearTag({m_road.crossings[index - 1], entry.FocusDate});

    // Tags alternate, starting on the left with index 0, and are moved outwards from the road by
    // the offset.
    const bool onTheLeft = index % 2 == 0;
    Instantiate<Widget::RoadmapMonthlyTag>(onTheLeft ? m_roadMapTagLeft : m_roadMapTagRight, m_listContainer)
        ->Init(m_road.tagPoints[index] + QPointF(onTheLeft ? -m_tagOffset : m_tagOffset, 0), entry);
}

void RoadmapScreen::LoadRoadYearTag(const Widget::RoadMapYearEntry& yearEntry)
{
    Instantiate<Widget::RoadmapYearlyTag>(m_roadmapYearTag, m_listContainer)->Init(yearEntry);
}

void RoadmapScreen::ClearData()
{
    ++m_newestLoad;
    // Updates stop before the data goes, because `Update` reads the road and the entries.
    SetUpdating(FramePhase::Update, false);
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    m_pathCreator->UpdateRoad({});
    m_roadMapDataList.clear();
    m_road = {};
    // A position left from the previous kid would set the fill's target when the new road has no
    // current month.
    m_thisMonthsTagPos = {};
    m_nextTag = 0;
    m_fillRate = 0;
    m_listHeight = 0;
    m_isEmpty = false;
    m_hasFailed = false;
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_RoadmapScreen.cpp"
