// Every operation that a parent can trigger, against every way in which the backend can fail.

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/Secrets.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Video/VideoPlayerDialog.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Screen/Login/LoginScreen.h"
#include "QEV/Util/StateUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using LocalBackend::FaultMode;
using QEV::Manager::NetworkManager;
using QEV::Model::ScreenName;

struct Operation {
    const char* name;
    /// As the backend's faults know it.
    const char* request;
    ScreenName screen;
    /// The controls to tap there. A step that starts with ">" is typed.
    QStringList steps;
    /// Shown only once the operation has succeeded.
    QString success;
    bool changesData = false;
    const char* kid = "mia";
    /// What the parent entered, as it must still show after a failure: a control that is still checked or, after ">",
    /// a typed text. For a switch, its position as stored.
    QStringList kept;
    /// The controls that try once more after a failure, with what was entered; `kept` is looked for before the last
    /// of them. Without them each try starts over.
    QStringList retry;
    /// Instead of `success`: a text that shows until the operation has succeeded, or a switch that shows off only then.
    QString closes;
    QString turnsOff;
    /// Seconds to let each step settle, where a tap is ignored while the screen moves on.
    double settle = 0;
    /// Readies the backend before each try.
    void (*reset)(LocalBackend::World&) = nullptr;
};

/// So that every try has a practice left to log before it is rated.
void ForgetPractices(LocalBackend::World& world)
{
    for (const Value& completion : world.Where("activityCompletions", "activityId", "explorers-home-2"))
        world.Remove("activityCompletions", completion["id"].AsString());
}

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

const Operation Operations[] = {
    {"Feed", "appQevHomeScreenFeed", ScreenName::Home, {}, "Attendance streak"},
    {"NextClass", "futureClassInformation", ScreenName::Home, {}, "Class Starts"},
    {"CheckIn", "parentCheckIn", ScreenName::Home, {"Check In", "Yes, Check In"}, "Checked into Class", true},
    {.name = "RateClass",
     .request = "apiMemberSubmitFeedback",
     .screen = ScreenName::Home,
     .steps = {"5 stars", "Submit"},
     .success = "Thank",
     .changesData = true,
     .kept = {"5 stars"},
     .retry = {"Submit"}},
    {.name = "EditFeedback",
     .request = "submitClassFeedback",
     .screen = ScreenName::AttendanceHistory,
     .steps = {"March 15th 4:30pm", "Add Feedback", "5 stars", "Save Feedback"},
     .success = "Thank you!",
     .changesData = true,
     .kept = {"5 stars"},
     .retry = {"OK", "Save Feedback"}},
    {"Focus", "account", ScreenName::Focus, {}, "Balance and Landing"},
    {.name = "Practice",
     .request = "submitHomeworkActivityCompletion",
     .screen = ScreenName::Focus,
     .steps = {"Flamingo Freeze", "Log Practice", "A little help", "Submit"},
     .success = "Way to go!",
     .changesData = true,
     .kept = {"A little help"},
     .retry = {"Edit answers", "Submit"}},
    {.name = "InClass",
     .request = "submitInClassActivityCompletion",
     .screen = ScreenName::Focus,
     .steps = {"Box Jump and Stick", "Log Performance", "Great", "Submit"},
     .changesData = true,
     .kept = {"Great"},
     .retry = {"Edit answers", "Submit"},
     .closes = "How did they do?"},
    {.name = "RateActivity",
     .request = "submitActivityRatingAnswer",
     .screen = ScreenName::Focus,
     .steps = {"Flamingo Freeze", "Log Practice", "A little help", "Submit", "Loved it", "Done"},
     .changesData = true,
     .kept = {"Loved it"},
     .retry = {"Done"},
     .closes = "How did you like this activity?",
     .reset = ForgetPractices},
    {"Roadmap", "roadMapEntries", ScreenName::Roadmap, {}, "Patterns in Motion"},
    {"Assessment", "apiMemberFetchAssessment", ScreenName::Assessment, {"Begin Assessment"}, "stay with a game"},
    {.name = "SubmitAssessment",
     .request = "apiMemberSubmitAssessment",
     .screen = ScreenName::Assessment,
     .steps = {"Begin Assessment", "Often", "Often", "Often", "Often", "Often", "Often", "Often", "Often", "Often"},
     .success = "Attention",
     .changesData = true,
     .kept = {">join in with a game they have never played"},
     .retry = {"Often"},
     .settle = 0.6},
    {"Results", "apiMemberFetchAssessmentResults", ScreenName::AssessmentResults, {}, "Attention", false, "sofia"},
    {"Timeline", "apiMemberFetchKidTimeline", ScreenName::Timeline, {}, "Coach award"},
    {"AccessList", "apiMemberGetUsersWithKidAccess", ScreenName::AccessManagement, {}, "viewer@example.com"},
    {.name = "Grant",
     .request = "apiMemberGrantKidAccess",
     .screen = ScreenName::Settings,
     .steps = {"User Management", "Add User", "Their e-mail", ">gran@example.com", "Mia Rivera", "Grant Access"},
     .success = "Rate Class",
     .changesData = true,
     .kept = {">gran@example.com", "Mia Rivera"},
     .retry = {"Grant Access"}},
    {"Revoke",
     "apiMemberRevokeKidAccess",
     ScreenName::AccessManagement,
     {"Revoke access of viewer@example.com"},
     "It is just you so far",
     true},
    {"JerseySizes", "jerseySizes", ScreenName::Navigation, {"Switch kid", "Profile of Mia", "Jersey size"}, "Youth XL"},
    {.name = "JerseySize",
     .request = "updateJerseySize",
     .screen = ScreenName::Navigation,
     .steps = {"Switch kid", "Profile of Leo", "Jersey size", "Youth M", "Save"},
     .success = "White Level 3",
     .changesData = true,
     .kept = {"Youth M"},
     .retry = {"Save"}},
    {.name = "NotificationSwitch",
     .request = "updateAccountSettings",
     .screen = ScreenName::Settings,
     .steps = {"Notifications", "After class"},
     .changesData = true,
     .kept = {"After class"},
     .retry = {"After class"},
     .turnsOff = "After class"},
    {"VideoLibrary", "appFetchQevContentLibrary", ScreenName::VideoLibrary, {}, "Jump and Throw"},
};

