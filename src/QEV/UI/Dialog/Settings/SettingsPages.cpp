/*
 * Runs the pages that lie over the settings screen and take over its header while they are open.
 * Each page's Init calls Announce first, which puts its title and back action in the header and
 * starts listening for app state changes, and then fills the view from config values or the
 * account. Going back queues the settings header again and closes the page, while an app state
 * change closes it without touching the header. Both link pages keep their trimmed addresses from
 * Init, so their buttons only hand a stored address to one shared opener.
 */
#include "QEV/UI/Dialog/Settings/SettingsPages.h"

#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Links.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Widget/Settings/SettingEntry.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;
using Common::Manager::EventManager;
using Manager::DataManager;
using Manager::NetworkManager;

namespace {

void AnnounceHeader(const QString& title, std::function<void()> backAction, HeaderState layout)
{
    NavLayerUtils::QueueNewScreenEvent(title, Model::ScreenName::Settings, std::move(backAction), layout);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
}

QString ConfigText(const QString& key)
{
    return NetworkManager::Instance()->GetConfigValue(key).StringValue().trimmed();
}

} // namespace

void SettingsPage::AnnounceSettings()
{
    AnnounceHeader("Settings", {}, HeaderState::TitleWithBack);
}

void SettingsPage::Announce(const QString& title)
{
    // Btn_Back is virtual, so a page that overrides it gets its own way back from the header
    // button as well as from the back key.
    AnnounceHeader(title, Guarded(this, [this] { Btn_Back(); }), HeaderState::TitleNoProfile);
    EventManager::Instance()->AddListener(this, &SettingsPage::OnAppStateTransitionEvent);
}

void SettingsPage::Btn_Back()
{
    // Queues the settings title with an empty back action, which replaces the one that points at
    // this page.
    AnnounceSettings();
    CloseDialog(ClosesHidden());
}

// Passes true whatever ClosesHidden says, so the accounts page closes here even while another
// dialog hides it.
bool SettingsPage::OnAppStateTransitionEvent(const Common::Event::AppStateTransitionEvent&)
{
    // A push message can switch screens under the page.
    CloseDialog(true);
    return EventManager::ContinueProcessing;
}

void AccountsDialog::Init()
{
    Announce("Account & membership");
    m_manageMembershipUrl = ConfigText(Model::Config::ManageMembershipLink);
    // The text is already trimmed, so a config value of blanks alone also turns the button off.
    m_btnMembership = !m_manageMembershipUrl.isEmpty();
    const auto user = NetworkManager::Instance()->CurrentUser();
    // Tests for null rather than empty, so the fallback text stands in for a missing address but
    // not for an empty one.
    m_emailText = user && !user->Email().isNull() ? user->Email() : "No email found";
    m_ctnMembership = !DataManager::Instance()->IsGlofoxCenter;
}

namespace {

/// Opens the page outside the app, and says why when it cannot. The message goes in front of the settings page, which
/// comes back when it is closed.
void OpenPage(const QString& url, const QString& page)
{
    // Success shows nothing. Of the failures, a missing app has its own text and the rest share
    // the other one, for example "The Send Feedback link could not be opened."
    if (const Device::LinkOutcome outcome = Device::OpenLink(url); outcome != Device::LinkOutcome::Opened)
        Common::UI::Dialog::ErrorDialog::Force(
            outcome == Device::LinkOutcome::NoApp
                ? Format("Unable to open {0}. There is no app on this device that can open it.", page)
                : Format("The {0} link could not be opened.", page));
}

} // namespace

void AccountsDialog::Btn_ManageMembership()
{
    OpenPage(m_manageMembershipUrl, "Manage Membership");
}

void HelpDialog::Init()
{
    Announce("Help center");
    // Text that does not parse gives a default object instead of an error, and a link that is
    // absent becomes an empty string, which sets its button's state to false below.
    const auto urls
        = TryFromJsonText<Model::QEVHelpUrls>(ConfigText(Model::Config::QEVHelpUrls)).value_or(Model::QEVHelpUrls());
    m_supportTicketUrl = urls.supportTicketUrl.value_or("").trimmed();
    m_feedbackUrl = urls.feedbackUrl.value_or("").trimmed();
    m_btnSupportTicket->SetButtonState(!m_supportTicketUrl.isEmpty());
    m_btnFeedback->SetButtonState(!m_feedbackUrl.isEmpty());
}

void HelpDialog::Btn_SupportTicket()
{
    OpenPage(m_supportTicketUrl, "Submit a Ticket");
}

void HelpDialog::Btn_Feedback()
{
    OpenPage(m_feedbackUrl, "Send Feedback");
}

void NotificationManagementDialog::Init()
{
    Announce("Notifications");
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    const auto account = DataManager::Instance()->CurrentUserAccount();
    // The conditional yields a copy of the settings that lives as long as the loop. Without an
    // account it is an empty list, so no row is made.
    for (const Model::AccountSetting& setting : account ? account->Settings : std::vector<Model::AccountSetting>()) {
        if (setting.DefaultValue.IsBoolType()) {
            Instantiate<Widget::SettingEntry>(m_notifEntryPrefab, m_listContainer)->Init(setting);
        } else {
            // A setting that is not boolean gets no row, because the entries here are switches; it
            // is only logged.
            Log::Warning("notif setting title: " + setting.Title);
            Log::Warning("notif setting desc: " + setting.Description);
            Log::Warning("notif setting value: " + setting.DefaultValue.StringValue);
        }
    }
    m_fadeInScript->FadeInContent(true);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_SettingsPages.cpp"
