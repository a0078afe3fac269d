/*
 * Exercises the home feed, its popups, the class check-in and the attendance feedback in the
 * running app, against a scripted backend. Many tests fix the card list with ScriptFeed before
 * signing in, let Cards wait until the feed has settled, and then compare labels, requests, log
 * lines or stored preferences. Changes to the backend or to a kid's model reach the cards only
 * when the feed is built again, so a Reload or a switch of kid follows them. Faults go in before
 * the action they should hit, and those without a count are cleared by hand before the retry.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Platform/Async/FrameLoop.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "Platform/Telemetry/Outbox.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Trophy/StreakIncreaseDialog.h"
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"
#include "QEV/UI/Screen/Attendance/AttendanceHistoryChildEntry.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Widget/Card/JerseyCardWidget.h"
#include "QEV/UI/Widget/Streak/StreakCardWidget.h"
#include "QEV/Util/ParentFeedbackUtils.h"
#include "Support/AppTest.h"
#include "Support/FileSizeLimit.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace QEV::UI;
using LocalBackend::FaultMode;
using QEV::Manager::DataManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char Feed[] = "appQevHomeScreenFeed";

// The helpers look widgets and kids up afresh at each call and keep nothing, so they stay usable
// after a reload, a switch of kid or a restart.
class HomeTest : public AppTest {
protected:
    // Replaces the feed operation by one that answers with one card per type, in the given order
    // and for whichever kid asks. The list is captured by value because the function runs long
    // after this call. An empty list gives a feed without cards.
    void ScriptFeed(const QStringList& types)
    {
        ValueList cards;
        for (const QString& type : types)
            cards << Value{{"cardType", type}};
        Backend().Operations().Function(
            Feed, [cards](const auto&) { return Value{{"sharedCardData", ValueMap()}, {"cards", cards}}; });
    }

    /// The classes of the cards once the feed has loaded and faded in, without their "Widget".
    QStringList Cards()
    {
        auto* home = FindOf<Screen::HomeScreen>();
        // Lets a reload that was only just asked for begin. Otherwise isLoading could still be
        // false from the feed before, and the wait would end at once with the old cards.
        Frame(2);
        EXPECT_TRUE(RunUntil([&] { return !home->isLoading(); }));
        Advance(1);
        QStringList names;
        for (const auto* card : home->CardWidgets()) {
            EXPECT_EQ(card->opacity(), 1);
            // Takes the last part of the qualified class name and cuts it at "Widget", so a name
            // ending in ::StoreCardWidget gives StoreCard. A name without "Widget" is kept whole.
            names << QString(card->metaObject()->className()).section("::", -1).section("Widget", 0, 0);
        }
        return names;
    }

    // Returns the app's own object, not a copy, so tests can change the model through it. The id
    // must belong to a kid of the signed-in account, since the search result is dereferenced as it
    // is.
    static std::shared_ptr<QEV::Model::Kid> Kid(const QString& id)
    {
        const auto kids = *DataManager::Instance()->AccountKids();
        return *std::ranges::find(kids, id, &QEV::Model::Kid::Id);
    }

    static void Select(const QString& id) { DataManager::Instance()->SetCurrentKid(Kid(id)); }
    /// Whether a dialog of that kind waits in the queue or shows.
    template <class T>
    bool Queued()
    {
        // Being in the window's item tree is not enough: the dialog manager must still hold the
        // dialog in its queue.
        return std::ranges::any_of(Window()->contentItem()->findChildren<T*>(), [](const T* dialog) {
            return Velmora::Common::Manager::DialogManager::Instance()->IsQueued(dialog);
        });
    }
    void Reload() { FindOf<Screen::HomeScreen>()->UpdateFeed(false); }
    qsizetype Count(const QString& operation) { return Backend().Requests(operation).size(); }
    qsizetype Rows() { return Window()->contentItem()->findChildren<Widget::AttendanceHistoryChildEntry*>().size(); }
    void OpenHistory() { AppStateManager::SwitchToState<QEV::AppState::AttendanceHistoryScreenState>(); }
    Value StoredRating(const QString& attendanceId)
    {
        return Backend().State().Get("attendances", attendanceId)["parentFeedback"];
    }

    // Counts from the backend's clock; a negative number puts the start in the past. Only the
    // backend changes, so a card already on screen goes on showing the old time until the feed is
    // reloaded.
    void MoveMiasClass(qint64 secondsAhead)
    {
        Backend().State().Update("weeklyClasses", "mia",
                                 {{"beginDateTime", Timestamp{LocalBackend::Now().seconds + secondsAhead}}});
    }

    void ConfirmCheckIn()
    {
        Tap("Check In");
        Tap("Yes, Check In");
    }
};

TEST_F(HomeTest, TheFeedKeepsTheBackendsOrderAndFollowsTheKid)
{
    ScriptFeed({"store", "assessment", "mail", "challenge_info", "on_boarding", "jersey", "rank_info"});
    SignInAs();
    // Seven types go in and three cards come out. The jersey is not due for this kid, and
    // assessment, challenge_info and on_boarding give no card; the rest keep their scripted order.
    EXPECT_EQ(Cards(), (QStringList{"StoreCard", "MailCard", "RankInfoCard"}));
    EXPECT_TRUE(Shows("Blue level 2"));

    // Pulling down from the top asks for the feed a second time.
    Drag({200, 200}, {200, 600});
    Cards();
    EXPECT_EQ(Count(Feed), 2);

    // Sofia's feed is held back while leo is selected, so her late reply must not replace his
    // cards. Both switches send a request, which takes the count from two to four.
    Backend().AddFault({Feed, FaultMode::Delay, 1});
    Select("sofia");
    Advance(1);
    Select("leo");
    EXPECT_EQ(Cards(), (QStringList{"StoreCard", "MailCard", "JerseyCard", "RankInfoCard"}));
    EXPECT_EQ(Count(Feed), 4);
    EXPECT_EQ(Backend().Requests(Feed).last().arguments["childId"], "leo");
    EXPECT_TRUE(Shows("Leo is ranking up soon!"));

    // The event alone has to make home drop the card; the test does not reload.
    EventManager::Publish(QEV::Event::KidJerseySizeUpdatedEvent());
    EXPECT_FALSE(Cards().contains("JerseyCard"));
}

TEST_F(HomeTest, AnotherKidsFeedStartsAtItsTop)
{
    SignInAs();
    Cards();
    auto* feed = FindOf<Screen::HomeScreen>()->findChild<ScrollView*>();
    // Whether the last kid's offset survived the switch depended on how soon the new feed came, so try a few.
    for (const char* kid : {"leo", "mia", "leo", "mia"}) {
        // Scrolling by the whole content height goes as far down as the feed allows. The scroll
        // must succeed, or an offset of zero after the switch would show nothing.
        ASSERT_TRUE(feed->ScrollBy({0, feed->ContentHeight()}));
        Advance(0.5);
        Select(kid);
        Advance(1.5);
        EXPECT_EQ(feed->ContentY(), 0) << kid;
    }
}

TEST_F(HomeTest, CardsBuiltBeforeAFailureStillFadeIn)
{
    ScriptFeed({"mail", "store", "jersey", "rank_info"});
    // The store card is switched off and the broken jersey config ends the build, so rank_info
    // behind it is not reached. The mail card made before that must still become opaque, which
    // Cards checks.
    Backend().SetRemoteConfig("StoreEnabled", false);
    Backend().SetRemoteConfig("QevJerseyConfig", "{broken");
    SignInAs();
    EXPECT_EQ(Cards(), QStringList{"MailCard"});

    // Only one request is refused, so Try Again gets a feed once the error dialog is closed.
    Backend().AddFault({Feed, FaultMode::Refuse, 1});
    Reload();
    Tap("OK");
    Tap("Try Again");
    EXPECT_TRUE(Sees("Your inbox"));
}

TEST_F(HomeTest, TheJerseyCardIsDueOnlyNearANewRankOrWithoutASize)
{
    ScriptFeed({"jersey"});
    SignInAs();
    const auto leo = Kid("leo");
    EXPECT_TRUE(Widget::JerseyCardWidget::IsDue(*leo));
    // The boundary day counts as due: a size set 29 days ago still holds, one set 30 days ago has
    // to be asked for again.
    for (const auto& [daysAgo, isDue] : {std::pair{29, false}, {30, true}}) {
        leo->JerseySize = QEV::Model::JerseySize{"s", "S", StartTime().addDays(-daysAgo)};
        EXPECT_EQ(Widget::JerseyCardWidget::IsDue(*leo), isDue) << daysAgo;
    }
    EXPECT_TRUE(Cards().isEmpty());

    // On the last rank level there is no next rank to announce, so the card comes without that
    // sentence. The rank is changed in the model, and the reload builds the cards from it.
    Kid("mia")->Progression->Rank = Backend().State().All("rankLevels").last()["rank"].AsString();
    Reload();
    EXPECT_EQ(Cards(), QStringList{"JerseyCard"});
    EXPECT_FALSE(Shows("ranking up soon"));
}

TEST_F(HomeTest, ANameWrittenRightToLeftLeavesTheSentenceAroundItLeftToRight)
{
    ScriptFeed({"jersey", "feedback"});
    SignInAs();
    Select("leo");
    Cards();
    // A name in Latin letters is left as it is, so no label on home draws marks, and none needs a font for them.
    const auto marked = [this] {
        // U+2068 opens a Unicode isolate whose direction follows its first strong letter, and
        // U+2069 closes it. Counting the items that hold the opening mark tells how many labels
        // isolate a name.
        return std::ranges::count_if(VisibleItems(), [](const QQuickItem* item) {
            return item->property("text").toString().contains(QChar(0x2068));
        });
    };
    EXPECT_TRUE(FindOf<Widget::JerseyCardWidget>()->descriptionTxt().startsWith("Leo is ranking up soon!"));
    EXPECT_EQ(marked(), 0);

    Kid("leo")->FirstName = "يوسف";
    Reload();
    Cards();
    EXPECT_EQ(marked(), 2); // the jersey card and the feedback card
    const QString name = QChar(0x2068) + QString("يوسف") + QChar(0x2069);
    const QString sentence = FindOf<Widget::JerseyCardWidget>()->descriptionTxt();
    EXPECT_TRUE(sentence.startsWith(name + " is ranking up soon!")) << sentence.toStdString();
    EXPECT_TRUE(sentence.endsWith("at class."));
    EXPECT_FALSE(sentence.isRightToLeft());
    // Without the marks the name's first letter would decide, and the full stop would go to the left.
    EXPECT_TRUE(QString(sentence).remove(name.front()).remove(name.back()).isRightToLeft());
    // The count above shows that this label carries the marks, yet the plain sentence finds it, so
    // Shows matches without them.
    EXPECT_TRUE(Shows("How was يوسف's class?"));
    // A screen reader gets the sentences without the marks.
    CheckAccessibility();
}

TEST_F(HomeTest, AnAccountWithoutKidsGetsTheNoticeAlone)
{
    SignInAs("nokids@example.com");
    EXPECT_EQ(Cards(), QStringList{"NoKidsNotice"});
    EXPECT_TRUE(Shows("linked to nokids@example.com"));
}

TEST_F(HomeTest, AMovedCentreGetsTheUpgradeNoticeOnceAndNoCheckIn)
{
    const QString store = "https://store.example.com/velmora-member";
    Value settings = Backend().EnvironmentSettings();
    settings.Set("memberApp", {{"androidUrl", store}});
    // The link has to be in the environment before the sign-in, because the notice offers its
    // download button only when there is one.
    Environment::Set(settings);
    SignInAs("glofox@example.com");
    Tap("Get Velmora Member");
    ASSERT_EQ(host.openedLinks.size(), 1);
    EXPECT_EQ(host.openedLinks.first(), store);
    Tap("Close");
    ASSERT_TRUE(SeesNo("We have a new platform"));
    // Builds the feed again, which would bring the notice back if closing it were not remembered.
    Reload();
    EXPECT_FALSE(Cards().contains("CheckIn"));
    EXPECT_FALSE(Shows("We have a new platform"));
}

TEST_F(HomeTest, WithoutAStoreLinkTheUpgradeNoticeOffersNoDownload)
{
    SignInAs("glofox@example.com");
    ASSERT_TRUE(Sees("We have a new platform"));
    EXPECT_FALSE(Shows("Get Velmora Member"));
    Tap("Close");
    EXPECT_TRUE(SeesNo("We have a new platform"));
    EXPECT_TRUE(host.openedLinks.isEmpty());
}

TEST_F(HomeTest, WhatNothingOnTheDeviceCanTakeIsSaidInWords)
{
    host.opensLinks = false;
    host.takesFiles = false;
    ScriptFeed({"timeline", "store"});
    SignInAs();
    // Each row belongs to the message at the same position in the next array. The rows form one
    // walk through the app: the third ends on the membership page, and the fourth starts with Back
    // from there. Changing their order breaks the path.
    const QStringList steps[] = {
        {"Share photo"},
        {"Shop now"},
        {"Menu", "Settings", "Account & membership", "Manage Membership"},
        {"Back", "Help center", "Submit a Ticket"},
        {"Send Feedback"},
    };
    const char* said[]
        = {"Unable to share this photo", "Unable to open Shop Velmora", "Unable to open Manage Membership",
           "Unable to open Submit a Ticket", "Unable to open Send Feedback"};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(said[step]);
        for (const QString& control : steps[step])
            Tap(control);
        EXPECT_TRUE(Sees(said[step]));
        Tap("OK");
        EXPECT_TRUE(SeesNo(said[step]));
    }
}

TEST_F(HomeTest, APhotoThatCannotBeWrittenToShareIsNotBlamedOnTheApps)
{
    ScriptFeed({"timeline"});
    SignInAs();
    {
        // The limit of zero bytes holds until the block ends, so the message has to appear inside
        // it. The checks below then make sure that the failed write is not also reported as a
        // missing app, and that no file was handed over.
        const FileSizeLimit full(0);
        Tap("Share photo");
        ASSERT_TRUE(Sees("It could not be written to this device's storage"));
    }
    EXPECT_TRUE(SeesNo("There is no app on this device"));
    EXPECT_TRUE(host.sharedFiles.isEmpty());
}

TEST_F(HomeTest, CardsReportThemselvesAndLeadOn)
{
    ScriptFeed({"rank_up", "timeline", "store", "mail"});
    SignInAs();
    Tap("Share photo");
    Tap("Shop now");
    EXPECT_TRUE(RunUntil([&] { return host.sharedFiles.size() == 1 && host.openedLinks.size() == 1; }));
    // Each event must be logged exactly once. The first comes from the card being shown, without a
    // tap; the other two come from the taps above.
    for (const char* event : {"rank_up_viewed", "share_image", "shop_nav"})
        EXPECT_EQ(LogLines().filter(QString("Reporting event ") + event).size(), 1) << event;
    Tap("Open the inbox");
    EXPECT_TRUE(RunUntil(AppStateManager::IsCurrentState<QEV::AppState::InboxScreenState>));
    // Its header names it and leads back, as every screen's does.
    ASSERT_TRUE(Sees("Inbox"));
    Tap("Back");
    EXPECT_TRUE(RunUntil(AppStateManager::IsCurrentState<QEV::AppState::HomeScreenState>));
}

TEST_F(HomeTest, HomeComesToRest)
{
    SignInAs();
    Cards();
    // An animation without end would keep the frame loop busy for as long as home is open. The
    // loop below names the parent of one that still runs, so a failure points to the widget.
    EXPECT_TRUE(RunUntil(FrameLoop::IsIdle));
    for (const auto* animation : Window()->contentItem()->findChildren<QObject*>()) {
        // Compared by name because the class is declared only in Qt Quick's private headers.
        if (animation->inherits("QQuickAbstractAnimation"))
            EXPECT_FALSE(animation->property("running").toBool()) << animation->parent()->metaObject()->className();
    }
}

TEST_F(HomeTest, TheProgressCardsLeadOnAndAKidWithoutTrophiesGetsNoTrophyCard)
{
    SignInAs();
    EXPECT_THAT(Cards(), testing::IsSupersetOf({"ProgressCard", "TrophyCard"}));
    // The trophies go before the switch, since the cards are built from the model when leo is
    // selected.
    Kid("leo")->Trophies.clear();
    Select("leo");
    EXPECT_FALSE(Cards().contains("TrophyCard"));
    Tap("Next Rank: Yellow");
    EXPECT_TRUE(Sees("White Rank"));
}

TEST_F(HomeTest, ANewStreakIsCelebratedOnceEvenWhenTheManifestIsLate)
{
    ScriptFeed({"attendance_streak"});
    // The sign-in is stored ahead of the launch instead of being done on screen, so the
    // preferences and the fault are in place before the first feed loads.
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    // Unreadable stored data has to count as no streak seen. The popup therefore comes, and
    // closing the dialogs leaves a valid record in its place.
    Preferences::SetString("ViewedStreaks", "{corrupt");
    Backend().AddFault({"trophyDefinitions", FaultMode::Delay, 1, 4});
    Launch();
    WaitForHome();
    EXPECT_TRUE(RunUntil([&] { return Logged("Reporting event dialog_opened"); }));
    auto* bar = FindOf<Widget::GraduatedBar>();
    // The bar waits at 0 while the popup is open and runs up to 8 only after it is closed.
    EXPECT_EQ(bar->labelText(), "0");
    EXPECT_TRUE(Sees("+8 streak"));
    Tap("Keep It Going");
    EXPECT_TRUE(RunUntil([&] { return bar->labelText() == "8" && bar->filledSegments() == 3; }));
    EXPECT_TRUE(Sees("WELL DONE!"));
    Tap("Close");
    // The text is compared whole, so the order of keys and trophies matters too. The trophy for 10
    // classes in a row is listed beside a current streak of 8, which fits the highest streak of
    // 12.
    EXPECT_EQ(Preferences::GetString("ViewedStreaks"),
              R"({"KidsStreaks":{"mia":{"CurrentStreak":8,"HighestStreak":12,)"
              R"("EarnedTrophies":["attendance_streak-10","attendance_streak-5"]}}})");

    Reload();
    Cards();
    // With the streak recorded as seen, the new bar starts at 8 instead of counting up. The log
    // still holds the single report from the first time.
    EXPECT_EQ(FindOf<Widget::GraduatedBar>()->labelText(), "8");
    EXPECT_EQ(LogLines().filter("Reporting event new_streak_viewed").size(), 1);
    EXPECT_FALSE(Shows("to keep your Streak"));
    Select("leo");
    EXPECT_TRUE(Sees("Attend a class by 03.19.27 to keep your Streak"));
}

TEST_F(HomeTest, APopupDueForOneKidGoesWhenTheParentSwitchesToAnotherAndComesBackOnceWithTheKid)
{
    ScriptFeed({"attendance_streak"});
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    Launch();
    WaitForHome();
    ASSERT_TRUE(Sees("+8 streak"));
    Tap("Keep It Going");
    // Mia's bar runs on behind the switcher, and ends with her trophy.
    Advance(1);
    Tap("Switch kid");
    ASSERT_TRUE(Sees("Your kids"));
    // Long enough for the bar to finish behind the switcher and for the trophy dialog to be queued
    // there. It has to be waiting before leo is chosen, or the test would not show that the switch
    // removes it.
    Advance(8);
    ASSERT_TRUE(Queued<Dialog::TrophyDetailDialog>());
    Tap("Leo");
    ASSERT_TRUE(Sees("+3 streak"));
    EXPECT_FALSE(Shows("Came to 10 classes in a row."));
    Tap("Keep It Going");
    ASSERT_TRUE(Sees("Came to 5 classes in a row."));
    EXPECT_FALSE(Shows("Came to 10 classes in a row."));
    Tap("Close");

    // Her streak was seen and is not told again; her trophy was not, and comes on its own.
    Tap("Switch kid");
    Tap("Mia");
    ASSERT_TRUE(Sees("Came to 10 classes in a row."));
    EXPECT_FALSE(Shows("+8 streak"));
    Tap("Close");
    // Both kids have their own entry, so leo's popups have not overwritten what was stored for
    // mia.
    EXPECT_EQ(Preferences::GetString("ViewedStreaks"),
              R"({"KidsStreaks":{"mia":{"CurrentStreak":8,"HighestStreak":12,)"
              R"("EarnedTrophies":["attendance_streak-10","attendance_streak-5"]},)"
              R"("leo":{"CurrentStreak":3,"HighestStreak":5,"EarnedTrophies":["attendance_streak-5"]}}})");
    Reload();
    Cards();
    // A popup queued again by mistake would need the bar to run first, so the check waits before
    // it looks.
    Advance(3);
    EXPECT_FALSE(Queued<Dialog::TrophyDetailDialog>());
}

TEST_F(HomeTest, AStreakPopupLeftWaitingBehindTheSwitcherComesOnceTheKidIsBack)
{
    ScriptFeed({"attendance_streak"});
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    // Holds the feed back so that the switcher is open before mia's card is there. Without the
    // delay her popup could show first, and nothing would wait behind the switcher.
    Backend().AddFault({Feed, FaultMode::Delay, 1, 2});
    Launch();
    WaitForHome();
    Tap("Switch kid");
    ASSERT_TRUE(Sees("Your kids"));
    // Mia's card fades in behind the switcher, and her popup waits there.
    ASSERT_TRUE(RunUntil([&] { return Queued<Dialog::StreakIncreaseDialog>(); }));
    EXPECT_FALSE(Shows("+8 streak"));
    Tap("Leo");
    ASSERT_TRUE(Sees("+3 streak"));
    // A popup that only waited was not seen, so her streak must not be stored yet; otherwise it
    // would be missing when she is selected again.
    EXPECT_FALSE(Preferences::GetString("ViewedStreaks").contains(R"("mia":{"CurrentStreak":8)"));
    Tap("Keep It Going");
    ASSERT_TRUE(Sees("Came to 5 classes in a row."));
    Tap("Close");

    Tap("Switch kid");
    Tap("Mia");
    ASSERT_TRUE(Sees("+8 streak"));
    Tap("Keep It Going");
    ASSERT_TRUE(Sees("Came to 10 classes in a row."));
    Tap("Close");
    Reload();
    Cards();
    Advance(3);
    EXPECT_FALSE(Queued<Dialog::StreakIncreaseDialog>());
    // The streak came up three times: mia's that waited, leo's, and mia's after the return. The
    // last reload adds none.
    EXPECT_EQ(LogLines().filter("Reporting event new_streak_viewed").size(), 3);
}

TEST_F(HomeTest, TheCheckInCardSaysWhenTheClassStarts)
{
    ScriptFeed({"checkin"});
    SignInAs();
    // Minutes are rounded up: 610 seconds are 10 minutes and 10 seconds and read as 11 minutes. A
    // class that began 30 seconds ago reads Now, and 80 hours, or three days and eight hours, read
    // as 3 days.
    const std::pair<int, const char*> cases[] = {{610, "Class Starts: 11 minutes"},
                                                 {-30, "Now"},
                                                 {20 * 3600, "Next Class: Today"},
                                                 {30 * 3600, "Next Class: Tomorrow"},
                                                 {80 * 3600, "Next Class: 3 days"}};
    for (const auto& [secondsAhead, text] : cases) {
        // Lets the load before settle, so that the text checked below comes from the reload after
        // the class was moved.
        Cards();
        MoveMiasClass(secondsAhead);
        Reload();
        EXPECT_TRUE(Sees(text));
    }
    // The last case left the class 80 hours away, so the tap brings this notice and not the
    // question to confirm.
    Tap("Check In");
    EXPECT_TRUE(Sees("is not ready for Check in"));
    Back();

    // Without a class the button stays in its place, inactive.
    Select("sofia");
    Cards();
    ASSERT_TRUE(Sees("No upcoming classes"));
    const QQuickItem* button = Find("Check In");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(HomeTest, ACheckInCanBeTriedAgainAndLastsOverARestart)
{
    ScriptFeed({"checkin"});
    SignInAs();
    ASSERT_TRUE(Sees("Class Starts"));

    // The second look-up now names another class, and the backend refuses the one on the card.
    MoveMiasClass(30 * 3600);
    ConfirmCheckIn();
    EXPECT_TRUE(Sees("Unable to check-in, please try again"));
    Tap("OK");

    MoveMiasClass(600);
    // With the look-up refused, the check-in is queued instead of being turned down, and the card
    // already shows it as done.
    Backend().AddFault({"futureClassInformation", FaultMode::Refuse});
    ConfirmCheckIn();
    EXPECT_TRUE(Sees("Check-In Queued"));
    EXPECT_TRUE(Sees("Checked into Class"));

    Backend().ClearFaults();
    // The faults are gone and the app starts anew, so the card's text must come from what was kept
    // and not from the old screen.
    Restart();
    EXPECT_TRUE(Sees("Checked into Class"));
}

TEST_F(HomeTest, ACheckInIsReportedWithItsResultOnlyWhenTheGatewayRepliedWithoutErrors)
{
    ScriptFeed({"checkin"});
    SignInAs();
    ASSERT_TRUE(Sees("Class Starts"));
    // The mutation reads this flag by reference at each request, so setting it to true further
    // down changes the answer without scripting the operation again.
    bool accepts = false;
    Backend().Operations().Mutation("parentCheckIn", [&](const auto&) { return accepts; });
    const auto reports = [&] {
        // Events leave in batches, and waiting for twice the outbox's delay makes sure that those
        // already written have gone out. Clearing the requests at the end lets each call return
        // only what came since the last one.
        Advance(Outbox::DelaySeconds * 2);
        QStringList found;
        for (const Value& event : Backend().Events("mixpanel")) {
            const Value& params = event["params"];
            if (event["name"] == "parent_check_in")
                found << (params["success"].AsBool() ? "success true for " : "success false for ")
                             + params["class_name"].AsString();
            else if (event["name"] == "error_message" && params["error"] == "check_in")
                found << "error";
        }
        Backend().ClearRequests();
        return found;
    };

    // A reply of false is still a reply without errors, so it is reported as a result, with
    // success false, and not as an error.
    ConfirmCheckIn();
    EXPECT_TRUE(Sees("Unable to check-in, please try again"));
    Tap("OK");
    EXPECT_THAT(reports(), ElementsAre("success false for Explorers"));

    // The reply carries errors, or none comes at all: only the failure is reported.
    for (const FaultMode fault : {FaultMode::Refuse, FaultMode::Drop}) {
        Backend().AddFault({"parentCheckIn", fault});
        ConfirmCheckIn();
        // The gateway client tells of a lost connection first.
        if (fault == FaultMode::Drop) {
            EXPECT_TRUE(Sees("The connection closed"));
            Tap("OK");
        }
        EXPECT_TRUE(Sees("Something went wrong when trying to check in"));
        Await(DialogManager::Instance()->CloseAll());
        Backend().ClearFaults();
        EXPECT_THAT(reports(), ElementsAre("error")) << int(fault);
    }

    accepts = true;
    ConfirmCheckIn();
    EXPECT_TRUE(Sees("Checked into Class"));
    EXPECT_THAT(reports(), ElementsAre("success true for Explorers"));

    // Nobody is signed in any more when the check-in would leave: nothing is sent, and no result is reported.
    Reload();
    ASSERT_TRUE(Sees("Class Starts"));
    // The delayed look-up keeps the check-in from leaving at once, so the sign-out falls between
    // the confirmation and the sending.
    Backend().AddFault({"futureClassInformation", FaultMode::Delay, 1});
    ConfirmCheckIn();
    Advance(1);
    QEV::Manager::NetworkManager::Instance()->SignOut();
    Advance(4);
    EXPECT_EQ(Count("parentCheckIn"), 0);
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(HomeTest, AConfirmedCheckInIsSentOnceEvenIfTheParentLeaves)
{
    ScriptFeed({"checkin"});
    SignInAs();
    ConfirmCheckIn();
    // A second tap on the button just used must not send a second check-in. The kid and the screen
    // then change while the first is still under way, and it must arrive for mia all the same.
    Tap(Find("Yes, Check In"));
    Select("leo");
    AppStateManager::SwitchToState<QEV::AppState::InboxScreenState>();
    Advance(3);
    ASSERT_EQ(Count("parentCheckIn"), 1);
    EXPECT_EQ(Backend().State().All("checkIns").value(0)["kidId"], "mia");
    EXPECT_EQ(SentVariables("parentCheckIn").AsMap().Keys(), (QStringList{"kidId", "classSessionId", "centerId"}));

    // Updating the feedback afterwards gives false here and must not send the check-in again.
    EXPECT_FALSE(Await(QEV::Util::ParentFeedbackUtils::UpdateFeedback()));
    EXPECT_EQ(Count("parentCheckIn"), 1);
}

TEST_F(HomeTest, ARatingSurvivesAFailureAndAppearsInTheHistory)
{
    SignInAs();
    // The second tap on Facility takes the tag off again, so only energy and coaching are stored.
    // The form is not filled in again after the failed Submit, so the stored rating also shows
    // that the entries survived it.
    for (const char* control :
         {"4 stars", "Energy", "Coaching", "Facility", "Facility", "Add a comment", "Tell us more"})
        Tap(control);
    Type("Great rings");
    Backend().AddFault({"apiMemberSubmitFeedback", FaultMode::Http500, 1});
    Tap("Submit");
    ASSERT_TRUE(Sees("Something went wrong submitting your feedback."));
    Tap("OK");
    EXPECT_FALSE(Shows("We're on it!"));
    Tap("Submit");
    ASSERT_TRUE(Sees("We're on it!"));
    Tap("Dismiss the rating");
    ASSERT_TRUE(SeesNo("We're on it!"));

    EXPECT_EQ(StoredRating("mia-0")["overallScore"], 4);
    EXPECT_EQ(StoredRating("mia-0")["tags"].AsStringList(), (QStringList{"energy", "coaching"}));
    OpenHistory();
    // A reader hears what the tags of a row say with its date.
    EXPECT_TRUE(Sees("March 15th 4:30pm, Attended"));
    Tap("March 15th 4:30pm");
    for (const char* text : {"4 of 5 stars", "Great rings", "Energy"})
        EXPECT_TRUE(Sees(text));
}

TEST_F(HomeTest, TheHistoryPagesByTwentyFiveAndStartsOverForAnotherKid)
{
    ScriptFeed({});
    SignInAs();
    OpenHistory();
    ASSERT_TRUE(Sees("March 15th"));
    // The list grows from 25 rows to 50 and then to 60. The third page brings only the remaining
    // ten, so Load More is disabled.
    for (const int rows : {25, 50}) {
        EXPECT_EQ(Rows(), rows);
        Tap("Load More");
    }
    Advance(1);
    EXPECT_EQ(Rows(), 60);
    EXPECT_FALSE(FindAll("Load More").first()->isEnabled());
    // Rows added by later pages go under the year already shown and do not repeat its heading.
    EXPECT_EQ(FindAll("2026").size(), 1);

    // Another kid must not inherit the 60 rows or the disabled button: the list is back at one
    // page with more to load.
    Select("sofia");
    Advance(1);
    EXPECT_EQ(Rows(), 25);
    EXPECT_EQ(FindAll("2027").size(), 1);
    EXPECT_TRUE(FindAll("Load More").first()->isEnabled());
}

TEST_F(HomeTest, TheEditorKeepsItsEditsOverAFailureAndSavesOnce)
{
    ScriptFeed({});
    SignInAs();
    OpenHistory();
    for (const char* control : {"March 15th 4:30pm", "Add Feedback", "5 stars", "Activities", "Other", "Tell us more"})
        Tap(control);
    Type("Wonderful");
    Backend().AddFault({"submitClassFeedback", FaultMode::Refuse});
    Tap("Save Feedback");
    ASSERT_TRUE(Sees("Error Submitting"));
    // The model may take the feedback only once the backend has accepted it; otherwise the history
    // would show a rating that was not stored.
    EXPECT_FALSE(Kid("mia")->Attendances.front()->ParentFeedback);
    Tap("OK");

    Backend().ClearFaults();
    // Drops the refused request, so the count below covers only the two taps that follow. The
    // delay keeps the first of them open while the second is made, and just one request may go
    // out.
    Backend().ClearRequests();
    Backend().AddFault({"submitClassFeedback", FaultMode::Delay});
    Tap("Save Feedback");
    Tap("Save Feedback");
    ASSERT_TRUE(Sees("Thank you!"));
    EXPECT_EQ(Count("submitClassFeedback"), 1);
    // Other opens the comment but is not stored as a tag; what was typed there arrives as the
    // message.
    EXPECT_EQ(StoredRating("mia-0")["tags"].AsStringList(), QStringList{"activities"});
    EXPECT_EQ(Kid("mia")->Attendances.front()->ParentFeedback->Message, "Wonderful");
}

TEST_F(HomeTest, AViewerIsRefusedAndOtherStandsAloneWithoutTags)
{
    // An empty config leaves no tags to offer, yet Other must still be there to tap. The refusal
    // then has to leave the stored rating empty.
    Backend().SetRemoteConfig("QevClassFeedbackConfig", {});
    SignInAs("viewer@example.com");
    EXPECT_FALSE(Cards().contains("FeedbackCard"));
    OpenHistory();
    for (const char* control : {"March 15th 4:30pm", "Add Feedback", "3 stars", "Other", "Save Feedback"})
        Tap(control);
    EXPECT_TRUE(Sees("Error Submitting"));
    EXPECT_TRUE(StoredRating("mia-0").IsNull());
}

TEST(AttendanceDates, DaysGetTheirEnglishSuffix)
{
    QStringList days;
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22, 23 and 31 follow
    // their last digit. The function is static, so this test needs no running app.
    for (const int day : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 30, 31})
        days << QString::number(day) + Widget::AttendanceHistoryChildEntry::GetDaySuffix(day);
    EXPECT_EQ(days.join(' '), "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 30th 31st");
}

} // namespace

} // namespace Velmora::Testing
