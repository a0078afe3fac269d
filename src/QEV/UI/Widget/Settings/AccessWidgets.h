#pragma once

#include "Platform/Scene/Component.h"
#include "QEV/Util/AccessUtils.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// One kid of an adult's entry, with what the adult may do.
class KidAccessTextItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtKidName)
    /// Tagged text.
    VIEW_STATE(QString, txtPermissions)

public:
    using Component::Component;

    void SetText(const QString& kidName, const std::vector<Common::Model::AppPermission>& permissions);
};

/// An adult on the family access screen, with a line for each kid and a button that revokes the access.
class AccessFamilyEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, kidInfoPrefab)
    TEMPLATE_PART(QQuickItem*, kidInfoContainer)
    VIEW_STATE(QString, emailText)
    /// False until the backend has named the adult's user id.
    VIEW_STATE(bool, revokeButtonInteractable)

public:
    using Component::Component;

    void Init(Common::Model::PermissionRecord permissionRecord);
    QString Email() const { return m_permsRecord.UserEmail; }
    const Common::Model::PermissionRecord& PermissionRecord() const { return m_permsRecord; }

    void OnGrantComplete(const QString& id);
    /// Hides the entry at once, and brings it back if the backend refuses.
    Q_INVOKABLE Velmora::Task<> OnRevoke();
    void Hide() { setVisible(false); }

private:
    Common::Model::PermissionRecord m_permsRecord;
};

/// An adult in the user management list.
class UserEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtEmail)
    /// Tagged text.
    VIEW_STATE(QString, txtAccess)

public:
    using Component::Component;

    void Init(Common::Model::PermissionRecord permissionRecord);
    const Common::Model::PermissionRecord& PermissionRecord() const { return m_permsRecord; }
    Q_INVOKABLE void Btn_Selected() { emit selected(); }

signals:
    void selected();

private:
    Common::Model::PermissionRecord m_permsRecord;
};

/// A kid with a check box.
class KidToggleEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtName)
    VIEW_STATE(bool, isOn)

public:
    using Component::Component;

    void Init(const QString& name, bool isSelected);
    /// The callback gets the wanted value and may refuse it. Without one the box cannot be changed.
    void AddToggleCallback(std::function<bool(bool)> onToggle) { m_onToggle = std::move(onToggle); }
    Q_INVOKABLE void OnTapped();

private:
    std::function<bool(bool)> m_onToggle;
};

/// The kids for whom the signed-in parent may invite, of which up to ten can be chosen.
class KidChoice : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, kidTogglePrefab)
    TEMPLATE_PART(QQuickItem*, kidContainer)
    VIEW_STATE(bool, hasKids, true)

public:
    using Component::Component;

    /// Starts over with nobody chosen.
    void Init();
    const Util::AccessUtils::KidPermissions& PermissionsMap() const { return m_permissionsMap; }

signals:
    void choiceChanged();

private:
    bool Choose(const QString& kidId, bool chosen);

    Util::AccessUtils::KidPermissions m_permissionsMap;
};

} // namespace Velmora::QEV::UI::Widget
