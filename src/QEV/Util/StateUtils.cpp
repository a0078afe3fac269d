/*
 * Translates screen names between the enum, their text and the state switch behind them, all from
 * the one table `Routes`. `TrySwitchStateFromScreenName` is the way to a screen that is known only
 * by name: it reports the attempt, refuses names that cannot be opened and starts the switch.
 * Apart from that, the code holds the one action that the back button currently runs.
 */
#include "QEV/Util/StateUtils.h"

#include "Common/Manager/AppStateManager.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "QEV/AppState/States.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

#include <QMetaEnum>

namespace Velmora::QEV::Util::StateUtils {
namespace {

using namespace AppState;
using Common::App::AppStateTransitionOption;
using Common::App::StateArguments;
using Common::Manager::AppStateManager;
using Model::ScreenName;

// A null `switchTo` marks a name that can be translated but not opened.
struct Route {
    ScreenName name;
    const char* text;
    Task<> (*switchTo)(AppStateTransitionOption, StateArguments);
};

// The order matters for a name with two rows, because `FindRoute` takes the first. `Timeline`
// therefore becomes "timeline_screen" and can be opened; with the "moments_screen" row in front it
// would get the old text and no switch.
constexpr Route Routes[] = {
    {ScreenName::Home, "home_screen", &AppStateManager::SwitchToState<HomeScreenState>},
    {ScreenName::Progress, "progress_screen", &AppStateManager::SwitchToState<ProgressScreenState>},
    {ScreenName::Timeline, "timeline_screen", &AppStateManager::SwitchToState<TimelineScreenState>},
    {ScreenName::Inbox, "inbox_screen", nullptr},
    {ScreenName::Assessment, "assessment_screen", &AppStateManager::SwitchToState<AssessmentScreenState>},
    {ScreenName::Achievement, "achievement_screen", nullptr},
    {ScreenName::AssessmentResults, "assessment_results_screen",
     &AppStateManager::SwitchToState<AssessmentResultsScreenState>},
    {ScreenName::GettingStarted, "getting_started_screen", &AppStateManager::SwitchToState<GettingStartedScreenState>},
    {ScreenName::VideoLibrary, "video_library_screen", &AppStateManager::SwitchToState<VideoLibraryScreenState>},
    {ScreenName::AccessManagement, "access_management_screen",
     &AppStateManager::SwitchToState<AccessManagementScreenState>},
    {ScreenName::AttendanceHistory, "attendance_history_screen",
     &AppStateManager::SwitchToState<AttendanceHistoryScreenState>},
    {ScreenName::TrophyCase, "trophy_case_screen", &AppStateManager::SwitchToState<TrophyCaseScreenState>},
    {ScreenName::Navigation, "navigation_screen", &AppStateManager::SwitchToState<NavigationScreenState>},
    {ScreenName::Focus, "focus_screen", &AppStateManager::SwitchToState<FocusScreenState>},
    {ScreenName::ActivityDetails, "activity_details_screen",
     &AppStateManager::SwitchToState<ActivityDetailsScreenState>},
    {ScreenName::Settings, "settings_screen", &AppStateManager::SwitchToState<SettingsScreenState>},
    {ScreenName::DevOptions, "dev_options_screen", &AppStateManager::SwitchToState<DevOptionsScreenState>},
    {ScreenName::Roadmap, "roadmap_screen", &AppStateManager::SwitchToState<RoadmapScreenState>},
    // The timeline's former name, which old links still use.
    {ScreenName::Timeline, "moments_screen", nullptr},
};

// Empty until the first `UpdateBackButtonAction`; until then `AwaitableBackButtonTask` falls back
// to the previous state.
AppStatic<BackAction> awaitableBackButtonTask;

// Null for a name without a row, such as `None`.
const Route* FindRoute(ScreenName name)
{
    const Route* route = std::ranges::find(Routes, name, &Route::name);
    return route == std::end(Routes) ? nullptr : route;
}

// Drops the result of the switch so that it fits `BackAction`. Unlike `DefaultButtonAction` in
// `NavLayerUtils`, it does not go home when there is no previous state.
Task<> SwitchToPreviousState()
{
    co_await AppStateManager::SwitchToPreviousState();
}

} // namespace

std::optional<QString> ScreenNameToString(ScreenName screenName)
{
    const Route* route = FindRoute(screenName);
    return route ? std::optional<QString>(route->text) : std::nullopt;
}

ScreenName StringToScreenName(const std::optional<QString>& screenName)
{
    // The whole text must match, including case. An empty optional equals no row and gives `None`.
    // Both "timeline_screen" and "moments_screen" give `Timeline`.
    const Route* route
        = std::ranges::find_if(Routes, [&](const Route& known) { return screenName == QString(known.text); });
    return route == std::end(Routes) ? ScreenName::None : route->name;
}

bool TrySwitchStateFromScreenName(ScreenName screenName, const QString& navComponent,
                                  AppStateTransitionOption transition, StateArguments optionalData)
{
    // Reported before the checks, so refused attempts are counted too, and the defaults are
    // gathered before the switch is requested.
    QevAnalyticUtils::LogNavEvent(ScreenNameToString(screenName), navComponent);
    const Route* route = FindRoute(screenName);
    if (!route || !route->switchTo) {
        const char* name = QMetaEnum::fromType<ScreenName>().valueToKey(static_cast<int>(screenName));
        Log::Warning(Format("ScreenName {0} does not correspond to a screen state switch.", name));
        return false;
    }
    // The menu hides this entry, but a push message can name it.
    if (screenName == ScreenName::DevOptions && !AccountUtils::HasDevAccess()) {
        Log::Warning("The developer options are not open to this account.");
        return false;
    }
    // The task is not awaited: true means that the switch was requested, not that the new screen
    // is showing.
    route->switchTo(std::move(transition), std::move(optionalData));
    return true;
}

BackAction AwaitableBackButtonTask()
{
    // Returns a copy, so a caller that holds the action is not affected by a later update.
    return *awaitableBackButtonTask ? *awaitableBackButtonTask : &SwitchToPreviousState;
}

void UpdateBackButtonAction(BackAction action)
{
    *awaitableBackButtonTask = std::move(action);
}

} // namespace Velmora::QEV::Util::StateUtils
