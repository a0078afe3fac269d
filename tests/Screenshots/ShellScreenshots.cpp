/*
 * Takes pictures of the parts that frame the app: the menu, the release notes, a toast and the
 * shared dialogs. The dialogs are queued by hand with sample texts, so none of the conditions that
 * would normally raise them has to be brought about. One after another they are shot and sent
 * Back.
 */
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Dialog/ExitAppDialog.h"
#include "Common/UI/Dialog/FirebaseInitializationErrorDialog.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Common/UI/Dialog/NetworkCommDialog.h"
#include "Common/UI/Dialog/NotificationDialog.h"
#include "Common/UI/Dialog/OkCancelDialog.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace Common::UI::Dialog;
using ShellScreenshots = AppTest;

TEST_F(ShellScreenshots, Menu)
{
    SignInAs("developer@example.com");
    Tap("Menu");
    Screenshot("shell-menu");
    Tap("Release Notes");
    Screenshot("shell-release-notes");
}

TEST_F(ShellScreenshots, Dialogs)
{
    SignInAs("nokids@example.com");
    Tap("Menu");
    GlassPaneManager::Instance()->QueueToast("Your photo was saved.", GlassPaneManager::ToastLength::Normal);
    Screenshot("shell-menu-without-kids");
    // Clears the toast away, so that it does not linger in the dialog pictures that follow.
    GlassPaneManager::Instance()->ClearToastQueue();

    // Leaves the app ready for the next dialog: after the picture it goes back and lets a second
    // pass, so that the closing one is out of the way before another is queued.
    const auto shoot = [this](const QString& name) {
        Screenshot(name);
        Back();
        Advance(1);
    };
    ErrorDialog::Queue("We could not reach the center. Please check your connection and try again.");
    shoot("shell-error");
    DialogManager::QueueDialog<NotificationDialog>()->Init("Classes pause next Monday for the holiday.");
    shoot("shell-notification");
    DialogManager::QueueDialog<OkCancelDialog>()->Init("Change your password?",
                                                       "You will stay signed in on this device.");
    shoot("shell-ok-cancel");
    DialogManager::QueueDialog<GetHelpDialog>()->Init(
        {.title = "No code yet?",
         .instructions = "Look in your spam folder, or ask for a new code.",
         .helpPrompt = "Still stuck?"});
    shoot("shell-help");
    DialogManager::QueueDialog<NetworkCommDialog>()->Init("Logging In...");
    shoot("shell-busy");
    DialogManager::QueueDialog<ExitAppDialog>();
    shoot("shell-exit");
    DialogManager::QueueDialog<FirebaseInitializationErrorDialog>();
    shoot("shell-start-error");
}

} // namespace
} // namespace Velmora::Testing
