/*
 * Shows one account setting as a switch and saves its flips. A flip moves the look, locks the
 * switch and waits for SaveSetting, which writes the local copy first and then asks the gateway; a
 * refusal undoes both.
 */
#include "QEV/UI/Widget/Settings/SettingEntry.h"

#include "Platform/Core/Log.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;

namespace {

/// No member, so that it finishes when the page is closed.
Task<bool> SaveSetting(QString internalId, bool value)
{
    const auto setting = AccountUtils::GetAccountSettingByInternalId(internalId);
    if (!AccountUtils::UpdateAccountSettingBool(internalId, value))
        Log::Error("Unable to update account settings locally");

    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::AccountResponse>(
        GraphQlQueries::SubmitAccountSettings, ToValue(Model::AccountSettingRequest{{internalId, value}}));
    if (reply && reply->Errors.isEmpty())
        co_return true;
    // Without a reply there are no errors to read, but the save still counts as failed.
    if (reply)
        Log::Error(reply->Errors.join(','));
    // The local copy already holds the new value, so a refused flip to true is put back to false
    // here.
    if (setting)
        setting->DefaultValue.BooleanValue = !value;
    co_return false;
}

} // namespace

void SettingEntry::Init(const Model::AccountSetting& notificationData)
{
    m_internalID = notificationData.InternalId;
    m_txtTitle = notificationData.Title;
    m_txtDescription = notificationData.Description;
    m_settingToggle->SetToggleAppearance(notificationData.DefaultValue.BoolValue());
}

Task<> SettingEntry::Btn_ToggleOn(bool isOn)
{
    // A second flip during a save is dropped, so two saves of this row never overlap.
    if (std::exchange(m_isProcessing, true))
        co_return;
    m_settingToggle->SetToggleAppearance(isOn);
    m_settingToggle->SetInteractable(false);
    // Moving only the look emits no `valueChanged`, so taking the flip back does not start another
    // save.
    if (!co_await SaveSetting(m_internalID, isOn))
        m_settingToggle->SetToggleAppearance(!isOn);
    m_settingToggle->SetInteractable(true);
    m_isProcessing = false;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SettingEntry.cpp"
