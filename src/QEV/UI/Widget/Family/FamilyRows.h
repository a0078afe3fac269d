#pragma once

#include "Common/UI/Widget/Basic/LabeledControls.h"
#include "QEV/Util/FamilyAccessUtils.h"

namespace Velmora::QEV::UI::Widget {

/// One kid, and what an adult may do for that kid.
class KidAccessTextItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtKidName)
    VIEW_STATE(QString, txtPermissions)

public:
    using Component::Component;

    void SetText(const QString& kidName, const Util::FamilyAccessUtils::Permissions& permissions);
};

/// An adult with a line for each of the account's kids that they have access to.
class AdultEntry : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_PART(QQmlComponent*, kidInfoPrefab)
    TEMPLATE_PART(QQuickItem*, kidInfoContainer)
    VIEW_STATE(QString, emailText)
    /// False for an adult whose invitation is not confirmed yet.
    VIEW_STATE(bool, hasUserId)

public:
    using Component::Component;

    void Init(const Common::Model::PermissionRecord& permissionRecord);
    QString Email() const { return m_permsRecord.UserEmail; }
    const Common::Model::PermissionRecord& PermissionRecord() const { return m_permsRecord; }

protected:
    Common::Model::PermissionRecord m_permsRecord;
};

/// An adult on the family access screen. A revoke hides the entry at once.
class AccessFamilyEntry : public AdultEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    using AdultEntry::AdultEntry;

    void OnGrantComplete(const QString& id);
    Q_INVOKABLE void OnRevoke();
    void Hide() { setVisible(false); }

signals:
    void revoked();
    void revokeRefused();
};

/// An adult on the user management page.
class UserEntry : public AdultEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    using AdultEntry::AdultEntry;

    Q_INVOKABLE void Btn_Selected() { emit selected(); }

signals:
    void selected();
};

/// A kid with a toggle.
class KidToggleEntry : public Common::UI::Widget::TextToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    using TextToggle::TextToggle;

    void Init(const QString& name, bool isSelected);

    /// Adds a toggle for each kid that the parent may invite adults to, and gives their number. The toggles keep
    /// `chosen`, which must outlive them, up to date.
    static int AddInvitable(QQmlComponent* prefab, QQuickItem* container,
                            Util::FamilyAccessUtils::PermissionsMap& chosen,
                            const std::function<void()>& onChanged = {});
};

} // namespace Velmora::QEV::UI::Widget