/// What every fault test needs: a screen at rest, whether the app still looks busy, and a way past its error dialogs.
class FaultFixture : public AppTest {
protected:
    void ExpectNotBusy()
    {
        Advance(1.5);
        EXPECT_TRUE(RunUntil([this] { return !IsBusy(); })) << VisibleTexts().join(" | ");
    }

    void DismissErrors()
    {
        for (int shown = 0; shown < 3 && FindOf<Common::UI::Dialog::ErrorDialog>(); ++shown) {
            Tap("OK");
            Advance(0.6);
        }
    }

    /// Until a switch is over, and the bottom bar has slid away from whatever lies under it.
    void WaitForScreen()
    {
        if (!AppStateManager::Transitioning())
            return;
        ASSERT_TRUE(RunUntil([] { return !AppStateManager::Transitioning(); }));
        Advance(0.6);
    }

    /// Every `request` meets that fault until the next call, and its requests are counted afresh.
    void FailNext(const char* request, FaultMode mode)
    {
        Backend().ClearFaults();
        Backend().ClearRequests();
        Backend().AddFault({request, mode, LocalBackend::Fault::Always, 1});
    }

    /// What the device holds to restore the sign-in at the next start.
    std::optional<QString> KeptSignIn()
    {
        return Await(Secrets::Read(Firebase::Auth::SecretKey(Environment::Text("firebase.projectId"))));
    }

    void Open(ScreenName screen)
    {
        QEV::Util::StateUtils::TrySwitchStateFromScreenName(screen, "test");
        WaitForScreen();
    }

    void AwaitRequest(const char* request)
    {
        ASSERT_TRUE(RunUntil([&] { return !Backend().Requests(request).isEmpty(); }));
    }

private:
    bool IsBusy()
    {
        const auto spins = [](const QQuickItem* item) {
            const QByteArray type = item->metaObject()->className();
            return type.startsWith("VSpinner") || type.startsWith("Face");
        };
        return GlassPaneManager::Instance()->IsBlockingTaps() || std::ranges::any_of(VisibleItems(), spins);
    }
};

class FaultsTest : public FaultFixture, public testing::WithParamInterface<Operation> {
protected:
    void SetUp() override
    {
        Preferences::SetString("SelectedKidId", GetParam().kid);
        SignInAs();
    }

