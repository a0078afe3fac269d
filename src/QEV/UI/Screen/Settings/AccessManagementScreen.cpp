#include "QEV/UI/Screen/Settings/AccessManagementScreen.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Settings/NewFamilyMemberDialog.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Util;
using AccessUtils::KidPermissions;
using Common::Model::PermissionRecord;
using Widget::AccessFamilyEntry;

namespace {

/// Adds to the record what it lacks, and gives just that.
KidPermissions Merge(PermissionRecord& record, const KidPermissions& granted)
{
    KidPermissions added;
    for (auto [kidId, permissions] : granted) {
        auto held = record.Permissions[kidId];
        std::erase_if(permissions, [&](auto permission) { return std::ranges::count(held, permission) > 0; });
        held.insert(held.end(), permissions.begin(), permissions.end());
        record.Permissions.Set(kidId, held);
        if (!permissions.empty())
            added.Set(kidId, permissions);
    }
    return added;
}

PermissionRecord Without(PermissionRecord record, const KidPermissions& added)
{
    for (const auto& [kidId, permissions] : added) {
        auto held = record.Permissions[kidId];
        std::erase_if(held, [&](auto permission) { return std::ranges::count(permissions, permission) > 0; });
        if (held.empty())
            record.Permissions.Remove(kidId);
        else
            record.Permissions.Set(kidId, held);
    }
    return record;
}

} // namespace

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
    m_loadFailed = false;
    m_loading = true;
    m_loader->SetLoading(true);
    const auto records = co_await Manager::NetworkManager::Instance()->GetUsersWithKidAccess();
    Common::Util::TransformExtensions::DestroyAllChildren(m_familyContainer);
    for (const PermissionRecord& record : records.value_or(std::vector<PermissionRecord>()))
        CreateEntry(record);
    m_loadFailed = !records;
    m_loading = false;
    m_loader->SetLoading(false);
    m_fadeIn->FadeInContent(true);
}

AccessFamilyEntry* AccessManagementScreen::CreateEntry(const PermissionRecord& record)
{
    auto* entry = Instantiate<AccessFamilyEntry>(m_familyMemberPrefab, m_familyContainer);
    entry->Init(record);
    return entry;
}

AccessFamilyEntry* AccessManagementScreen::FindEntry(const QString& email) const
{
    for (AccessFamilyEntry* entry : ChildItemsOf<AccessFamilyEntry>(m_familyContainer)) {
        if (entry->isVisible() && entry->Email() == email)
            return entry;
    }
    return nullptr;
}

void AccessManagementScreen::OnAddUserBtn()
{
    QevAnalyticUtils::LogDialogEvent("new_family_member_dialog", "add_user_btn");
    auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::NewFamilyMemberDialog>();
    if (!dialog)
        return;
    dialog->Init([screen = QPointer(this)](const QString& email, const KidPermissions& permissions) {
        if (IsAlive(screen))
            screen->Grant(email, permissions);
        else
            AccessUtils::Grant(email, permissions);
    });
}

Task<> AccessManagementScreen::Grant(QString email, KidPermissions permissions)
{
    QPointer entry = FindEntry(email);
    if (!entry) {
        entry = CreateEntry({.UserEmail = email});
        m_fadeIn->FadeInItem(entry, 0);
    }
    PermissionRecord record = entry->PermissionRecord();
    const KidPermissions added = Merge(record, permissions);
    entry->Init(record);

    const auto granteeId = co_await AccessUtils::Grant(email, permissions);
    if (!IsAlive(entry))
        co_return;
    if (granteeId) {
        if (!granteeId->isEmpty())
            entry->OnGrantComplete(*granteeId);
        co_return;
    }
    entry->Init(Without(entry->PermissionRecord(), added));
    if (entry->PermissionRecord().UserId.isEmpty() && entry->PermissionRecord().Permissions.IsEmpty())
        Destroy(entry);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_AccessManagementScreen.cpp"
