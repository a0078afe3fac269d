/*
 * Walks the sign-in wizard from its first step to home, by keyboard and by taps, and through what
 * can go wrong on the way: an unknown address, a wrong code, a backend that is down, an account
 * that is refused or out of reach. SetUp launches the app with nobody signed in. A test then asks
 * for a code, reads it from the local backend instead of an e-mail, types it and follows the texts
 * on screen. AwaitingLogin is static and so shared between attempts; several tests check that it
 * is false again once an attempt has ended.
 */
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Screen/Login/LoginScreen.h"
#include "Support/AppTest.h"

#include <QDirIterator>

namespace Velmora::Testing {

using LocalBackend::FaultMode;
using QEV::UI::Screen::HomeScreen;
using QEV::UI::Screen::LoginScreen;

class SignInTest : public AppTest {
protected:
    void SetUp() override
    {
        Launch();
        ASSERT_TRUE(Sees("Every class."));
        Advance(1);
    }

    void ExpectHome()
    {
        WaitForHome();
        EXPECT_TRUE(Sees("Menu"));
        EXPECT_TRUE(Sees("Switch kid"));
    }

    // The message must still be there after three seconds and be gone after one Back. The last
    // second gives a following alert time to come up, as when the release notes are followed by
    // the streak.
    void DismissAlert(const QString& message)
    {
        ASSERT_TRUE(Sees(message));
        Advance(3);
        ASSERT_TRUE(Shows(message));
        Back();
        ASSERT_TRUE(SeesNo(message));
        Advance(1);
    }
};

TEST_F(SignInTest, TheKeyboardAloneLeadsFromTheSplashToHome)
{
    Type("a@b");
    // An unfinished address disables the button, and Return must not get round that. Ctrl+A then
    // selects the text, so the next typing replaces it.
    EXPECT_FALSE(Find("Continue")->isEnabled());
    Key(Qt::Key_Return);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(" parent@example.com ");
    Key(Qt::Key_Return);
    // The second Return must not ask for another code: one request is counted below. The spaces
    // typed around the address are missing from the message that names it.
    Key(Qt::Key_Return);
    ASSERT_TRUE(Sees("to parent@example.com. It is valid for 1 hour."));
    EXPECT_EQ(Backend().Requests("apiRequestOneTimePassword").size(), 1);

    Key(Qt::Key_Return);
    const QString code = Backend().LastSignInCode();
    // Holding the reply back for a moment keeps "Validating PIN" on screen long enough to be seen.
    Backend().AddFault({"apiSubmitOneTimePassword", FaultMode::Delay, 1, 1});
    // A letter does not count as the sixth digit. With the code 123456 this types 12345x, which
    // submits nothing; the 6 that follows completes the code and submits it without Return.
    Type(code.first(5) + "x");
    Advance(1);
    EXPECT_TRUE(Backend().Requests("apiSubmitOneTimePassword").isEmpty());

    Type(code.last(1));
    for (const char* text : {"Validating PIN", "Welcome", "Riverside"})
        ASSERT_TRUE(Sees(text));
    Advance(1);
    // A second after the studio's name appears, the welcome must still be standing, with neither
    // home nor the release notes in front of it.
    EXPECT_FALSE(FindOf<HomeScreen>() || Shows("Release Notes"));
    ExpectHome();
    EXPECT_FALSE(Common::UI::Widget::LoginWizardController::AwaitingLogin());

    DismissAlert("Release Notes");
    DismissAlert("+8 streak");
    // With both alerts gone, Back on home asks the host to quit.
    Back();
    EXPECT_TRUE(host.quitRequested);
}

TEST_F(SignInTest, AnUnknownAddressIsShownAsTypedAndCanBeCorrected)
{
    // A label that took its text for rich text would swallow the tags and show a bold word, so the
    // message is compared with the address exactly as typed.
    Type("<b>who</b>@example.com");
    Tap("Continue");
    ASSERT_TRUE(Sees("No account uses <b>who</b>@example.com."));
    Tap("I forgot my e-mail");
    DismissAlert("Forgot your e-mail?");
    Key(Qt::Key_Return);
    SignInByCode();
}

TEST_F(SignInTest, AWrongCodeShowsNoDialogAndANewCodeRecovers)
{
    RequestSignInCode();
    // The typed code has to be wrong whatever the backend drew, so the ones step in if the real
    // code is all zeros.
    Type(Backend().LastSignInCode() == "000000" ? "111111" : "000000");
    ASSERT_TRUE(Sees("didn't work"));
    Advance(1);
    // "Encountered" opens the alert for unexpected errors, and a wrong code is not one of them.
    // The field is emptied so that the next code can be typed straight away.
    EXPECT_FALSE(Shows("Encountered"));
    EXPECT_EQ(Find("Code")->property("text").toString(), "");

    // A step names the lifetime that it was first shown with.
    Backend().SetRemoteConfig("OtpExpirationMinutes", 90);
    Skip(600);
    // The 90 minutes are active in the app before the second code is requested, so "1 hour" below
    // shows that the texts were not built anew from the config.
    Await(QEV::Manager::NetworkManager::Instance()->ActivateRemoteConfig());
    Tap("My code doesn't work");
    Tap("Send a new code");
    ASSERT_TRUE(Sees("It is valid for 1 hour."));
    Tap("Continue");
    EXPECT_TRUE(Sees("The code is valid for 1 hour."));
    EXPECT_EQ(Backend().Requests("apiRequestOneTimePassword").size(), 2);
    Type(Backend().LastSignInCode());
    ExpectHome();
}

TEST_F(SignInTest, WithTheBackendDownTheProblemIsNamedAndTheKeyboardComesBack)
{
    Backend().Stop();
    Type("parent@example.com");
    Key(Qt::Key_Return);
    DismissAlert("We encountered a problem sending the email: There was an issue communicating with the server.");

    Backend().Resume();
    // Nothing is tapped or typed again: the field must have kept the address, and the keyboard
    // focus must be back where Return sends it.
    Key(Qt::Key_Return);
    EXPECT_TRUE(Sees("1 hour"));
}

TEST_F(SignInTest, ASignInThatThrowsReturnsToTheCode)
{
    RequestSignInCode();
    // The fault is on "auth" and not on the submission of the code, so the code is accepted and
    // the sign-in after it fails. The wizard must then stand at the code step again.
    Backend().AddFault({"auth", FaultMode::Http500});
    Type(Backend().LastSignInCode());
    DismissAlert("Encountered an unexpected error when validating the PIN. ");
    EXPECT_TRUE(Shows("Resend code"));
    EXPECT_FALSE(Common::UI::Widget::LoginWizardController::AwaitingLogin());
}

TEST_F(SignInTest, ARefusedAccountQueryEndsAtLoginAndTheNextAttemptWorks)
{
    RequestSignInCode();
    // A refusal is an answer, so the app gives up the sign-in and goes back to login. A dropped
    // connection, as in the next test, keeps the user signed in and offers another try.
    Backend().AddFault({"account", FaultMode::Refuse});
    Type(Backend().LastSignInCode());
    DismissAlert("Failed to load existing profile. Please try signing in again.");
    EXPECT_FALSE(Shows("Encountered"));
    EXPECT_FALSE(Common::UI::Widget::LoginWizardController::AwaitingLogin());
    Backend().ClearFaults();
    SignInByCode();
}

TEST_F(SignInTest, AnAccountOutOfReachOffersToTryAgainOrToUseAnotherAddress)
{
    const auto signedIn = [] { return QEV::Manager::NetworkManager::Instance()->CurrentUser() != nullptr; };
    // The choices belong to the screen itself, hence the check that no error dialog has come up
    // with them.
    const auto expectChoices = [this] {
        ASSERT_TRUE(Sees("reach Velmora"));
        EXPECT_TRUE(Shows("Try again") && Shows("Sign in with another address"));
        EXPECT_FALSE(FindOf<Common::UI::Dialog::ErrorDialog>());
    };
    // With both marked as seen, no alert gets in the way when home finally opens.
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    RequestSignInCode();
    Backend().AddFault({"account", FaultMode::Drop});
    Type(Backend().LastSignInCode());
    expectChoices();
    EXPECT_TRUE(signedIn());

    // Back leaves the choices as they are; the keyboard reaches them, and trying again while the fault lasts comes
    // back to them.
    Back();
    Advance(1);
    EXPECT_TRUE(Shows("Try again"));
    // The choices are already on screen, so looking for them again would succeed at once. Waiting
    // for the count to grow proves that Return really sent a new query.
    const qsizetype accountQueries = Backend().Requests("account").size();
    Key(Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return Backend().Requests("account").size() > accountQueries; }));
    expectChoices();

    Tap("Sign in with another address");
    ASSERT_TRUE(Sees("Every class."));
    EXPECT_FALSE(signedIn());
    EXPECT_FALSE(Common::UI::Widget::LoginWizardController::AwaitingLogin());

    RequestSignInCode();
    Type(Backend().LastSignInCode());
    expectChoices();
    Backend().ClearFaults();
    Tap("Try again");
    ExpectHome();
    // One submission for each of the two codes: trying again goes on with the sign-in at hand and
    // uses up no further code.
    EXPECT_EQ(Backend().Requests("apiSubmitOneTimePassword").size(), 2);
    EXPECT_FALSE(Logged("Failed to load existing profile"));
}