    /// Starts from the menu, signed in and with no dialog, whatever the attempt before has left.
    void Attempt(FaultMode mode)
    {
        Backend().ClearFaults();
        if (NetworkManager* network = NetworkManager::Instance(); !network->CurrentUser()) {
            Await(network->RequestOtpEmail("parent@example.com"));
            Await(network->AttemptOtpLogin("parent@example.com", Backend().LastSignInCode()));
            WaitForHome();
        }
        Await(DialogManager::Instance()->CloseAll());
        Open(ScreenName::Navigation);

        FailNext(GetParam().request, mode);
        if (GetParam().reset)
            GetParam().reset(Backend().State());
        Open(GetParam().screen);
        for (const QString& step : GetParam().steps) {
            if (!NetworkManager::Instance()->CurrentUser())
                break;
            step.startsWith('>') ? Type(step.sliced(1)) : Tap(step);
            WaitForScreen();
            Advance(GetParam().settle);
        }
        AwaitRequest(GetParam().request);
    }

    void ExpectCleanFailure()
    {
        ExpectNotBusy();
        EXPECT_FALSE(Succeeded());
    }

    /// Takes the failed screen to where it would try again, and checks that what the parent entered is there.
    void ExpectKept()
    {
        if (GetParam().retry.isEmpty() || !NetworkManager::Instance()->CurrentUser())
            return;
        DismissErrors();
        for (const QString& step : GetParam().retry.sliced(0, GetParam().retry.size() - 1)) {
            Tap(step);
            Advance(0.8);
        }
        for (const QString& entry : GetParam().kept) {
            EXPECT_TRUE(entry.startsWith('>') ? Shows(entry.sliced(1)) : IsChecked(entry))
                << entry.toStdString() << " is not among: " << VisibleTexts().join(" | ").toStdString();
        }
    }

    /// From where `ExpectKept` has left the screen, with nothing entered again.
    void TryAgain(FaultMode mode)
    {
        FailNext(GetParam().request, mode);
        Tap(GetParam().retry.last());
        WaitForScreen();
        AwaitRequest(GetParam().request);
    }

    bool Succeeded()
    {
        const Operation& operation = GetParam();
        // Neither being sent to sign in again nor an error dialog in front of the page is a success.
        if (!operation.closes.isEmpty())
            return NetworkManager::Instance()->CurrentUser() && !FindOf<Common::UI::Dialog::ErrorDialog>()
                   && !Shows(operation.closes);
        if (!operation.turnsOff.isEmpty())
            return Find(operation.turnsOff) && !IsChecked(operation.turnsOff);
        return Shows(operation.success);
    }
};

TEST_P(FaultsTest, FailsCleanlyAndThenWorks)
{
    using enum FaultMode;
    // Refused credentials may sign the parent out, so they come first: the last failure leaves the screen to retry on.
    for (const FaultMode mode : {Unauthenticated, Drop, Http500, Refuse, Garbage, Cut}) {
        // A cut reply leaves the change made, so it has a test of its own.
        if (mode == Cut && GetParam().changesData)
            continue;
        SCOPED_TRACE(static_cast<int>(mode));
        Attempt(mode);
        ExpectCleanFailure();
        ExpectKept();
    }
    GetParam().retry.isEmpty() ? Attempt(Delay) : TryAgain(Delay);
    EXPECT_TRUE(RunUntil([this] { return Succeeded(); })) << VisibleTexts().join(" | ");
}

class ChangeFaultsTest : public FaultsTest {};

TEST_P(ChangeFaultsTest, ACutReplyIsNotTakenForSuccess)
{
    Attempt(FaultMode::Cut);
    ExpectCleanFailure();
}

/// Signing in happens before home, with no screen to open and only an address to keep.
struct SignInStep {
    const char* name;
    const char* request;
    /// A code that has been checked is used up, also when the reply is cut.
    bool usesUpTheCode;
};

void PrintTo(const SignInStep& step, std::ostream* out)
{
    *out << step.name;
}

const SignInStep SignInSteps[]
    = {{"CodeRequest", "apiRequestOneTimePassword", false}, {"CodeCheck", "apiSubmitOneTimePassword", true}};

class SignInFaultsTest : public FaultFixture, public testing::WithParamInterface<SignInStep> {
protected:
    static constexpr char Address[] = "parent@example.com";

    void SetUp() override
    {
        MarkReleaseNotesSeen();
        MarkStreaksSeen();
        Launch();
        Tap("E-mail");
        Type(Address);
        if (Checking()) {
            Tap("Continue");
            ASSERT_TRUE(Sees("It is valid for"));
            Tap("Continue");
        }
    }

    bool Checking() const { return GetParam().usesUpTheCode; }

