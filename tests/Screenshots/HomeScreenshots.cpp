/*
 * Walks the home screen and what opens from it: the feeds of several kids, check-in and rating,
 * attendance history, and the popups and notices that some accounts meet. The tests mostly tap
 * labels, but they also change the current kid through the shared DataManager and hold up or
 * refuse a feed load through the local backend. A fault has to be added before the action that
 * sends the request it is meant for.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/CheckIn/CheckInDialogs.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Widget/Streak/StreakCardWidget.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace QEV::UI;

class HomeScreenshots : public AppTest {
protected:
    /// The whole feed, a screenful at a time.
    void ShootFeed(const QString& name)
    {
        Advance(1.5);
        auto* feed = FindOf<Screen::HomeScreen>()->findChild<ScrollView*>();
        const double step = feed->ViewportHeight();
        // The content height is read again on each pass, so a feed that grows still gets all its
        // pages. With a viewport of 600 and content of 1500, the pages start at 0, 600 and 1200
        // and give three pictures, numbered from 1.
        for (int page = 0; page * step < feed->ContentHeight(); ++page) {
            Screenshot(Format("{0}-{1}", name, page + 1), 0.1);
            feed->ScrollBy({0, step});
        }
    }

    // Counts from zero and skips the kid switcher. The account must have a kid at that position.
    void SelectKid(size_t position)
    {
        auto* session = QEV::Manager::DataManager::Instance();
        session->SetCurrentKid(session->AccountKids()->at(position));
    }

    void OpenHistory() { AppStateManager::SwitchToState<QEV::AppState::AttendanceHistoryScreenState>(); }
};

TEST_F(HomeScreenshots, ANameWrittenRightToLeft)
{
    SignInAs();
    // Changed on the session's own kid object, before that kid becomes the current one.
    QEV::Manager::DataManager::Instance()->AccountKids()->at(1)->FirstName = "يوسف";
    SelectKid(1);
    Advance(1.5);
    Screenshot("home-name-right-to-left", 0.1);
}

TEST_F(HomeScreenshots, Feeds)
{
    SignInAs();
    ShootFeed("home-mia");
    SelectKid(1);
    ShootFeed("home-leo");
    Tap("Check In");
    Screenshot("home-check-in-early", 0.5);
    Tap("OK");
    SelectKid(2);
    Screenshot("home-sofia");

    Backend().AddFault({"appQevHomeScreenFeed", LocalBackend::FaultMode::Delay, 1});
    SelectKid(1);
    Screenshot("home-loading", 0.5);
    // Keeps the two loads apart: the delayed feed must have arrived before the refusal is added
    // for the next kid.
    ASSERT_TRUE(Sees("Next Class"));
    Backend().AddFault({"appQevHomeScreenFeed", LocalBackend::FaultMode::Refuse});
    SelectKid(0);
    Tap("OK");
    Screenshot("home-failed", 0.5);
}

TEST_F(HomeScreenshots, CheckInAndRating)
{
    SignInAs();
    Tap("Check In");
    Screenshot("home-check-in-confirm", 0.5);
    Tap("Yes, Check In");
    Tap("5 stars");
    Tap("Coaching");
    Tap("Add a comment");
    Tap("Tell us more");
    Type("She loved the rings.");
    Screenshot("home-rating", 0.5);
    Tap("Submit");
    ScrollTo(Find("Attendance streak"));
    Screenshot("home-checked-in-and-rated");

    OpenHistory();
    Screenshot("attendance-history");
    Tap("March 15th 4:30pm");
    Screenshot("attendance-detail");
    Tap("Edit Feedback");
    Screenshot("attendance-editor");
    Tap("Save Feedback");
    Screenshot("attendance-saved");
    Tap("OK");

    // Queued directly, so that these pictures do not hang on what the device answers about its
    // permissions.
    DialogManager::QueueDialog<Dialog::EnableLocationDialog>();
    Screenshot("home-location", 0.8);
    Tap("Not Now");
    DialogManager::QueueDialog<Dialog::PermissionDeniedDialog>()->Init("Location");
    Screenshot("home-permission-denied", 0.8);
}

TEST_F(HomeScreenshots, StreakPopupsAfterAKidSwitch)
{
    // The kept sign-in and the seen release notes must be in place before Launch, so that the app
    // starts with both.
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    Launch();
    WaitForHome();
    Tap("Keep It Going");
    Advance(1);
    Tap("Switch kid");
    Advance(8);
    Tap("Leo");
    ASSERT_TRUE(Sees("+3 streak"));
    Screenshot("home-streak-after-switch", 0.5);
    Tap("Keep It Going");
    ASSERT_TRUE(Sees("Came to 5 classes in a row."));
    Screenshot("home-trophy-after-switch", 0.5);
}

TEST_F(HomeScreenshots, NoKids)
{
    SignInAs("nokids@example.com");
    Screenshot("home-no-kids", 0.8);
    OpenHistory();
    Screenshot("attendance-empty", 0.8);
}

TEST_F(HomeScreenshots, UpgradeNotice)
{
    SignInAs("glofox@example.com");
    Screenshot("home-upgrade-notice");
}

} // namespace

} // namespace Velmora::Testing
