/*
 * Follows sign-in from the first screen to the welcome, and then the starts that stall, fail or
 * meet a newer version. Delays in the local backend hold a passing state still for long enough to
 * be shot. Faults, kept sign-ins and remote settings are set up before the step that uses them.
 */
#include "Support/AppTest.h"

namespace Velmora::Testing {

using SignInScreenshots = AppTest;
using LocalBackend::FaultMode;

TEST_F(SignInScreenshots, Wizard)
{
    Launch();
    ASSERT_TRUE(Sees("Every class."));
    Screenshot("sign-in-1-email");

    Type("nobody@example.com");
    Tap("Continue");
    Screenshot("sign-in-2-unknown-email");

    Tap("Try again");
    // Selects the earlier address, so that typing replaces it instead of adding to it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("parent@example.com");
    // One request is held for 3 seconds: the first picture falls inside the wait and the second
    // after it.
    Backend().AddFault({"apiRequestOneTimePassword", FaultMode::Delay, 1, 3});
    Tap("Continue");
    Screenshot("sign-in-3-sending");
    Screenshot("sign-in-4-sent", 3);

    Tap("Continue");
    Type("123");
    Screenshot("sign-in-5-code");
    Type("456");
    Screenshot("sign-in-6-wrong-code");

    Backend().AddFault({"apiSubmitOneTimePassword", FaultMode::Delay, 1, 2});
    // The code is read from the local backend, so no mail is needed.
    Type(Backend().LastSignInCode());
    Screenshot("sign-in-7-validating");
    Screenshot("sign-in-8-welcome", 2);
}

TEST_F(SignInScreenshots, WizardWithoutTheServer)
{
    Launch();
    RequestSignInCode();
    Backend().AddFault({"account", FaultMode::Drop});
    Type(Backend().LastSignInCode());
    Screenshot("sign-in-9-unreachable", 3);
}

TEST_F(SignInScreenshots, Splash)
{
    KeepSignIn("parent@example.com");
    Backend().AddFault({"*", FaultMode::Delay, LocalBackend::Fault::Always, 25});
    StartApp();
    Screenshot("splash");
    Screenshot("splash-failed", 62);
}

TEST_F(SignInScreenshots, SplashWithoutTheServer)
{
    KeepSignIn("parent@example.com");
    Backend().AddFault({"token", FaultMode::Drop, 1});
    StartApp();
    Screenshot("splash-unreachable", 4);
}

TEST_F(SignInScreenshots, UpdateNotice)
{
    Backend().SetRemoteConfig("QevVersionInfo", {{"CurrentVersion", {{"Android", "99.0"}}}});
    Launch();
    Screenshot("update-notice", 3);
}

} // namespace Velmora::Testing
