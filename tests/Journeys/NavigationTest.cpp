/*
 * Drives the app through its navigation: the menu, header, back steps, bottom bar and keyboard
 * focus. Apart from the plain conversion test, each test signs in as a backend user, taps or
 * presses items by the names they show, and then checks the screen, the dialogs or the host's
 * record of opened links and quit requests. Time moves through Advance and Frame, so a check that
 * follows a transition comes after one of these or a wait. The keyboard tests share helpers that
 * reach an item by Tab and press it with Space.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/FocusKeeper.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Platform/Device/Display.h"
#include "Platform/Scene/Accessibility.h"
#include "QEV/AppState/States.h"
#include "QEV/UI/Widget/Navigation/NavLayer.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/StateUtils.h"
#include "Support/AppTest.h"

#include <random>

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace QEV::AppState;
using namespace QEV::Util;
using QEV::Model::ScreenName;
using QEV::UI::HeaderState;
using NavigationTest = AppTest;

/// The app as a keyboard user meets it.
class KeyboardFocusTest : public AppTest {
protected:
    QString Focused() { return FocusKeeper::NameOf(Window()->activeFocusItem()); }

    void TabTo(const QString& name)
    {
        // The limit of 80 presses makes a name that Tab never reaches fail the assertion below
        // instead of looping for ever. No key is sent when the focus is already there.
        for (int presses = 0; presses < 80 && Focused() != name; ++presses)
            Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), name);
    }

    void Press(const QString& name)
    {
        TabTo(name);
        Key(Qt::Key_Space);
        Advance(2);
    }

    // An item is not its own ancestor, so focus on the area itself does not count, only on
    // something inside it. A null area gives false.
    bool FocusIn(const QQuickItem* area) { return area && area->isAncestorOf(Window()->activeFocusItem()); }
};

TEST(ScreenNameTest, TextsConvertBothWays)
{
    // Covers the values from 0 up to Roadmap, so a name added after Roadmap needs a new upper
    // bound here.
    for (int value = 0; value <= static_cast<int>(ScreenName::Roadmap); ++value) {
        const auto name = static_cast<ScreenName>(value);
        // Shop is the exception: its text reads back as None.
        EXPECT_EQ(StateUtils::StringToScreenName(StateUtils::ScreenNameToString(name)),
                  name == ScreenName::Shop ? ScreenName::None : name);
    }
    // Two texts lead to Timeline but only one comes out: "moments_screen" reads as Timeline, which
    // is written as "timeline_screen".
    EXPECT_EQ(StateUtils::StringToScreenName("moments_screen"), ScreenName::Timeline);
    EXPECT_EQ(StateUtils::ScreenNameToString(ScreenName::Timeline), "timeline_screen");
    // Case matters: the capital H alone makes the text unknown.
    EXPECT_EQ(StateUtils::StringToScreenName("Home_screen"), ScreenName::None);
}

TEST_F(NavigationTest, MenuOpensTheShopAndBackLeadsHomeAndThenOut)
{
    SignInAs("parent@example.com");
    Tap("Menu");
    Tap("Shop");
    ASSERT_EQ(host.openedLinks.size(), 1);
    EXPECT_TRUE(host.openedLinks.first().contains("utm_campaign=evergreen"));
    EXPECT_FALSE(Shows("Developer Options"));
    EXPECT_FALSE(StateUtils::TrySwitchStateFromScreenName(ScreenName::Inbox, "test"));
    EXPECT_TRUE(Logged("ScreenName Inbox does not correspond to a screen state switch."));

    Back();
    WaitForHome();
    EXPECT_FALSE(host.quitRequested);
    Back();
    EXPECT_TRUE(host.quitRequested);
}

TEST_F(NavigationTest, WhatNeedsAKidIsOffWithoutOne)
{
    SignInAs("nokids@example.com");
    Tap("Menu");
    ASSERT_TRUE(Sees("Trophy Case"));
    for (const char* name : {"Focus", "Timeline", "Progress", "Assessment", "Attendance History", "Trophy Case"})
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    EXPECT_TRUE(Find("Settings")->isEnabled());
}

TEST_F(NavigationTest, HeaderFollowsTheNewestAnnouncementAndTheSafeArea)
{
    Stage();
    Device::Display::Instance().SetSafeAreaInsets({0, 40, 0, 30});
    SignInAs("parent@example.com");
    Tap("Menu");
    ASSERT_TRUE(Sees("Trophy Case"));
    Advance(1);
    EXPECT_GT(Find("Switch kid")->mapToScene({}).y(), 40);
    // Maps the button's lower edge, not its top: in a window 800 high it must lie above 770.
    EXPECT_LT(Find("Home")->mapToScene({0, Find("Home")->height()}).y(), Window()->height() - 30);

    int backs = 0;
    // The older callback fails the test if it runs. The Back step and the header's button must
    // both reach the newer one, hence the count of 2.
    NavLayerUtils::QueueNewScreenEvent("First", ScreenName::Settings, [] { FAIL(); }, HeaderState::TitleWithClose);
    NavLayerUtils::QueueNewScreenEvent("Second", ScreenName::Settings, [&] { ++backs; }, HeaderState::TitleNoProfile);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    Back();
    Tap("Back");
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(Shows("Second") && !Shows("Switch kid"));
    EXPECT_TRUE(SeesNo("Progress"));
}

TEST_F(NavigationTest, HurriedTapsLeaveNothingStuck)
{
    SignInAs("parent@example.com");
    Advance(1);
    // The points are taken once, up front, so later taps land there whatever covers the bar by
    // then.
    QList<QPointF> bar;
    for (const char* name : {"Home", "Focus", "Timeline", "Progress", "Menu"})
        bar << CentreOf(Find(name));

    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 150; ++step) {
        // Of 0 to 8, 0 to 4 tap the bar, 5 forces an error and 6 taps OK if there is one. 7, 8 and
        // a 6 without OK go back.
        if (const auto choice = random() % 9; choice < 5)
            TapAt(bar[choice]);
        else if (choice == 5)
            Common::UI::Dialog::ErrorDialog::Force(QString::number(random() % 2));
        else if (QQuickItem* ok = choice == 6 ? Find("OK") : nullptr)
            Tap(ok);
        else
            Back();
        Frame(static_cast<int>(random() % 12));
    }
    // The comma runs Advance before each check, the first included, so dialogs still on their way
    // are seen. At most six steps back follow.
    for (int tries = 0; Advance(1.5), tries < 6 && DialogManager::Instance()->AnyShowing(); ++tries)
        Back();

    EXPECT_FALSE(DialogManager::Instance()->AnyShowing());
    EXPECT_FALSE(AppStateManager::Transitioning() || GlassPaneManager::Instance()->IsBlockingTaps());
    // A screen left over from an interrupted transition would show up as a second element.
    EXPECT_THAT(FindAllOf<Common::UI::Screen::AbstractScreen>(),
                testing::ElementsAre(AppStateManager::GetCurrentScreen()));
    EXPECT_EQ(AppStateManager::GetCurrentScreen()->opacity(), 1);
}

TEST_F(KeyboardFocusTest, GoesIntoTheScreenARowOpensAndBackOntoTheRow)
{
    SignInAs("parent@example.com");
    EXPECT_TRUE(FocusIn(AppStateManager::GetCurrentScreen()));
    Tap("Menu");
    ASSERT_TRUE(Sees("Trophy Case"));
    for (const char* row : {"Assessment", "Trophy Case", "Family Access", "Settings"}) {
        SCOPED_TRACE(row);
        Press(row);
        EXPECT_TRUE(FocusIn(AppStateManager::GetCurrentScreen())) << Focused().toStdString();
        // Needed beside the check above, which would also pass if the row had opened nothing and
        // kept the focus.
        EXPECT_NE(Focused(), row);
        Back();
        Advance(2);
        EXPECT_EQ(Focused(), row);
    }
}

TEST_F(KeyboardFocusTest, ASwitchKeepsTheFocusAndThePageItOpensOnHidesTheSettings)
{
    SignInAs("parent@example.com");
    Tap("Menu");
    Tap("Settings");
    ASSERT_TRUE(Sees("Notifications"));
    Press("Notifications");
    EXPECT_TRUE(FocusIn(DialogManager::Instance()->CurrentDialog()));
    const QList<QQuickItem*> signOut = FindAll("Sign Out");
    ASSERT_FALSE(signOut.isEmpty());
    ASSERT_TRUE(AccessibleOf(signOut.first()));
    EXPECT_TRUE(AccessibleOf(signOut.first())->property("ignored").toBool());

    TabTo("Class reminders");
    // The switch starts on, so the first press turns it off and the second on again, while its
    // neighbour stays on.
    for (const bool on : {false, true}) {
        Key(Qt::Key_Space);
        Advance(2);
        EXPECT_EQ(Focused(), "Class reminders");
        EXPECT_EQ(IsChecked("Class reminders"), on);
        EXPECT_TRUE(IsChecked("After class"));
    }
    Back();
    Advance(2);
    EXPECT_EQ(Focused(), "Notifications");
}

} // namespace
} // namespace Velmora::Testing
