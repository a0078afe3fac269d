#include "QEV/UI/Dialog/Settings/NewFamilyMemberDialog.h"

namespace Velmora::QEV::UI::Dialog {

void NewFamilyMemberDialog::Init(OnSubmitCallback onSubmitCallback)
{
    m_onSubmit = std::move(onSubmitCallback);
    m_kidChoice->Init();
}

void NewFamilyMemberDialog::OnSubmit()
{
    if (!IsShowingOrShown() || !Util::AccessUtils::CheckGrant(m_emailInput, m_kidChoice->PermissionsMap()))
        return;
    CloseDialog();
    if (m_onSubmit)
        m_onSubmit(m_emailInput, m_kidChoice->PermissionsMap());
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_NewFamilyMemberDialog.cpp"
