/*
 * Follows the app from its launch to login or home under conditions that are set beforehand: no
 * connection, a kept sign-in whose profile fails or never comes, slow remote config, version
 * limits, release notes. The fixture has no SetUp of its own, because faults, published config and
 * the kept sign-in must be in place before the app starts. Restart gives a test a second run
 * against the same backend and stored data, which is how it tells what happens once from what
 * happens at each start.
 */
#include "Common/Manager/FlamelinkManager.h"
#include "Common/UI/Dialog/ReleaseNotesDialog.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Manager/VersionManager.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Screen/Preload/PreloadDialog.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

using LocalBackend::FaultMode;

class StartUpTest : public AppTest {
protected:
    // The version limits and the store link are filled in for Android alone, so the tests rely on
    // the app reading that entry.
    void Publish(const QString& latest, const QString& minimum = {})
    {
        Backend().SetRemoteConfig("QevVersionInfo", {{"CurrentVersion", {{"Android", latest}}},
                                                     {"MinVersion", {{"Android", minimum}}},
                                                     {"StoreLink", {{"Android", "https://example.com/store"}}}});
    }

    // Events are sent in batches, so time is skipped and frames are run before counting. The count
    // covers what the backend has received since the test began, earlier runs of the app included.
    qsizetype CountEvents(const QString& name)
    {
        Frame();
        Skip(70);
        Frame(3);
        return std::ranges::count_if(Backend().Events(),
                                     [&](const Value& event) { return event["name"].AsString() == name; });
    }
};

TEST_F(StartUpTest, WithoutAConnectionTheLoginScreenStillOpensAndTakesAnAddress)
{
    Backend().Stop();
    Launch();
    // The splash has "Every class." too; the login screen is known by what it asks for.
    ASSERT_TRUE(Sees("Sign in with the e-mail address"));
    Advance(1);
    Type("parent@example.com");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Sees("We encountered a problem sending the email"));
    Backend().Resume();
}

TEST_F(StartUpTest, AKeptSignInWhoseProfileFailsEndsAtLoginWithTheReason)
{
    // The sign-in is stored without going through the wizard, so the launch goes straight to
    // loading the profile.
    KeepSignIn("parent@example.com");
    Backend().AddFault({"account", FaultMode::Refuse});
    Launch();
    ASSERT_TRUE(Sees("Failed to load existing profile."));
    Advance(3);
    Back();
    Backend().ClearFaults();
    SignInByCode();
}

TEST_F(StartUpTest, ALoadThatNeverEndsOffersTheWayToLogin)
{
    KeepSignIn("parent@example.com");
    // Each reply is just in time for its own request.
    Backend().AddFault({"*", FaultMode::Delay, LocalBackend::Fault::Always, 25});
    StartApp();
    // The way out is offered after about a minute. At 59 seconds Back must neither bring it
    // forward nor quit the app.
    Advance(59);
    Back();
    EXPECT_FALSE(Shows("Go to sign in") || host.quitRequested);
    ASSERT_TRUE(Sees("Go to sign in"));
    EXPECT_TRUE(Logged("Load timed out."));

    Backend().ClearFaults();
    // Return has to reach the button without a tap, and taking this way also signs the user out.
    Key(Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return !FindOf<QEV::UI::Dialog::PreloadDialog>(); }));
    EXPECT_TRUE(Sees("Every class."));
    EXPECT_FALSE(QEV::Manager::NetworkManager::Instance()->CurrentUser());
}

TEST_F(StartUpTest, LoadingMessagesLoadWhileTheRemoteConfigIsHeldUpOrFails)
{
    // Heaviest first; equal weights keep the order of the documents.
    const std::pair<const char*, int> messages[] = {{"A", 1}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 1}, {"F", 2}};
    for (qsizetype index = 0; index < std::ssize(messages); ++index) {
        // The index in the document's name fixes the order that decides between equal weights,
        // from loading-0 for A to loading-5 for F.
        LocalBackend::PutDocument(Backend().State(), Format("fl_content/loading-{0}", index),
                                  {{"_fl_meta_", {{"schema", "loadingMessages"}}},
                                   {"message", messages[index].first},
                                   {"weight", messages[index].second}});
    }
    // Each run of the app has a list of its own.
    const auto loaded = [] { return Common::Manager::FlamelinkManager::LoadingMessageItems(); };

    // The config is either held up for 600 or fails outright. In both cases the messages must be
    // there within 3, so they cannot be waiting for it.
    for (const FaultMode mode : {FaultMode::Delay, FaultMode::Http500}) {
        Backend().ClearFaults();
        Backend().AddFault({"remoteConfig", mode, LocalBackend::Fault::Always, 600});
        CloseStage();
        StartApp();
        ASSERT_TRUE(RunUntil([&] { return !loaded().empty(); }, 3)) << int(mode);
        // While the config is held up, initialization must still be unfinished; otherwise the
        // messages would not have been early at all.
        if (mode == FaultMode::Delay)
            EXPECT_FALSE(QEV::Manager::NetworkManager::Instance()->FirebaseInitialized());
        QString order;
        for (const auto& message : loaded())
            order += message.Message;
        // B and D weigh 3, C and F weigh 2, A and E weigh 1. The order of the documents settles
        // each pair, which gives BDCFAE.
        EXPECT_EQ(order, "BDCFAE") << int(mode);
    }
    Backend().ClearFaults();
}

