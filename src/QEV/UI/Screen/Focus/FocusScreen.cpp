/*
 * Loads the selected kid's monthly focuses, or the one preview focus held in the session, and lays
 * the chosen one out as a header and a page for each week. Loads and redraws both run through
 * RefreshContent: GetFocusContent fetches, ShowCurrentFocus picks the focus and records it in the
 * session, and SetupHeader and SetupWeeks fill the view. A kid change fetches again, while picking
 * another focus redraws from the list already held. The refresh counter and the stale flag keep a
 * late answer for an earlier kid off the screen.
 */
#include "QEV/UI/Screen/Focus/FocusScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Scene/Templates.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Dialog/Focus/ProgramSelectorDialog.h"
#include "QEV/UI/Dialog/Profile/ProfileDialogs.h"
#include "QEV/UI/Widget/Focus/FocusActivityWidget.h"
#include "QEV/Util/ColorUtil.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Common::Manager;
using namespace Util;
using Manager::DataManager;
using Model::ActivityType;

namespace {

constexpr double FadeSeconds = 0.5;
constexpr PillarColorSet NoPillarColors{ColorUtil::VelmoraBlue, {230, 232, 255}};

QString CurrentKidId()
{
    // Without a kid the id is empty, so callers can use the result as a map key without a null
    // check.
    const auto kid = DataManager::SelectedKid();
    return kid ? kid->Id : QString();
}

} // namespace

void FocusScreen::Activate(Common::App::AbstractAppState*)
{
    SetNoFocusText();
    m_isRoadmapEnabled
        = CommonNetworkManager::CommonInstance()->GetConfigValue(Model::Config::QevRoadmapEnabled).BooleanValue();
    NavLayerUtils::QueueNewScreenEvent("Milestone Focus", Model::ScreenName::Focus, {}, HeaderState::Title);
    NavLayerUtils::QueueToggleNavLayerEvent(false, true);
    ListenForKidSelection();

    using Scroll = Widget::AutoCompletingScrollRect;
    // Routing to the page scroll is given up as soon as a tween begins and comes back on reaching
    // the top. SetupWeeks also sets it, for freshly built pages.
    connect(m_pageScroll, &Scroll::beginTween, this, [this] { SetRouteToParent(false); });
    connect(m_pageScroll, &Scroll::reachedTop, this, [this] { SetRouteToParent(true); });
    connect(m_pageScroll, &Scroll::reachedBottom, this, [this] { SetRouteToParent(false); });
    m_weekSwipe->Init([this](bool direction) { m_feedContainer->OnFeedContentHorizontalSwipe(direction); });
    LoadFirstContent();
}

Task<> FocusScreen::LoadFirstContent()
{
    m_loader->ForceLoading(false);
    // Hidden until the first refresh has ended, so that the unfilled header and pages are not seen
    // while it loads.
    m_contentCanvas->setOpacity(0);
    SetImage();
    co_await RefreshContent(true);
    Tweens::Fade(m_contentCanvas, 1, FadeSeconds);
}

bool FocusScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    // Counted up at once, not when the fade gets to the refresh, so an answer already on its way
    // is dropped. If load 1 is running, this makes the counter 2 and the new refresh becomes 3;
    // load 1 then no longer matches.
    ++m_newestRefresh;
    // Until the new list arrives, this blocks SelectNewFocus and stops a redraw that is still
    // waiting on its fade from showing the old kid.
    m_isStale = true;
    TweenUtils::FadeReplaceAsync(m_contentCanvas, FadeSeconds, {}, [this] {
        SetImage();
        return RefreshContent(true);
    });
    return EventManager::ContinueProcessing;
}

Task<> FocusScreen::RefreshContent(bool getNewFocuses)
{
    if (getNewFocuses) {
        const int refresh = ++m_newestRefresh;
        m_loader->SetLoading(true);
        auto focuses = co_await GetFocusContent();
        // The counter may have moved during the wait. An overtaken answer, or none at all, leaves
        // the list, the index and the loader alone; the newer refresh deals with them.
        if (refresh != m_newestRefresh || !focuses)
            co_return;
        m_focuses = std::move(*focuses);
        const auto& remembered = DataManager::Instance()->KidToLastSelectedFocusIdMap;
        const auto last = remembered.find(CurrentKidId());
        // The map holds positions in the list, whatever its name says. A position is reused only
        // while it still fits: a remembered 3 with two focuses now loaded falls back to 0.
        m_focusIndex = last != remembered.end() && last->second < std::ssize(m_focuses) ? last->second : 0;
        m_isStale = false;
    }
    if (!isStale()) {
        ShowCurrentFocus();
        m_loader->SetLoading(false);
    }
}

