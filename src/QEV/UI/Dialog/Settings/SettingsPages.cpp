#include "QEV/UI/Dialog/Settings/SettingsPages.h"

#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Links.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Widget/Family/SettingEntry.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;
using Common::Manager::EventManager;
using Manager::DataManager;
using Manager::NetworkManager;

namespace {

void Announce(const QString& title, std::function<void()> backAction, HeaderState layout)
{
    NavLayerUtils::QueueNewScreenEvent(title, Model::ScreenName::Settings, std::move(backAction), layout);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
}

QString ConfigText(const QString& key)
{
    return NetworkManager::Instance()->GetConfigValue(key).StringValue().trimmed();
}

} // namespace

void SettingsPage::AnnounceSettingsHeader()
{
    Announce("Settings", {}, HeaderState::TitleWithBack);
}

void SettingsPage::OnCreated()
{
    EventManager::Instance()->AddListener(this, &SettingsPage::OnAppStateTransition);
}

void SettingsPage::AnnounceHeader(const QString& title)
{
    m_left = false;
    Announce(title, Guarded(this, [this] { OnBackPressed(); }), HeaderState::TitleNoProfile);
}

void SettingsPage::CloseDialog()
{
    m_left = true;
    AnnounceSettingsHeader();
    QevAbstractDialog::CloseDialog(true);
}

bool SettingsPage::OnAppStateTransition(const Common::Event::AppStateTransitionEvent&)
{
    // A link can lead away from settings, and the page must not cover the next screen.
    m_left = true;
    QevAbstractDialog::CloseDialog(true);
    return EventManager::ContinueProcessing;
}

void AccountsDialog::Init()
{
    AnnounceHeader("Account & membership");
    m_manageMembershipUrl = ConfigText(Model::Config::ManageMembershipLink);
    const auto user = NetworkManager::Instance()->CurrentUser();
    m_emailText = user && !user->Email().isNull() ? user->Email() : QString("No email found");
    m_membershipShown = !DataManager::Instance()->IsGlofoxCenter;
}

void AccountsDialog::Btn_ManageMembership()
{
    Device::OpenUrl(manageMembershipUrl());
}

void HelpDialog::Init()
{
    AnnounceHeader("Help center");
    const auto urls
        = TryFromJsonText<Model::QEVHelpUrls>(ConfigText(Model::Config::QEVHelpUrls)).value_or(Model::QEVHelpUrls());
    m_supportTicketUrl = urls.supportTicketUrl.value_or(QString()).trimmed();
    m_feedbackUrl = urls.feedbackUrl.value_or(QString()).trimmed();
    m_btnSupportTicket->SetButtonState(!m_supportTicketUrl.isEmpty());
    m_btnFeedback->SetButtonState(!m_feedbackUrl.isEmpty());
}

void HelpDialog::Btn_SupportTicket()
{
    Device::OpenUrl(m_supportTicketUrl);
}

void HelpDialog::Btn_Feedback()
{
    Device::OpenUrl(m_feedbackUrl);
}

void NotificationManagementDialog::Init()
{
    AnnounceHeader("Notifications");
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    const auto account = DataManager::Instance()->CurrentUserAccount();
    if (!account)
        return;
    for (const Model::AccountSetting& setting : account->Settings) {
        if (setting.DefaultValue.IsBoolType()) {
            Instantiate<Widget::SettingEntry>(m_notifEntryPrefab, m_listContainer)->Init(setting);
            m_isEmpty = false;
        } else {
            Log::Warning("notif setting title: " + setting.Title);
            Log::Warning("notif setting desc: " + setting.Description);
            Log::Warning("notif setting value: " + setting.DefaultValue.StringValue);
        }
    }
    m_fadeInScript->FadeInContent(true);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_SettingsPages.cpp"
