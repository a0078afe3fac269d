/*
 * Takes pictures of the focus weeks, of an activity with its survey, and of the states reached
 * from the developer options. The first two tests start from OpenFocus and tap their way on. The
 * last one signs in as a developer and switches the app state directly.
 */
#include "Common/Manager/AppStateManager.h"
#include "QEV/AppState/States.h"
#include "Support/FocusFixture.h"

namespace Velmora::Testing {

using Common::Manager::AppStateManager;
using FocusScreenshots = FocusFixture;

TEST_F(FocusScreenshots, Weeks)
{
    OpenFocus();
    Screenshot("focus-week", 0.2);
    Tap("Week 1: Complete");
    Wheel({160, 500}, -1);
    Screenshot("focus-collapsed", 0.7);
    Wheel({160, 90}, 1);
    Tap("Explorers");
    Screenshot("focus-programs", 0.5);
    Tap("Champions");
    Tap("Done");
    ASSERT_TRUE(Sees("Eyes on the Goal"));
    Tap("Week 4: Upcoming");
    Screenshot("focus-second-program");
    SelectKid(2);
    Screenshot("focus-none");
}

TEST_F(FocusScreenshots, Surveys)
{
    OpenFocus();
    Tap("Week 3: Upcoming");
    Tap("Quiet Landings");
    Screenshot("focus-activity", 1);
    OpenSurvey();
    Tap("A parent");
    Tap("Enter a number");
    Type("5");
    Screenshot("focus-survey", 0.3);
    // The limit of 4 matters: the second Submit below has to get through, as the rating is tapped
    // straight after it.
    Backend().AddFault({"submitHomeworkActivityCompletion", LocalBackend::FaultMode::Refuse, 4});
    Tap("Submit");
    Screenshot("focus-survey-failed");
    Tap("Edit answers");
    Tap("Submit");
    Tap("Loved it");
    Screenshot("focus-rating", 1);
}

TEST_F(FocusScreenshots, DeveloperOptions)
{
    SignInAs("developer@example.com");
    AppStateManager::SwitchToState<QEV::AppState::DevOptionsScreenState>();
    Tap("Use the focus preview");
    Screenshot("focus-developer-options", 0.7);
    // Entered by state and not by tapping an activity, so this test has chosen none for the screen
    // to show.
    AppStateManager::SwitchToState<QEV::AppState::ActivityDetailsScreenState>();
    Screenshot("focus-activity-missing", 1);
    AppStateManager::SwitchToState<QEV::AppState::AchievementScreenState>();
    Screenshot("focus-achievements", 1);
}

} // namespace Velmora::Testing
