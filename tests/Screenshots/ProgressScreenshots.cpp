/*
 * Takes pictures of the progress screen, trophies, assessment and roadmap for kids at different
 * stages. Cases that the account does not hold are made by editing the kids in the shared
 * DataManager, and failed loads by faults in the local backend. In both ways the change comes
 * first and the kid switch, sign-in or state change that should show it comes after.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Trophy/StreakIncreaseDialog.h"
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"
#include "QEV/UI/Widget/Trophy/TrophyLists.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace QEV::AppState;
using namespace QEV::UI;
using QEV::Manager::DataManager;

class ProgressScreenshots : public AppTest {
protected:
    // Static because it works on the shared DataManager alone and needs nothing from the fixture.
    static void SelectKid(size_t position)
    {
        DataManager::Instance()->SetCurrentKid(DataManager::Instance()->AccountKids()->at(position));
    }
};

TEST_F(ProgressScreenshots, RanksAndTrophies)
{
    SignInAs();
    Tap("Progress");
    Screenshot("progress-mid-level");
    FindOf<ScrollView>()->ScrollBy({0, 2000});
    Screenshot("progress-poster", 0.1);
    FindOf<ScrollView>()->ScrollBy({0, -2000});

    const std::pair<const char*, QEV::Model::Progression> others[] = {{"progress-overdue", {"yellow", 4, 10}},
                                                                      {"progress-dark-rank", {"navy", 1, 7}},
                                                                      {"progress-top-rank", {"platinum", 3, 2}}};
    size_t position = 0;
    for (const auto& [name, progression] : others) {
        // Gives the positions 1, 2, 1. Each pass thus switches to a kid other than the current
        // one, starting from the kid at 0, and the new progression is written before that switch.
        // Staying on one kid would make SetCurrentKid no change at all.
        position = position == 1 ? 2 : 1;
        DataManager::Instance()->AccountKids()->at(position)->Progression = progression;
        SelectKid(position);
        Screenshot(name, 1);
    }
    FindOf<ScrollView>()->ScrollBy({0, 2000});
    Screenshot("progress-top-rank-poster", 0.1);
    FindOf<ScrollView>()->ScrollBy({0, -2000});

    SelectKid(0);
    Tap("Trophies");
    Screenshot("progress-trophy-case", 2);
    Tap("Century Club");
    Screenshot("progress-trophy-detail", 1.2);
    Tap("Close");
    // Emptied in memory while another kid is current, so that the switch below opens the trophy
    // case with nothing in it.
    DataManager::Instance()->AccountKids()->at(1)->Trophies.clear();
    SelectKid(1);
    Screenshot("progress-trophy-case-empty", 0.6);

    // The trophy popup below takes the last of the current kid's trophies, so the kid whose list
    // was just cleared must not be current.
    SelectKid(0);
    Tap("Home");
    WaitForHome();
    // The order of the queue matters: the streak popup is shown first, and tapping it away brings
    // up the trophy.
    DialogManager::QueueDialog<Dialog::StreakIncreaseDialog>()->Init(3, {});
    DialogManager::QueueDialog<Dialog::TrophyDetailDialog>()->Init(Widget::CurrentKidsTrophies().back(), true);
    Screenshot("progress-streak-popup", 1);
    Tap("Keep It Going");
    Screenshot("progress-trophy-earned");
}

TEST_F(ProgressScreenshots, WithoutTheRankList)
{
    // In place before sign-in, so that the ranks are already out of reach when the app first asks
    // for them.
    Backend().AddFault({"ranks", LocalBackend::FaultMode::Http500});
    SignInAs();
    Screenshot("home-ranks-unknown");
    FindOf<ScrollView>()->ScrollBy({0, 700});
    Screenshot("home-ranks-unknown-meters", 0.2);
    Tap("Progress");
    Screenshot("progress-ranks-unknown");
}

TEST_F(ProgressScreenshots, Assessment)
{
    SignInAs();
    AppStateManager::SwitchToState<AssessmentScreenState>();
    Screenshot("progress-assessment-intro");
    Tap("Begin Assessment");
    Tap("Often");
    Screenshot("progress-assessment-question");
    // Switches kid in the middle of the assessment, and the test then expects to be back at home.
    SelectKid(2);
    WaitForHome();
    // Limited to one refusal, so that Try Again gets the results.
    Backend().AddFault({"apiMemberFetchAssessmentResults", LocalBackend::FaultMode::Refuse, 1});
    AppStateManager::SwitchToState<AssessmentResultsScreenState>();
    Tap("OK");
    Screenshot("progress-results-error", 0.5);
    Tap("Try Again");
    Screenshot("progress-results", 2);
}

TEST_F(ProgressScreenshots, Roadmap)
{
    SignInAs();
    AppStateManager::SwitchToState<RoadmapScreenState>();
    Screenshot("progress-roadmap", 5.5);
    Tap("March: Balance and Landing");
    Screenshot("progress-roadmap-detail");
    Tap("Close");
    Advance(0.5);
    FindAllOf<ScrollView>().last()->ScrollBy({0, -5000});
    Screenshot("progress-roadmap-start", 0.6);
}

} // namespace
} // namespace Velmora::Testing
