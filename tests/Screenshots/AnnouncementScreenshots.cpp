/*
 * Opens the announcement and password dialogs, the inbox screen and the provider buttons, fills
 * them with sample content and takes a named screenshot of each. Dialogs are opened through Open,
 * which waits for DialogManager, and are then filled step by step before the picture is taken. The
 * provider buttons need no dialog and are laid out together on one sheet.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/Password/ChangePasswordDialog.h"
#include "Common/UI/Dialog/Password/PasswordLoginDialog.h"
#include "Common/UI/Widget/Login/LoginButton.h"
#include "Common/Util/Cache/TextureCache.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Announcement/FullScreenDialog.h"
#include "QEV/UI/Dialog/Announcement/SplashDialog.h"
#include "Screenshots/SheetTest.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::UI::Dialog;
using namespace Common::UI::Widget;
using namespace QEV::UI::Dialog;
using Common::Manager::DialogManager;

class Announcements : public AppTest {
protected:
    void SetUp() override { SignInAs("parent@example.com"); }

    // Waits until the dialog exists, so a test can call Init on the result straight away.
    template <class T>
    T* Open()
    {
        return Await(DialogManager::ForceDialog<T>());
    }
};

TEST_F(Announcements, Splash)
{
    auto* dialog = Open<SplashDialog>();
    // The first round passes no picture, to show the layout without one.
    dialog->Init({}, "Summer camp is open");
    dialog->AddInfoWidget("Five days of play", "Obstacle courses, games and a medal on Friday. Places go quickly.");
    dialog->AddButton("Tell Me More", {});
    Screenshot("dialog-splash");

    const auto kid = QEV::Manager::DataManager::SelectedKid();
    // Initialises the same open dialog a second time, now with the kid's avatar as its picture.
    // Info or buttons that Init left over from the first round would show up in the second
    // screenshot. The image is awaited first, so the dialog gets it complete.
    dialog->Init(Await(Common::Util::TextureCache::LoadFromCacheOrDownload(QUrl(kid->AvatarUrl))),
                 "Meet the new ranks");
    dialog->AddInfoWidget("What changes", "Every rank now has three levels.");
    dialog->AddInfoWidget("What stays", "Your kid keeps all progress.");
    dialog->AddButton("Later", {});
    dialog->AddButton("Show Me", {});
    Screenshot("dialog-splash-picture");
}

TEST_F(Announcements, FullScreen)
{
    auto* dialog = Open<FullScreenDialog>();
    dialog->Init("How ranks work");
    // The sample contains bold marks and bullet points, so the picture shows how the text box
    // renders them.
    dialog->AddTextBox("Kids move up by **coming to class**, each at their own pace.\n* Three levels in a rank\n* A "
                       "new shield for each rank",
                       true);
    dialog->AddInfoWidget("Missed a class?", "Nothing is lost. Progress waits until your kid is back.");
    // The two image entries differ in their last colour, which puts both variants in one picture.
    dialog->AddImageInfoWidget("Levels", "A few classes lead to the next one.", {}, {}, Qt::white,
                               QEV::Util::ColorUtil::VelmoraBlue);
    dialog->AddImageInfoWidget("Trophies", "Streaks and milestones fill the case.", {}, {}, Qt::white,
                               QEV::Util::ColorUtil::ChallengeBronze);
    Screenshot("dialog-full-screen");
}

TEST_F(Announcements, Inbox)
{
    // Waits for the switch to finish, as the picture would otherwise still show the previous
    // screen.
    Await(Common::Manager::AppStateManager::SwitchToState<QEV::AppState::InboxScreenState>());
    Screenshot("screen-inbox");
}

using Passwords = Announcements;

// Passwords is another name for the Announcements fixture, so these tests start signed in as well
// but are listed under their own suite.
TEST_F(Passwords, SignIn)
{
    Open<PasswordLoginDialog>()->Init();
    // The tap puts the focus in the field, which the typed text needs in order to land there.
    Tap("E-mail address");
    Type("parent@example.com");
    Screenshot("dialog-password-login");
}

TEST_F(Passwords, Change)
{
    Open<ChangePasswordDialog>()->Init();
    // Both fields get the same word, so the dialog is pictured with matching entries.
    for (const char* input : {"New password", "Repeat password"}) {
        Tap(input);
        Type("cartwheel");
    }
    Screenshot("dialog-password-change");
}

using ProviderButtons = SheetTest;

TEST_F(ProviderButtons, All)
{
    // The trailing space in each piece separates the repeated QML objects once they are joined.
    ShowSheet(QString("LoginButtonView {} ").repeated(3) + QString("SignUpButtonView {} ").repeated(3));
    const QStringList providers{"email", "google", "apple"};
    int index = 0;
    // The remainder starts the provider list again after the third button: indexes 0, 1 and 2 give
    // email, google and apple, and index 3 gives email again.
    for (LoginButton* button : FindAllOf<LoginButton>())
        button->Initialize({}, providers[index++ % providers.size()]);
    Screenshot("widgets-provider-buttons");
}

} // namespace
} // namespace Velmora::Testing