Task<std::optional<Model::MonthlyFocusList>> FocusScreen::GetFocusContent()
{
    const DataManager* session = DataManager::Instance();
    if (session->FocusPreviewToolOn) {
        QevAnalyticUtils::LogFocusPreviewFetch(session->SelectedFetchDate,
                                               session->CurrentProgram ? &*session->CurrentProgram : nullptr);
        // Builds a list of one element, which may be null if no preview has been fetched;
        // ShowCurrentFocus treats that as no focus.
        co_return Model::MonthlyFocusList(1, session->CurrentFocus);
    }
    // An empty list, not nullopt: RefreshContent goes on to show the no-focus view and stops the
    // loader, which it would not do for nullopt.
    if (!session->CurrentUserAccount() || !session->CurrentKid())
        co_return Model::MonthlyFocusList();

    const Model::MonthlyFocusRequest request{session->CurrentUserAccount()->Id, CurrentKidId()};
    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::MonthlyFocusResponse>(
        GraphQlQueries::GetFocusForKid, ToValue(request));
    if (!reply)
        co_return std::nullopt;
    // Errors win even if data came with them. Both errors and a missing list end in the empty list
    // below.
    if (!reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(";\n "));
    else if (auto foci = reply->Data ? reply->Data->MonthlyFociForKid() : std::nullopt)
        co_return foci;
    else
        Log::Info("No foci found for kid with ID " + request.kidId);
    co_return Model::MonthlyFocusList();
}

void FocusScreen::ShowCurrentFocus()
{
    m_programSelectorShown = m_focuses.size() > 1;
    const auto focus = m_focuses.empty() ? nullptr : m_focuses[m_focusIndex];
    // A focus without weeks counts as none. SetupWeeks relies on this, since its clamp to the
    // range 1 to weeks needs at least one week.
    const bool workable = focus && !focus->WeeklyContent.empty();
    SetDataState(workable ? FocusDataState::WorkableData : FocusDataState::NoFocusData);
    if (!workable)
        return;

    DataManager* session = DataManager::Instance();
    session->KidToLastSelectedFocusIdMap[CurrentKidId()] = m_focusIndex;
    // During a preview the session's focus and program are the developer's input, so they must not
    // be overwritten by what is shown. Otherwise the session follows the screen, and a focus
    // without programs clears the current one.
    if (!session->FocusPreviewToolOn) {
        session->CurrentFocus = focus;
        session->CurrentProgram = focus->Programs.empty() ? std::nullopt : std::optional(focus->Programs.front());
    }
    session->CurrentFocusInfo = {{}, focus->ProgramDisplayName().value_or(""), focus->Title};
    SetupHeader(*focus);
    SetupWeeks(*focus);
}

void FocusScreen::SetDataState(FocusDataState dataState)
{
    const bool noFocus = dataState == FocusDataState::NoFocusData;
    // The navigation event is queued only when the state flips, not on each redraw.
    if (noFocus == noFocusData())
        return;
    m_noFocusData = noFocus;
    NavLayerUtils::QueueToggleNavLayerEvent(noFocus, true);
}

void FocusScreen::SetNoFocusText()
{
    const auto info = TryFromJsonText<Model::NoFocusInfo>(
        CommonNetworkManager::CommonInstance()->GetConfigValue(Model::Config::QEVNoFocusInfo).StringValue());
    // Title and message are replaced as a pair. If the config is unreadable or either text is
    // empty, both settings stay as they are.
    if (!info || info->NoFocusTitle.isEmpty() || info->NoFocusMessage.isEmpty())
        return;
    setProperty("noFocusTitle", info->NoFocusTitle);
    setProperty("noFocusMessage", info->NoFocusMessage);
}

void FocusScreen::SetImage()
{
    if (const auto kid = DataManager::SelectedKid())
        m_avatarImage->SetImageFromKid(kid);
}

void FocusScreen::SetupHeader(const Model::MonthlyFocus& focus)
{
    // A focus without a pillar, or a pillar type without a colour set, gets the default pair.
    const PillarColorSet* colors = focus.Pillar ? ColorUtil::GetFocusColorSetFromPillar(focus.Pillar->Type) : nullptr;
    m_primaryColor = (colors ? *colors : NoPillarColors).Primary;
    m_secondaryColor = (colors ? *colors : NoPillarColors).Secondary;
    m_monthText = focus.TemporalDescription;
    m_titleText = focus.Title;
    m_programName = focus.ProgramDisplayName().value_or("");
    m_goalText = focus.Description;
    m_pillarWidget->SetPillar(focus.Pillar);
}