TEST_F(StartUpTest, TheBetaNoticeGreetsThoseNotSignedIn)
{
    Backend().SetRemoteConfig("ShowBetaWarningForLoggedIn", true);
    Launch();
    Tap("Got it");
    SignInByCode();
    // The sign-in outlasts the restart, so this time the notice must stay away for the whole three
    // seconds.
    Restart();
    EXPECT_FALSE(Sees("Welcome to the beta", 3));
}

TEST_F(StartUpTest, HoweverItsNoticeClosesASupportedVersionGoesOn)
{
    Publish("99.0", "1.0");
    // The empty answer stands for Back. Each round restarts the app, so the notice also has to
    // return after it was put off or closed.
    for (const QString answer : {"Update", "Not now", ""}) {
        Restart();
        ASSERT_TRUE(Sees("A new version of Velmora Parent is available for download."));
        Advance(3);
        EXPECT_FALSE(Shows("Every class."));
        answer.isEmpty() ? Back() : Tap(answer);
        ASSERT_TRUE(Sees("Every class.")) << answer;
    }
    // Three rounds leave a single link, since "Update" alone opens the store. The app goes on to
    // login after each of the answers.
    EXPECT_EQ(host.openedLinks, QStringList{"https://example.com/store"});
    EXPECT_FALSE(host.quitRequested);
}

TEST_F(StartUpTest, AnUnsupportedVersionQuitsWhenItsNoticeCloses)
{
    Publish("99.0", "98.0");
    Launch();
    ASSERT_TRUE(Sees("we no longer support"));
    // Even the answer that leads to the store ends in quitting, because the running version is
    // below the minimum of 98.0.
    Tap("Update");
    Advance(1);
    EXPECT_TRUE(host.quitRequested);
    EXPECT_FALSE(Shows("Every class."));
}

TEST_F(StartUpTest, VersionsCompareByTheirNumbersAndUnreadableOnesCountAsCurrent)
{
    Launch();
    const QString built = QCoreApplication::applicationVersion();
    // The version is set for the whole process, so the guard puts it back even when an assertion
    // ends the test early.
    const auto restore = qScopeGuard([&] { QCoreApplication::setApplicationVersion(built); });
    QCoreApplication::setApplicationVersion("1.9.0");

    // Each row holds the latest version, the minimum, and whether 1.9.0 is current and supported.
    // 1.9 equals 1.9.0. A minimum of 1.10 rules 1.9.0 out, since 10 is more than 9, although as
    // text "1.10" sorts first. One unreadable entry, such as "soon" or "old", makes the client
    // both current and supported whatever the other one says.
    const std::tuple<QString, QString, bool, bool> cases[] = {
        {"1.9", "", true, true},       {"1.9.1", " ", false, true}, {"2.0", "1.9", false, true},
        {"2.0", "1.10", false, false}, {"soon", "3.0", true, true}, {"2.0", "old", true, true},
    };
    auto* network = QEV::Manager::NetworkManager::Instance();
    for (const auto& [latest, minimum, current, supported] : cases) {
        Publish(latest, minimum);
        // An hour passes before each activation so that it takes up the values just published and
        // not those of the previous row.
        Skip(3600);
        Await(network->ActivateRemoteConfig());
        const auto status = QEV::Manager::VersionManager::Instance()->IsClientCurrent();
        EXPECT_EQ(std::pair(status.isCurrent, status.isSupported), std::pair(current, supported)) << latest << minimum;
    }
}

TEST_F(StartUpTest, OnlyTheFirstStartIsAnInstallAndAnUpdate)
{
    Launch();
    EXPECT_EQ(CountEvents("install"), 1);
    Restart();
    EXPECT_EQ(CountEvents("launch"), 2);
    EXPECT_EQ(CountEvents("install"), 1);
    // The very first start counts as an update too, and the restart with the same version adds
    // none.
    EXPECT_EQ(CountEvents("version_update"), 1);
}

TEST_F(StartUpTest, ReleaseNotesShowOnceForAVersion)
{
    KeepSignIn("parent@example.com");
    Launch();
    ASSERT_TRUE(RunUntil([&] {
        // The key must be stored before the restart, or the next run could not know that the notes
        // were seen. Waiting for the dialog alone would leave that to chance.
        return FindOf<Common::UI::Dialog::ReleaseNotesDialog>() && Preferences::HasKey("LastSeenReleaseNotes");
    }));

    Restart();
    Advance(3);
    EXPECT_TRUE(FindOf<QEV::UI::Screen::HomeScreen>());
    EXPECT_FALSE(FindOf<Common::UI::Dialog::ReleaseNotesDialog>());
    // Opened with true, the notes appear although this version's were already seen.
    QEV::Manager::NetworkManager::Instance()->TryOpenQevReleaseNotes(true);
    EXPECT_TRUE(RunUntil([&] { return FindOf<Common::UI::Dialog::ReleaseNotesDialog>(); }));
}

} // namespace Velmora::Testing
