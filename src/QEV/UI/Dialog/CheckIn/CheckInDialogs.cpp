#include "QEV/UI/Dialog/CheckIn/CheckInDialogs.h"

#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::UI::Dialog {

void ConfirmCheckInDialog::Init(AsyncAction confirmAction)
{
    m_confirmCallback = std::move(confirmAction);
    m_messageText = "Are you at your Velmora center and ready to begin class?";
}

void ConfirmCheckInDialog::OnConfirm()
{
    // Taken out, since the button can be tapped again while the dialog closes.
    if (const auto confirm = std::exchange(m_confirmCallback, {}))
        confirm();
    CloseDialog();
}

void CheckInNotAvailableDialog::Init(const QString& classTime)
{
    m_messageText
        = "Your class for " + classTime + " is not ready for Check in. Try again 15 minutes before class starts.";
}

void EnableLocationDialog::ShareLocation()
{
    const auto share = std::exchange(m_locationSharedCallback, {});
    CloseDialog();
    if (share)
        share();
}

void EnableLocationDialog::LocationSharingInfoLink()
{
    Manager::NetworkManager::Instance()->TryOpenTermsOfService();
}

void PermissionDeniedDialog::Init(const QString& permission)
{
    m_title = permission + " permissions denied";
    m_message = permission
                + " permissions have been denied and can no longer be set within Velmora Parent. You must go to your "
                  "settings to allow these permissions.";
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_CheckInDialogs.cpp"