TEST_F(SignInTest, ASignOutWhileTheLoginScreenIsLeavingBringsBackItsFirstStep)
{
    RequestSignInCode();
    Type(Backend().LastSignInCode());
    // The home screen already exists while the login screen is still on its way out, which is the
    // moment the sign-out has to hit. SignInByCode afterwards needs the wizard at its first step.
    ASSERT_TRUE(RunUntil([&] { return FindOf<HomeScreen>(); }));
    QEV::Manager::NetworkManager::Instance()->KickUserToLogin(false);
    Advance(2);
    EXPECT_FALSE(Shows("Menu"));
    SignInByCode();
}

TEST_F(SignInTest, NoSecretIsLoggedReportedOrKeptInThePreferences)
{
    SignInByCode();
    // The refused load provokes an error, so that a crash report is there to be searched.
    Backend().AddFault({"account", FaultMode::Refuse});
    Await(QEV::Manager::NetworkManager::Instance()->LoadProfileInfoAsync());
    Frame();
    // The skipped time and the frames around it let waiting events and reports go out, and Save
    // puts the preferences on disk before the files are read.
    Skip(70);
    Frame(3);
    Preferences::Save();

    QString written = LogLines().join('\n');
    for (const char* service : {"analytics", "mixpanel"})
        written += ToJsonText(Backend().Events(service));
    ASSERT_FALSE(Backend().Requests("crashReports").isEmpty());
    for (const auto& report : Backend().Requests("crashReports"))
        written += report.http.body;
    // The pattern leaves out the first letter, so the file is found whether its name has a capital
    // or not. Hidden files and subfolders are searched too.
    for (QDirIterator files(HomePath(), {"*references*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        written += Files::Read(files.next());

    // Shows that preferences and events were really collected. With an empty text the three checks
    // below would pass and prove nothing.
    EXPECT_TRUE(written.contains("SelectedKidId") && written.contains("sign_in"));
    // The word boundaries keep a longer number that happens to contain the code from counting.
    // With the code 123456, a 91234567 somewhere in the text is no match.
    EXPECT_FALSE(written.contains(QRegularExpression("\\b" + Backend().LastSignInCode() + "\\b")));
    EXPECT_FALSE(written.contains(QRegularExpression(R"(eyJ[\w-]+\.eyJ)"))) << "a web token";
    EXPECT_FALSE(written.contains("key="));
}

} // namespace Velmora::Testing
