/*
 * Fills the entries that show who has access to which kids, and collects the kids for a new grant.
 * The adult entries keep a copy of their permission record, from which their texts are made and
 * with which access is revoked. For a grant, KidChoice makes a check box per eligible kid, and
 * each box asks Choose before it changes, so the boxes and the permissions map stay in step.
 */
#include "QEV/UI/Widget/Settings/AccessWidgets.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/AppPermissionUtils.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;
using Common::Model::AppPermission;
using Common::Util::TransformExtensions::DestroyAllChildren;

void KidAccessTextItem::SetText(const QString& kidName, const std::vector<AppPermission>& permissions)
{
    m_txtKidName = kidName;
    m_txtPermissions = AccessUtils::AccessText(permissions);
}

void AccessFamilyEntry::Init(Common::Model::PermissionRecord permissionRecord)
{
    m_permsRecord = std::move(permissionRecord);
    m_emailText = Email();
    // A record without a user id cannot be revoked yet. OnGrantComplete supplies the id and turns
    // the button on.
    m_revokeButtonInteractable = !m_permsRecord.UserId.isEmpty();
    // Init may run again on the same entry, so the lines of the former record go first.
    DestroyAllChildren(m_kidInfoContainer);
    for (const auto& [name, permissions] : AccessUtils::KidLinesOf(m_permsRecord))
        Instantiate<KidAccessTextItem>(m_kidInfoPrefab, m_kidInfoContainer)->SetText(name, permissions);
}

void AccessFamilyEntry::OnGrantComplete(const QString& id)
{
    m_permsRecord.UserId = id;
    m_revokeButtonInteractable = true;
}

Task<> AccessFamilyEntry::OnRevoke()
{
    // Hidden before the wait, so the entry is gone from view while the request runs. Success
    // destroys it, and failure shows it again.
    Hide();
    if (co_await AccessUtils::Revoke(m_permsRecord))
        Destroy(this);
    else
        setVisible(true);
}

void UserEntry::Init(Common::Model::PermissionRecord permissionRecord)
{
    m_permsRecord = std::move(permissionRecord);
    m_txtEmail = m_permsRecord.UserEmail;
    const auto lines = AccessUtils::KidLinesOf(m_permsRecord);
    // The single text is made from the last kid line, or from an empty list of permissions when
    // there are no lines.
    m_txtAccess = AccessUtils::AccessText(lines.isEmpty() ? std::vector<AppPermission>() : lines.last().permissions);
}

void KidToggleEntry::Init(const QString& name, bool isSelected)
{
    m_txtName = name;
    m_isOn = isSelected;
}

void KidToggleEntry::OnTapped()
{
    // The box changes only after the callback has agreed, so a refusal leaves it as it was.
    if (m_onToggle && m_onToggle(!m_isOn))
        m_isOn = !m_isOn;
}

void KidChoice::Init()
{
    // Emptied together with the boxes, since the new ones all start unchecked.
    m_permissionsMap = {};
    DestroyAllChildren(m_kidContainer);
    for (const auto& kid : Manager::DataManager::Instance()->AccountKidsOrEmpty()) {
        if (!AppPermissionUtils::UserHasInvitePermissionForKid(kid->Id))
            continue;
        auto* toggle = Instantiate<KidToggleEntry>(m_kidTogglePrefab, m_kidContainer);
        toggle->Init(kid->FullName(), false);
        // The id is captured by value because the callback outlives the loop.
        toggle->AddToggleCallback([this, id = kid->Id](bool chosen) { return Choose(id, chosen); });
    }
    m_hasKids = !m_kidContainer->childItems().isEmpty();
    emit choiceChanged();
}

bool KidChoice::Choose(const QString& kidId, bool chosen)
{
    constexpr int MostKidsPerGrant = 10;
    // Checked before adding: with nine chosen a tenth is accepted, and with ten the next is
    // refused. Taking a kid off is not limited.
    if (chosen && m_permissionsMap.Size() >= MostKidsPerGrant) {
        Common::UI::Dialog::ErrorDialog::Force(
            "Unable to grant access for more than 10 children at a time. Please "
            "complete this operation and perform additional assignments separately.");
        return false;
    }
    if (chosen)
        m_permissionsMap.Set(kidId, {AppPermission::View, AppPermission::SubmitAssessment, AppPermission::RateClass});
    else
        m_permissionsMap.Remove(kidId);
    // Emitted after the map has changed, so that listeners read the new choice. A refusal emits
    // nothing.
    emit choiceChanged();
    return true;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AccessWidgets.cpp"
