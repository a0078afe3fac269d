#pragma once

#include "Common/App/AbstractAppState.h"

/// One state for each screen of the parent app.
namespace Velmora::QEV::AppState {

/// Base of the parent app's states. The back key runs the back action that the screen announced with its header.
class QevAbstractState : public Common::App::AbstractAppState {
public:
    void OnBackPressed() override;
};

struct AccessManagementScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/AccessManagementScreen"; }
    QString GetStateName() const override { return "access_management_screen"; }
};

struct AchievementScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/AchievementScreen"; }
    QString GetStateName() const override { return "achievement_screen"; }
};

struct ActivityDetailsScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/ActivityDetailsScreen"; }
    QString GetStateName() const override { return "activity_details_screen"; }
};

struct AssessmentResultsScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/AssessmentResultsScreen"; }
    QString GetStateName() const override { return "assessment_results_screen"; }
};

struct AssessmentScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/AssessmentScreen"; }
    QString GetStateName() const override { return "assessment_screen"; }
};

struct AttendanceHistoryScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/AttendanceHistoryScreen"; }
    QString GetStateName() const override { return "attendance_history_screen"; }
};

struct DevOptionsScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/DevOptionsScreen"; }
    QString GetStateName() const override { return "dev_options_screen"; }
};

struct FocusScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/FocusScreen"; }
    QString GetStateName() const override { return "focus_screen"; }
};

struct GettingStartedScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/GettingStartedScreen"; }
    QString GetStateName() const override { return "getting_started_screen"; }
};

struct HomeScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/HomeScreen"; }
    QString GetStateName() const override { return "home_screen"; }
    /// Quits the app.
    void OnBackPressed() override;
};

struct InboxScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/InboxScreen"; }
    QString GetStateName() const override { return "inbox_screen"; }
};

struct LoginScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/LoginScreen"; }
    QString GetStateName() const override { return "login_screen"; }
    void OnBackPressed() override {}
    bool JoinsBackStack() const override { return false; }
};

struct NavigationScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/NavigationScreen"; }
    QString GetStateName() const override { return "navigation_screen"; }
};

struct PreloadScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/PreloadScreen"; }
    QString GetStateName() const override { return "preload_screen"; }
    /// Quits the app.
    void OnBackPressed() override;
    bool JoinsBackStack() const override { return false; }
};

struct ProgressScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/ProgressScreen"; }
    QString GetStateName() const override { return "progress_screen"; }
};

struct RoadmapScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/RoadmapScreen"; }
    QString GetStateName() const override { return "roadmap_screen"; }
};

struct SettingsScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/SettingsScreen"; }
    QString GetStateName() const override { return "settings_screen"; }
};

struct TimelineScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/TimelineScreen"; }
    QString GetStateName() const override { return "timeline_screen"; }
};

struct TrophyCaseScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/TrophyCaseScreen"; }
    QString GetStateName() const override { return "trophy_case_screen"; }
};

struct VideoLibraryScreenState : QevAbstractState {
    QString ScreenPrefabName() const override { return "Common/Prefabs/Screens/VideoLibraryScreen"; }
    QString GetStateName() const override { return "video_library_screen"; }
};

} // namespace Velmora::QEV::AppState
