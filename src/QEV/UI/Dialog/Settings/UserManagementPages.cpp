#include "QEV/UI/Dialog/Settings/UserManagementPages.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Common/Util/ValidationUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;
using Common::Manager::DialogManager;
using Common::Util::TransformExtensions::DestroyAllChildren;

namespace {

constexpr char Title[] = "User Management";

/// Not from a page that the parent has left meanwhile.
void ReturnToList(const SettingsPage* from)
{
    if (DialogManager::Instance()->IsQueued(from))
        DialogManager::SlideInAndInit<UserManagementDialog>();
}

} // namespace

void UserManagementDialog::Init()
{
    Announce(Title);
    Refresh();
}

Task<> UserManagementDialog::Refresh()
{
    m_loadFailed = false;
    m_loading = true;
    const auto records = co_await Manager::NetworkManager::Instance()->GetUsersWithKidAccess();
    DestroyAllChildren(m_listContainer);
    for (const auto& record : records.value_or(std::vector<Common::Model::PermissionRecord>())) {
        auto* entry = Instantiate<Widget::UserEntry>(m_userEntryPrefab, m_listContainer);
        entry->Init(record);
        connect(entry, &Widget::UserEntry::selected, this,
                [record] { DialogManager::SlideInAndInit<UserManagementDetailDialog>(record); });
    }
    m_loading = false;
    m_loadFailed = !records;
    m_fadeInScript->FadeInContent(true);
}

void UserManagementDialog::Btn_AddUser()
{
    DialogManager::SlideInAndInit<UserManagementNewUserDialog>();
}

void UserManagementDetailDialog::Init(Common::Model::PermissionRecord permissionRecord)
{
    Announce(Title);
    m_permsRecord = std::move(permissionRecord);
    m_txtEmail = m_permsRecord.UserEmail;
    DestroyAllChildren(m_listContainer);
    for (const auto& line : AccessUtils::KidLinesOf(m_permsRecord))
        Instantiate<Widget::KidToggleEntry>(m_kidEntryPrefab, m_listContainer)->Init(line.name, true);
}

Task<> UserManagementDetailDialog::OnRevoke()
{
    if (m_loading)
        co_return;
    m_loading = true;
    co_await AccessUtils::Revoke(m_permsRecord);
    m_loading = false;
    ReturnToList(this);
}

void UserManagementDetailDialog::Btn_Back()
{
    ReturnToList(this);
}

void UserManagementNewUserDialog::Init()
{
    Announce(Title);
    m_kidChoice->Init();
}

void UserManagementNewUserDialog::CheckSubmtRequirements()
{
    m_isKidSelected = m_kidChoice && !m_kidChoice->PermissionsMap().IsEmpty();
    m_isEmailEntered = Common::Util::ValidationUtils::IsValidEmail(m_emailInput);
}

Task<> UserManagementNewUserDialog::OnSubmit()
{
    if (!m_isEmailEntered)
        Log::Warning("Invalid Email");
    if (m_loading || !AccessUtils::CheckGrant(m_emailInput, m_kidChoice->PermissionsMap()))
        co_return;
    m_loading = true;
    const auto granteeId = co_await AccessUtils::Grant(m_emailInput, m_kidChoice->PermissionsMap());
    m_loading = false;
    if (granteeId)
        ReturnToList(this);
}

void UserManagementNewUserDialog::Btn_Back()
{
    ReturnToList(this);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_UserManagementPages.cpp"