    /// From the step that failed, as the parent would: the same address, or the code of the same e-mail.
    void Attempt(FaultMode mode)
    {
        FailNext(GetParam().request, mode);
        if (Checking()) {
            Tap("Code");
            Type(Backend().LastSignInCode());
        } else {
            Tap("Continue");
        }
        AwaitRequest(GetParam().request);
    }

    bool Succeeded()
    {
        using namespace QEV::UI::Screen;
        return Checking() ? FindOf<HomeScreen>() && !FindOf<LoginScreen>() : Shows("It is valid for");
    }
};

TEST_P(SignInFaultsTest, FailsCleanlyKeepsTheAddressAndThenWorks)
{
    using enum FaultMode;
    for (const FaultMode mode : {Unauthenticated, Drop, Http500, Refuse, Garbage, Cut}) {
        if (mode == Cut && Checking())
            continue;
        SCOPED_TRACE(static_cast<int>(mode));
        Attempt(mode);
        ExpectNotBusy();
        EXPECT_FALSE(Succeeded());
        DismissErrors();
        EXPECT_TRUE(Shows(Address)) << VisibleTexts().join(" | ");
    }
    Attempt(Delay);
    EXPECT_TRUE(RunUntil([this] { return Succeeded(); }, 60)) << VisibleTexts().join(" | ");
}

class CodeFaultsTest : public SignInFaultsTest {};

TEST_P(CodeFaultsTest, ACutReplyIsNotTakenForSuccess)
{
    Attempt(FaultMode::Cut);
    ExpectNotBusy();
    EXPECT_FALSE(Succeeded());
}

using VideoFaultsTest = FaultFixture;

TEST_F(VideoFaultsTest, APlayerThatFoundNoVideoFindsItOnceTheFaultIsGone)
{
    using enum FaultMode;
    using Player = QEV::UI::Dialog::VideoPlayerDialog;
    SignInAs();
    QEV::Util::StateUtils::TrySwitchStateFromScreenName(ScreenName::VideoLibrary, "test");
    WaitForScreen();
    // The cards look the video up for its picture, and the player then finds it in the cache: so they see the fault.
    const auto play = [this](FaultMode mode) {
        FailNext("vimeo", mode);
        Tap("Jump and Throw");
        Tap("Hurdle Hops");
        AwaitRequest("vimeo");
    };
    for (const FaultMode mode : {Unauthenticated, Drop, Http500, Refuse, Garbage, Cut}) {
        SCOPED_TRACE(static_cast<int>(mode));
        play(mode);
        ExpectNotBusy();
        EXPECT_TRUE(Sees("The video could not be loaded"));
        Tap("Close");
        ASSERT_TRUE(RunUntil([this] { return !FindOf<Player>(); }));
        Back();
        ASSERT_TRUE(Sees("What would you like to work on?"));
    }
    play(Delay);
    EXPECT_TRUE(RunUntil([this] { return !Backend().Requests("videos").isEmpty(); }));
    EXPECT_FALSE(Shows("Error"));
}

/// A kept sign-in meets one fault of one backend step: at launch, or when its token is renewed during use.
struct SessionFault {
    std::string name;
    /// As the backend's faults know it. Null: the backend cannot be reached at all, as on a start offline.
    const char* request;
    FaultMode mode;
};

void PrintTo(const SessionFault& fault, std::ostream* out)
{
    *out << fault.name;
}

/// At launch every step of a restored sign-in can fail, and the backend can be out of reach; during use, the renewal.
std::vector<SessionFault> SessionFaults(bool atLaunch)
{
    using enum FaultMode;
    std::vector<std::pair<const char*, const char*>> steps{{"Token", "token"}};
    if (atLaunch)
        steps.insert(steps.end(), {{"Account", "account"}, {"Gateway", "gateway"}});
    std::vector<SessionFault> faults;
    for (const auto& [name, request] : steps) {
        for (const auto& [modeName, mode] : {std::pair("Drop", Drop),
                                             {"Http500", Http500},
                                             {"Garbage", Garbage},
                                             {"Cut", Cut},
                                             {"Unauthenticated", Unauthenticated}}) {
            // A 401 from the gateway, for a token that was sent, is a refusal; from the token service it is not.
            if (mode != Unauthenticated || request == std::string("token"))
                faults.push_back({std::string(name) + modeName, request, mode});
        }
    }
    // The app starts without the rank list: `RankListFaultsTest`.
    if (atLaunch)
        faults.push_back({"Offline", nullptr, Drop});
    return faults;
}

