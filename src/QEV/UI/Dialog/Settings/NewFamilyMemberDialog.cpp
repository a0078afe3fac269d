/*
 * Checks the address and the chosen kids, closes the dialog and sends the grant afterwards. The
 * outcome goes to the entry that the submit callback returned or to the failure callback.
 */
#include "QEV/UI/Dialog/Settings/NewFamilyMemberDialog.h"

#include "Platform/Core/Liveness.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;

namespace {

// Takes its arguments by value, since it runs on after the dialog has closed. The entry may be
// destroyed during the wait, hence the QPointer.
Task<> SendGrant(QString email, FamilyAccessUtils::PermissionsMap chosen, QPointer<Widget::AccessFamilyEntry> entry,
                 NewFamilyMemberDialog::OnSubmitFailedCallback onFailed)
{
    const auto outcome = co_await FamilyAccessUtils::Grant(email, chosen);
    if (!outcome.granted && onFailed)
        onFailed(email);
    else if (!outcome.granteeUserId.trimmed().isEmpty() && IsAlive(entry))
        entry->OnGrantComplete(outcome.granteeUserId);
}

} // namespace

void NewFamilyMemberDialog::Init(OnSubmitCallback onSubmitCallback, OnSubmitFailedCallback onSubmitFailedCallback)
{
    m_onSubmit = std::move(onSubmitCallback);
    m_onSubmitFailed = std::move(onSubmitFailedCallback);
    m_hasKids = Widget::KidToggleEntry::AddInvitable(m_kidTogglePrefab, m_kidContainer, m_permissionsMap) > 0;
}

void NewFamilyMemberDialog::OnSubmit()
{
    if (!IsShowingOrShown() || !FamilyAccessUtils::CheckGrant(m_emailInput, m_permissionsMap))
        return;
    CloseDialog();
    // The submit callback runs before the request starts, so its entry can stand for the grant
    // meanwhile.
    SendGrant(m_emailInput, m_permissionsMap, m_onSubmit ? m_onSubmit(m_emailInput, m_permissionsMap) : nullptr,
              m_onSubmitFailed);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_NewFamilyMemberDialog.cpp"
