/*
 * Lists one row per adult and keeps it in step with grants and revokes that show before they are
 * confirmed. Rows in m_entries are found by email, and a revoked row is hidden and taken off that
 * list but not destroyed, so a refused revoke can bring it back. ShowGrant merges permissions into
 * a row and reports what was new, and UndoGrant later subtracts just that.
 */
#include "QEV/UI/Screen/Settings/AccessManagementScreen.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Liveness.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Settings/NewFamilyMemberDialog.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Util;
using Common::Model::PermissionRecord;

void AccessManagementScreen::Activate(Common::App::AbstractAppState*)
{
    NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::AccessManagement, {},
                                       HeaderState::TitleWithClose);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    m_loader->ForceLoading(false);
    Refresh();
}

Task<> AccessManagementScreen::Refresh()
{
    m_failed = false;
    m_loader->SetLoading(true);
    const auto records = co_await Manager::NetworkManager::Instance()->GetUsersWithKidAccess();
    m_loader->SetLoading(false);
    m_failed = !records;
    // On failure m_isEmpty keeps its former value, so the view should look at m_failed first.
    if (!records)
        co_return;
    m_isEmpty = records->empty();
    for (const PermissionRecord& record : *records)
        CreateEntry(record);
    m_fadeIn->FadeInContent(true);
}

void AccessManagementScreen::OnAddUserBtn()
{
    QevAnalyticUtils::LogDialogEvent("new_family_member_dialog", "add_user_btn");
    auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::NewFamilyMemberDialog>();
    if (!dialog)
        return;
    // Both callbacks share this map: the first stores what the grant really added, and the second
    // takes back that much and no more.
    const auto added = std::make_shared<PermissionsMap>();
    dialog->Init(
        [screen = QPointer(this), added](const QString& email, const PermissionsMap& granted) -> Entry* {
            if (!IsAlive(screen))
                return nullptr;
            *added = screen->ShowGrant(email, granted);
            return screen->FindEntry(email);
        },
        Guarded(this, [this, added](const QString& email) { UndoGrant(email, *added); }));
}

auto AccessManagementScreen::CreateEntry(const PermissionRecord& record) -> Entry*
{
    auto* entry = Instantiate<Entry>(m_familyMemberPrefab, m_familyContainer);
    entry->Init(record);
    // Both connections capture the same row, which is why SetListed hides it instead of deleting
    // it: a refusal may still arrive for it.
    connect(entry, &Entry::revoked, this, [this, entry] { SetListed(entry, false); });
    connect(entry, &Entry::revokeRefused, this, [this, entry] { RestoreEntry(entry); });
    SetListed(entry, true);
    return entry;
}

auto AccessManagementScreen::FindEntry(const QString& email) const -> Entry*
{
    const auto entry = std::ranges::find(m_entries, email, &Entry::Email);
    return entry == m_entries.end() ? nullptr : *entry;
}

void AccessManagementScreen::SetListed(Entry* entry, bool listed)
{
    entry->setVisible(listed);
    // Removing before appending keeps a row from being listed twice. A row listed again moves to
    // the end.
    m_entries.removeAll(entry);
    if (listed)
        m_entries << entry;
    m_isEmpty = m_entries.isEmpty();
}

void AccessManagementScreen::RestoreEntry(Entry* entry)
{
    // A grant may have listed the adult again while the revoke was under way.
    if (Entry* newer = FindEntry(entry->Email())) {
        // The old row stays hidden. Its permissions are merged into the newer one, which is then
        // handed the user id that the old row held.
        ShowGrant(entry->Email(), entry->PermissionRecord().Permissions);
        newer->OnGrantComplete(entry->PermissionRecord().UserId);
    } else {
        SetListed(entry, true);
    }
}

auto AccessManagementScreen::ShowGrant(const QString& email, const PermissionsMap& granted) -> PermissionsMap
{
    Entry* entry = FindEntry(email);
    if (!entry) {
        // A row made here has no user id yet, which is how UndoGrant recognises an adult who was
        // not listed before.
        m_fadeIn->FadeInItem(CreateEntry({{}, email, granted}), 0);
        return granted;
    }
    PermissionRecord record = entry->PermissionRecord();
    // If the adult has A and the grant holds A and B, `added` is B alone, so undoing the grant
    // leaves A in place.
    const PermissionsMap added = FamilyAccessUtils::Merge(record.Permissions, granted);
    entry->Init(record);
    return added;
}

void AccessManagementScreen::UndoGrant(const QString& email, const PermissionsMap& added)
{
    Entry* entry = FindEntry(email);
    if (!entry)
        return;
    PermissionRecord record = entry->PermissionRecord();
    FamilyAccessUtils::Subtract(record.Permissions, added);
    entry->Init(record);
    // A row with a user id stays listed even when no permissions are left.
    if (record.Permissions.IsEmpty() && record.UserId.isEmpty())
        SetListed(entry, false);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_AccessManagementScreen.cpp"
