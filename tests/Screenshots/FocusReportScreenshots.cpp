/*
 * Takes pictures of the focus dialogs over the signed-in app, and of the focus report's widgets
 * alone on a sheet. The two aliases pick the fixture for each test and give it a suite name of its
 * own. The dialogs are queued through DialogManager, while the widgets are built from QML text and
 * then filled by their Init calls.
 */
#include "Common/Manager/DialogManager.h"
#include "QEV/UI/Dialog/Focus/FocusCelebrationDialog.h"
#include "QEV/UI/Dialog/Focus/FocusDescriptionDialog.h"
#include "QEV/UI/Widget/FocusReport/BreakpointProgressBar.h"
#include "QEV/UI/Widget/FocusReport/TrackingBar.h"
#include "Screenshots/SheetTest.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

using namespace QEV::UI;
using Common::Manager::DialogManager;
using FocusCelebrationScreenshots = AppTest;
using FocusReportScreenshots = SheetTest;

TEST_F(FocusCelebrationScreenshots, Pages)
{
    SignInAs();
    DialogManager::QueueDialog<Dialog::FocusCelebrationDialog>()->Init();
    Screenshot("focus-celebration-home");
    Tap("Page 2");
    Screenshot("focus-celebration-class", 0.5);
    Tap("Page 3");
    Screenshot("focus-celebration-badge", 1);
    Tap("Close");
    DialogManager::QueueDialog<Dialog::FocusDescriptionDialog>()->Init("Balance",
                                                                       "Staying steady, whether still or on the move.");
    Screenshot("focus-description", 1);
}

TEST_F(FocusReportScreenshots, Widgets)
{
    ShowSheet("BreakpointProgressBarView {} Row { spacing: 8; TrackingPipView {} TrackingPipView {} } "
              "HomeworkReportWidgetView {}");
    auto* bar = FindOf<Widget::BreakpointProgressBar>();
    bar->Init("shield", 30,
              {{10, "star", {}, "Bronze", QEV::Util::ColorUtil::ChallengeBronze},
               {30, "trophy", {}, "Gold", QEV::Util::ColorUtil::ChallengeGold}});
    // Seventeen points lie past the breakpoint at 10 and short of the one at 30, so one picture
    // holds both cases.
    bar->AddPointsWithoutEvents(17);
    // The sheet above declares two pips, which is what makes the indexes 0 and 1 valid.
    FindAllOf<Widget::TrackingPip>()[0]->Init(1, true);
    FindAllOf<Widget::TrackingPip>()[1]->Init(2, false);
    FindOf<Widget::HomeworkReportWidget>()->Init("March", 10, {{1, 2, 7}, {2, 5, 7}, {3, 4, 7}, {4, 7, 7}},
                                                 {{1, 3, 7}, {2, 5, 7}}, QEV::Util::ColorUtil::MentalSet);
    Screenshot("focus-report-widgets", 0.5);
}

} // namespace Velmora::Testing
