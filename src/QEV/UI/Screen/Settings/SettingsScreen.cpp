/*
 * Routes each settings button to its destination. Accounts, user management and notifications
 * slide in as settings pages, while help is queued as a dialog and the other buttons call a
 * manager or utility. The version text is the one piece of state, set on activation.
 */
#include "QEV/UI/Screen/Settings/SettingsScreen.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Device/System.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Settings/UserManagementPages.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Dialog;

void SettingsScreen::Activate(Common::App::AbstractAppState*)
{
    SettingsPage::AnnounceSettingsHeader();
    m_versionText = "V. " + Device::AppVersion();
}

void SettingsScreen::Btn_Accounts()
{
    SettingsPage::SlideIn<AccountsDialog>();
}

void SettingsScreen::Btn_UserManagement()
{
    SettingsPage::SlideIn<UserManagementDialog>();
}

void SettingsScreen::Btn_Notifications()
{
    SettingsPage::SlideIn<NotificationManagementDialog>();
}

void SettingsScreen::Btn_Help()
{
    Util::QevAnalyticUtils::LogDialogEvent("help_dialog", "settings_help_btn");
    // The queue may return no page, so Init is conditional. The button press has been logged by
    // then either way.
    if (auto* page = Common::Manager::DialogManager::QueueDialog<HelpDialog>())
        page->Init();
}

void SettingsScreen::Btn_Version()
{
    Manager::NetworkManager::Instance()->TryOpenQevReleaseNotes(true);
}

void SettingsScreen::Logout()
{
    Util::AccountUtils::SignOut();
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_SettingsScreen.cpp"