class KeptSignInFaultsTest : public FaultFixture, public testing::WithParamInterface<SessionFault> {
protected:
    static constexpr char Connection[] = "There was an issue communicating with the server.";

    void FailOnce()
    {
        Backend().ClearRequests();
        if (GetParam().request)
            Backend().AddFault({GetParam().request, GetParam().mode, 1});
        else
            Backend().Stop();
    }

    /// The user is still signed in, and the device still holds what it needs to sign in at the next start.
    void ExpectSignInKept()
    {
        EXPECT_TRUE(NetworkManager::Instance()->CurrentUser());
        const auto kept = KeptSignIn();
        EXPECT_TRUE(kept && kept->contains("refreshToken"));
        EXPECT_FALSE(Shows("Authentication invalid") || Shows("Failed to load existing profile"))
            << VisibleTexts().join(" | ");
    }

    /// As the backend received them: a request that needs the parent's token never goes without one.
    void ExpectNoRequestWithoutAToken()
    {
        for (const auto& request : Backend().Requests()) {
            if (request.service != "gateway" && request.service != "functions")
                continue;
            const QByteArray authorization = request.http.headers.Get("Authorization");
            EXPECT_TRUE(authorization.startsWith("Bearer ") && authorization.size() > 20)
                << request.operation.toStdString() << " carried \"" << authorization.toStdString() << '"';
        }
    }
};

TEST_P(KeptSignInFaultsTest, AtLaunchTheSignInStaysAndTryingAgainReachesHome)
{
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    KeepSignIn("parent@example.com");
    FailOnce();
    Launch();
    ASSERT_TRUE(Sees(Connection));
    EXPECT_TRUE(Shows("Try again"));
    ExpectSignInKept();
    if (!GetParam().request) {
        // Offline lasts: trying again while it does comes back to the same panel, still signed in.
        Tap("Try again");
        Advance(3);
        ASSERT_TRUE(Sees(Connection));
        EXPECT_TRUE(Shows("Try again"));
        ExpectSignInKept();
    }

    Backend().Resume();
    Tap("Try again");
    WaitForHome();
    EXPECT_TRUE(Shows("Mia"));
    EXPECT_TRUE(Sees("Blue level 2"));
    EXPECT_TRUE(Backend().Requests("apiRequestOneTimePassword").isEmpty());
    ExpectNoRequestWithoutAToken();
}

/// The rank list fails at launch, in a failed exchange or in an error that the headless CMS returns, once or for good.
struct RankFault {
    std::string name;
    FaultMode mode;
    int times;
};