void FocusScreen::SetupWeeks(const Model::MonthlyFocus& focus)
{
    const int weeks = int(focus.WeeklyContent.size());
    const int current = focus.CurrentWeekIndex();
    m_currentWeekIndex = current;

    QStringList labels;
    const auto pages = m_feedContainer->CreateFeeds(weeks, true);
    // Weeks count from 1 but pages and contents from 0, hence the subtraction. With four weeks and
    // current week 2, the labels read Complete, In Progress, Upcoming, Upcoming.
    for (int week = 1; week <= weeks; ++week) {
        labels << Format("Week {0}: {1}", week,
                         week == current  ? "In Progress"
                         : week < current ? "Complete"
                                          : "Upcoming");
        CreateActivityWidgets(focus, focus.WeeklyContent[week - 1], pages[week - 1]->Content());
    }
    m_weekLabels = labels;

    // Turns the 1-based week into a page index and keeps it in range: of four weeks, week 2 opens
    // page 1, week 0 opens page 0 and week 6 opens page 3.
    const int page = std::clamp(current, 1, weeks) - 1;
    m_pipSelector->CreateItems(weeks, labels, page, true);
    m_feedContainer->GoToFeedByIndex(page);
    m_pageScroll->SetVerticalNormalizedPosition(1);
    // Set here along with the scroll position, so the routing fits the top without depending on a
    // signal from the scroll.
    SetRouteToParent(true);
}

void FocusScreen::CreateActivityWidgets(const Model::MonthlyFocus& focus, const Model::FocusWeeklyContent& week,
                                        QQuickItem* page)
{
    const auto addCard = [&] { return Instantiate<Widget::FocusActivityWidget>(m_activityWidgetPrefab, page); };
    const std::array kinds{std::pair(ActivityType::Homework, &week.HomeActivities),
                           std::pair(ActivityType::Class, &week.ClassActivities)};
    // A separate first pass, so the notices for empty kinds stand above all activity cards. With
    // homework but no class activities, the class notice comes first and the homework cards
    // follow.
    for (const auto& [type, activities] : kinds) {
        if (activities->empty())
            addCard()->InitNoActivity(type, week.WeekIndex);
    }
    for (const auto& [type, activities] : kinds) {
        for (const auto& activity : *activities) {
            if (!activity)
                continue;
            // These fields are written into the activity itself, not a copy, and must be set
            // before the card is given it.
            activity->Type = type;
            activity->WeekIndex = week.WeekIndex;
            activity->FocusId = focus.Id;
            // An activity's own pillar is kept; only one without takes over that of the focus.
            if (!activity->Pillar)
                activity->Pillar = focus.Pillar;
            addCard()->Init(activity, currentWeekIndex());
        }
    }
}

void FocusScreen::SetRouteToParent(bool route)
{
    // Both switches change together. Setting just one would leave the feed's own drags and the
    // separate week swipe out of step.
    m_feedContainer->SetRouteToParent(route);
    m_weekSwipe->SetSwipeEnabled(route);
}

void FocusScreen::OnPageScrollValueChanged(QPointF position)
{
    // Scrolling past either end can give values outside the range: 1.2 counts as 1 and -0.1 as 0.
    m_headerExpansion = std::clamp(position.y(), 0.0, 1.0);
}

void FocusScreen::FocusSelectorDialog()
{
    QevAnalyticUtils::LogDialogEvent("focus_program_selector_dialog", "focus_program_btn");
    if (auto* dialog = DialogManager::QueueDialog<Dialog::ProgramSelectorDialog>())
        dialog->InitWithFoci(m_focuses, Guarded(this, [this](int index) { SelectNewFocus(index); }), m_focusIndex);
}

void FocusScreen::SelectNewFocus(int index)
{
    // A stale list may belong to another kid, and picking the focus already shown would only
    // replay the fade.
    if (isStale() || index >= std::ssize(m_focuses) || index == m_focusIndex)
        return;
    m_focusIndex = index;
    // False means no fetch: the held list is redrawn, and ShowCurrentFocus remembers the new
    // position for this kid.
    TweenUtils::FadeReplaceAsync(m_contentCanvas, FadeSeconds, {}, [this] { return RefreshContent(false); });
}

void FocusScreen::ProfileButton()
{
    QevAnalyticUtils::LogDialogEvent("profile_dialog", "focus_profile_btn");
    Dialog::ProfileDialog::Open();
}

void FocusScreen::Btn_Roadmap()
{
    QevAnalyticUtils::LogNavEvent("roadmap_screen", "focus_roadmap_btn");
    AppStateManager::SwitchToState<AppState::RoadmapScreenState>();
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_FocusScreen.cpp"
