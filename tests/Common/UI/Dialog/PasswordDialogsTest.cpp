/*
 * Works the password dialogs and the sign-in buttons as a user would, by tapping, typing and
 * reading what is shown. The dialog tests sign in first, wait for the dialog to open and then call
 * Init. Each message box has to be closed with OK before the dialog beneath it can be used again.
 */
#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/Password/ChangePasswordDialog.h"
#include "Common/UI/Dialog/Password/PasswordLoginDialog.h"
#include "Common/UI/Widget/Login/LoginButton.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::UI::Dialog;
using namespace Common::UI::Widget;
using Common::Manager::CommonNetworkManager;
using Common::Manager::DialogManager;
using Common::Model::AuthType;

class PasswordDialogs : public AppTest {
protected:
    void Fill(const QString& input, const QString& text)
    {
        // The tap gives the field the focus, and Ctrl+A selects what it holds, so the typed text
        // replaces an earlier entry instead of being added to it.
        Tap(input);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
};

TEST_F(PasswordDialogs, APasswordIsChangedOnlyWhenItMatchesAndIsAccepted)
{
    SignInAs("parent@example.com");
    Await(DialogManager::ForceDialog<ChangePasswordDialog>())->Init();
    Fill("New password", "abc");
    EXPECT_TRUE(Shows("Passwords do not match!"));
    EXPECT_FALSE(Find("Save Password")->isEnabled());

    Fill("Repeat password", "abc");
    Tap("Save Password");
    // "abc" passes the dialog's own check, as both fields agree, and is refused only when the
    // change is made. The dialog stays open for another try.
    ASSERT_TRUE(Sees("Error while updating passwords: WEAK_PASSWORD"));
    Tap("OK");

    Fill("New password", "cartwheel");
    Fill("Repeat password", "cartwheel");
    Key(Qt::Key_Return);
    ASSERT_TRUE(Sees("Password updated successfully!"));
    Tap("OK");
    // The dialog may take some time to close, so the test runs on until none is showing.
    EXPECT_TRUE(RunUntil([] { return !DialogManager::Instance()->AnyShowing(); }));
}

TEST_F(PasswordDialogs, AFailedSignInSaysWhyAndCanBeTriedAgain)
{
    SignInAs("parent@example.com");
    // Sets a known password while the user is still signed in, so it has to come before SignOut.
    Await(CommonNetworkManager::CommonInstance()->CurrentUser()->UpdatePassword("cartwheel"));
    CommonNetworkManager::CommonInstance()->SignOut();
    Advance(5);

    int successes = 0;
    Await(DialogManager::ForceDialog<PasswordLoginDialog>())->Init([&] { ++successes; });
    Fill("Password", "handstand");
    EXPECT_TRUE(Shows("Missing email!"));
    Fill("E-mail address", "parent@example.com");
    Tap("Sign In");
    ASSERT_TRUE(Sees("INVALID_PASSWORD"));
    // The callback runs on success alone. After the failure the address is still filled in, so
    // only the password is typed again.
    EXPECT_EQ(successes, 0);
    Tap("OK");

    Fill("Password", "cartwheel");
    Tap("Sign In");
    EXPECT_TRUE(RunUntil([] { return !DialogManager::Instance()->AnyShowing(); }));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(CommonNetworkManager::CommonInstance()->CurrentUser());
    // The password must not turn up in the log.
    EXPECT_FALSE(Logged("cartwheel"));
}

TEST_F(PasswordDialogs, AProviderButtonFollowsItsEntry)
{
    std::optional<AuthType> clicked;
    auto* signUp = Show<SignUpButton>("SignUpButtonView {}");
    // The provider's name is matched whatever its case: "APPLE" gives AuthType::apple.
    signUp->InitializeSignUp([&](AuthType type) { clicked = type; }, "APPLE");
    Tap("Sign up with Apple");
    EXPECT_EQ(clicked, AuthType::apple);

    auto* bare = Show<LoginButton>("LoginButtonView { config: AuthButtonConfig {} }");
    bare->Initialize({}, "Email");
    EXPECT_EQ(bare->text(), "???");
    bare->Initialize({}, "pigeon");
    EXPECT_FALSE(bare->isVisible());
    EXPECT_TRUE(Logged("Unhandled button type: pigeon"));
}

} // namespace
} // namespace Velmora::Testing
