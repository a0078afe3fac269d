/*
 * Shows one account setting as a switch and sends each flip to the gateway. Btn_ToggleOn moves the
 * switch and locks it, SendUpdate changes the local setting and waits for the reply, and its
 * callback then shows the value that holds and unlocks the switch.
 */
#include "QEV/UI/Widget/Family/SettingEntry.h"

#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;

namespace {

/// Outlasts the row. `onDone` gets the value that holds in the end.
Task<> SendUpdate(QString internalId, bool isOn, std::function<void(bool)> onDone)
{
    // Looked up before the wait, for the rollback after it.
    const auto setting = AccountUtils::GetAccountSettingByInternalId(internalId);
    // A failure here is only logged; the request still goes out.
    if (!AccountUtils::UpdateAccountSettingBool(internalId, isOn))
        Log::Error("Unable to update account settings locally");

    const Value variables{{"input", {{"internalSettingId", internalId}, {"booleanValue", isOn}}}};
    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::AccountResponse>(
        GraphQlQueries::SubmitAccountSettings, variables);
    if (reply && !reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(","));
    // No reply at all counts as not saved.
    const bool saved = reply && reply->Succeeded();
    if (!saved && setting)
        setting->DefaultValue.BooleanValue = !isOn;
    onDone(saved ? isOn : !isOn);
}

} // namespace

void SettingEntry::Init(const Model::AccountSetting& notificationData)
{
    m_internalID = notificationData.InternalId;
    m_txtTitle = notificationData.Title;
    m_txtDescription = notificationData.Description;
    m_settingToggle->SetToggleAppearance(notificationData.DefaultValue.BoolValue());
}

void SettingEntry::Btn_ToggleOn(bool isOn)
{
    // One request at a time, so that the rollback of one flip cannot overwrite a later one.
    if (m_isProcessing)
        return;
    m_settingToggle->SetToggleAppearance(isOn);
    SetProcessing(true);
    SendUpdate(m_internalID, isOn, Guarded(this, [this](bool value) {
                   m_settingToggle->SetToggleAppearance(value);
                   SetProcessing(false);
               }));
}

void SettingEntry::SetProcessing(bool processing)
{
    m_isProcessing = processing;
    m_settingToggle->SetInteractable(!processing);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SettingEntry.cpp"
