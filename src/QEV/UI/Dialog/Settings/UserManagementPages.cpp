/*
 * Shows which other adults can reach the account's kids and lets the user add or revoke that
 * access. The list page fetches the records and makes a row for each; selecting one slides in the
 * detail page with that record, and the add button slides in the invite page. Both sub pages lead
 * back by sliding in the list page, so they share no state with it. Loading flags keep a second
 * request from starting while one is awaited.
 */
#include "QEV/UI/Dialog/Settings/UserManagementPages.h"

#include "Common/Util/TransformExtensions.h"
#include "Common/Util/ValidationUtils.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Widget/Family/FamilyRows.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;
using Widget::KidToggleEntry;

namespace {

constexpr char Title[] = "User Management";

} // namespace

void UserManagementDialog::Init()
{
    AnnounceHeader(Title);
    Refresh();
}

Task<> UserManagementDialog::Refresh()
{
    // A second call during the await would clear the list and then add its rows on top of the
    // first call's.
    if (loading())
        co_return;
    m_loading = true;
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    const auto records = co_await Manager::NetworkManager::Instance()->GetUsersWithKidAccess();
    // A failed fetch and an empty list are told apart: no result sets failed alone, and a result
    // with no records sets isEmpty alone.
    m_failed = !records;
    m_isEmpty = records && records->empty();
    m_loading = false;
    if (!records)
        co_return;
    for (const auto& record : *records) {
        auto* entry = Instantiate<Widget::UserEntry>(m_userEntryPrefab, m_listContainer);
        entry->Init(record);
        // The record is captured by value, since the fetched list is gone once this coroutine
        // ends.
        connect(entry, &Widget::UserEntry::selected, this, [record] { SlideIn<UserManagementDetailDialog>(record); });
    }
    m_fadeInScript->FadeInContent(true);
}

void UserManagementDialog::Btn_AddUser()
{
    SlideIn<UserManagementNewUserDialog>();
}

void UserManagementSubPage::Btn_Back()
{
    // The exchange sets the flag and returns its old value, so further back presses do not slide
    // in the list again.
    if (!std::exchange(m_left, true))
        SlideIn<UserManagementDialog>();
}

void UserManagementDetailDialog::Init(const Common::Model::PermissionRecord& permissionRecord)
{
    AnnounceHeader(Title);
    m_permsRecord = permissionRecord;
    m_txtEmail = m_permsRecord.UserEmail;
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    // An id with no matching kid gets no row, but it stays in m_permsRecord and so is still part
    // of what OnRevoke passes on.
    for (const QString& kidId : m_permsRecord.Permissions.Keys()) {
        if (const auto kid = FamilyAccessUtils::FindKid(kidId))
            Instantiate<KidToggleEntry>(m_kidEntryPrefab, m_listContainer)->Init(kid->FullName(), true);
    }
}

Task<> UserManagementDetailDialog::OnRevoke()
{
    if (loading())
        co_return;
    m_loading = true;
    co_await FamilyAccessUtils::Revoke(m_permsRecord);
    m_loading = false;
    Btn_Back();
}

void UserManagementNewUserDialog::Init()
{
    AnnounceHeader(Title);
    m_hasKids = KidToggleEntry::AddInvitable(m_kidEntryPrefab, m_listContainer, m_permissionsMap,
                                             [this] { CheckSubmtRequirements(); })
                > 0;
    // Sets the first state of the submit flag, before a toggle has had reason to run the callback.
    CheckSubmtRequirements();
}

void UserManagementNewUserDialog::CheckSubmtRequirements()
{
    m_canSubmit = !m_permissionsMap.IsEmpty() && Common::Util::ValidationUtils::IsValidEmail(m_emailInput);
}

Task<> UserManagementNewUserDialog::OnSubmit()
{
    if (loading() || !FamilyAccessUtils::CheckGrant(m_emailInput, m_permissionsMap))
        co_return;
    m_loading = true;
    const auto outcome = co_await FamilyAccessUtils::Grant(m_emailInput, m_permissionsMap);
    m_loading = false;
    // On an error the page stays open with the address and the chosen kids, so the user can submit
    // again.
    if (!outcome.hasError)
        Btn_Back();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_UserManagementPages.cpp"
