/*
 * Fills the rows for adults with access to kids, and the kid toggles used to choose permissions.
 * An adult's entry keeps its own copy of the permission record, from which it builds its kid lines
 * and later sends a revoke. The toggles hold no choice of their own beyond their look: each change
 * goes through ChooseKid into the caller's map.
 */
#include "QEV/UI/Widget/Family/FamilyRows.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/AppPermissionUtils.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;

namespace {

// The record is taken by value, so the coroutine does not depend on the entry's copy while it
// waits. Only a refusal is reported back.
Task<> SendRevoke(Common::Model::PermissionRecord record, std::function<void()> onRefused)
{
    const bool revoked = co_await FamilyAccessUtils::Revoke(record);
    if (!revoked)
        onRefused();
}

} // namespace

void KidAccessTextItem::SetText(const QString& kidName, const FamilyAccessUtils::Permissions& permissions)
{
    m_txtKidName = kidName;
    m_txtPermissions = FamilyAccessUtils::AccessText(permissions);
}

void AdultEntry::Init(const Common::Model::PermissionRecord& permissionRecord)
{
    m_permsRecord = permissionRecord;
    m_emailText = Email();
    m_hasUserId = !m_permsRecord.UserId.isEmpty();
    // A repeated Init would otherwise add its lines below the old ones.
    Common::Util::TransformExtensions::DestroyAllChildren(m_kidInfoContainer);
    for (const auto& [kidId, permissions] : m_permsRecord.Permissions) {
        // An id for which no kid is found gets no line.
        if (const auto kid = FamilyAccessUtils::FindKid(kidId))
            Instantiate<KidAccessTextItem>(m_kidInfoPrefab, m_kidInfoContainer)->SetText(kid->FullName(), permissions);
    }
}

void AccessFamilyEntry::OnGrantComplete(const QString& id)
{
    m_permsRecord.UserId = id;
    m_hasUserId = true;
}

void AccessFamilyEntry::OnRevoke()
{
    // Hiding and `revoked` come before the request, so `revoked` does not mean that the gateway
    // agreed. After a refusal the entry only emits `revokeRefused`; it does not show itself again.
    Hide();
    emit revoked();
    SendRevoke(m_permsRecord, Guarded(this, [this] { emit revokeRefused(); }));
}

void KidToggleEntry::Init(const QString& name, bool isSelected)
{
    SetText(name);
    SetIsOn(isSelected);
}

int KidToggleEntry::AddInvitable(QQmlComponent* prefab, QQuickItem* container,
                                 FamilyAccessUtils::PermissionsMap& chosen, const std::function<void()>& onChanged)
{
    // Emptied together with the old toggles, because the new ones all start off.
    chosen = {};
    Common::Util::TransformExtensions::DestroyAllChildren(container);
    int count = 0;
    for (const auto& kid : Manager::DataManager::Instance()->AccountKids().value_or(Manager::DataManager::KidList())) {
        if (!AppPermissionUtils::UserHasInvitePermissionForKid(kid->Id))
            continue;
        auto* toggle = Instantiate<KidToggleEntry>(prefab, container);
        toggle->Init(kid->FullName(), false);
        toggle->AddToggleCallback([toggle, &chosen, onChanged, kidId = kid->Id](bool isOn) {
            // A choice that ChooseKid turns down flips the toggle back off and does not reach
            // `onChanged`.
            if (!FamilyAccessUtils::ChooseKid(chosen, kidId, isOn))
                toggle->SetIsOn(false);
            else if (onChanged)
                onChanged();
        });
        ++count;
    }
    return count;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FamilyRows.cpp"