void PrintTo(const RankFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class RankListFaultsTest : public FaultFixture, public testing::WithParamInterface<RankFault> {};

TEST_P(RankListFaultsTest, HomeDoesNotWaitForTheRanksAndTheyFollowWithoutANewSignIn)
{
    const bool forGood = GetParam().times == LocalBackend::Fault::Always;
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    KeepSignIn("parent@example.com");
    // A class from her next rank, with a size on file that was confirmed six weeks ago: the jersey card is due.
    Backend().State().Update("kids", "mia", {{"progression", {{"rank", "blue"}, {"level", 3}, {"progress", 7}}}});
    Backend().AddFault({"ranks", GetParam().mode, GetParam().times});
    Launch();
    // Whatever offers to try again is taken up, though nothing should.
    for (int taps = 0; taps < 5 && !FindOf<QEV::UI::Screen::HomeScreen>(); ++taps) {
        if (Shows("Try again"))
            Tap("Try again");
        Advance(1);
    }
    WaitForHome();
    EXPECT_TRUE(Shows("Mia"));
    EXPECT_TRUE(NetworkManager::Instance()->CurrentUser());
    EXPECT_TRUE(KeptSignIn());
    EXPECT_FALSE(Logged("[GameInit] Failed to initialize"));

    if (forGood) {
        // No wrong rank, and no jersey card until it is known whether the next rank is near.
        ASSERT_TRUE(Sees("Rank not known yet"));
        EXPECT_FALSE(Shows("Blue") || Shows("White") || Shows("Next Rank") || Shows("Jersey"))
            << VisibleTexts().join(" | ");
        // Asked again and again, less and less often: 2 s doubling to 5 min, nine tries in ten minutes.
        const qsizetype before = Backend().Requests("ranks").size();
        for (int second = 0; second < 600; ++second)
            Skip(1);
        const qsizetype tries = Backend().Requests("ranks").size() - before;
        EXPECT_GE(tries, 4);
        EXPECT_LE(tries, 10);

        // A fresh sign-in does not wait for them either.
        Await(NetworkManager::Instance()->KickUserToLogin(false));
        SignInByCode();
        ASSERT_TRUE(Sees("Rank not known yet"));
        Open(ScreenName::Progress);
        ASSERT_TRUE(Sees("Rank not known yet"));
        Open(ScreenName::Home);
        Backend().ClearFaults();
        Skip(300);
    }
    // In place, on the screen that shows.
    EXPECT_TRUE(Sees("Blue level 3"));
    EXPECT_TRUE(Sees("New Rank New Jersey!"));
    EXPECT_TRUE(Shows("1 class") && Shows("Next Rank: Navy"));
    EXPECT_FALSE(Shows("Rank not known yet"));
    EXPECT_TRUE(Backend().Requests("apiRequestOneTimePassword").size() == (forGood ? 1 : 0));
}

class TokenRenewalFaultsTest : public KeptSignInFaultsTest {};

TEST_P(TokenRenewalFaultsTest, DuringUseTheSignInStaysAndTheNextCallWorks)
{
    SignInAs();
    // A call to the gateway and one to a function, each the first to need a token after an hour and more.
    const std::pair<ScreenName, QString> calls[]
        = {{ScreenName::Roadmap, "Patterns in Motion"}, {ScreenName::Timeline, "Coach award"}};
    for (const auto& [screen, success] : calls) {
        SCOPED_TRACE(static_cast<int>(screen));
        Open(ScreenName::Navigation);
        Skip(2 * 3600);
        FailOnce();
        Open(screen);
        ASSERT_TRUE(RunUntil([&] { return !Backend().Requests("token").isEmpty(); }));
        ExpectNotBusy();
        EXPECT_FALSE(Shows(success));
        ExpectSignInKept();
        DismissErrors();

        Open(ScreenName::Navigation);
        Open(screen);
        EXPECT_TRUE(Sees(success)) << VisibleTexts().join(" | ");
        ExpectNoRequestWithoutAToken();
    }
}

using SessionRefusalTest = FaultFixture;

TEST_F(SessionRefusalTest, ARefusedRenewalStillSignsOutAndSendsNothing)
{
    for (const bool atLaunch : {true, false}) {
        SCOPED_TRACE(atLaunch);
        CloseStage();
        Backend().State().Update("users", "parent", {{"disabled", false}});
        if (atLaunch) {
            KeepSignIn("parent@example.com");
            Backend().State().Update("users", "parent", {{"disabled", true}});
            Backend().ClearRequests();
            Launch();
        } else {
            SignInAs();
            Backend().State().Update("users", "parent", {{"disabled", true}});
            Skip(2 * 3600);
            Backend().ClearRequests();
            QEV::Util::StateUtils::TrySwitchStateFromScreenName(ScreenName::Roadmap, "test");
        }
        ASSERT_TRUE(Sees("Authentication invalid. Please sign back in."));
        EXPECT_FALSE(Shows("Try again"));
        EXPECT_FALSE(NetworkManager::Instance()->CurrentUser());
        EXPECT_FALSE(KeptSignIn());
        EXPECT_TRUE(Backend().Requests("gateway").isEmpty());
    }
}

std::vector<Operation> Changes()
{
    std::vector<Operation> changes;
    std::ranges::copy_if(Operations, std::back_inserter(changes), &Operation::changesData);
    return changes;
}

INSTANTIATE_TEST_SUITE_P(Every, FaultsTest, testing::ValuesIn(Operations), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, ChangeFaultsTest, testing::ValuesIn(Changes()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, SignInFaultsTest, testing::ValuesIn(SignInSteps), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, KeptSignInFaultsTest, testing::ValuesIn(SessionFaults(true)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, RankListFaultsTest,
                         testing::Values(RankFault{"Http500Once", FaultMode::Http500, 1},
                                         RankFault{"Http500ForGood", FaultMode::Http500, LocalBackend::Fault::Always},
                                         RankFault{"RefusedForGood", FaultMode::Refuse, LocalBackend::Fault::Always}),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, TokenRenewalFaultsTest, testing::ValuesIn(SessionFaults(false)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Check, CodeFaultsTest, testing::Values(SignInSteps[1]), testing::PrintToStringParamName());

} // namespace
} // namespace Velmora::Testing
