#pragma once

#include "Common/UI/Screen/AbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Family/FamilyRows.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

namespace Velmora::QEV::UI::Screen {

/// The other adults with access to the account's kids. A grant or revoke shows at once and is undone when refused.
class AccessManagementScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, familyMemberPrefab)
    TEMPLATE_PART(QQuickItem*, familyContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeIn)
    TEMPLATE_PART(QString, headerTitle)
    VIEW_STATE(bool, failed)
    VIEW_STATE(bool, isEmpty)

public:
    using AbstractScreen::AbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    void Cleanup(Common::App::AbstractAppState*) override {}

    Q_INVOKABLE Velmora::Task<> Refresh();
    Q_INVOKABLE void OnAddUserBtn();

private:
    using Entry = Widget::AccessFamilyEntry;
    using PermissionsMap = Util::FamilyAccessUtils::PermissionsMap;

    Entry* CreateEntry(const Common::Model::PermissionRecord& record);
    Entry* FindEntry(const QString& email) const;
    void SetListed(Entry* entry, bool listed);
    void RestoreEntry(Entry* entry);
    /// Gives what was new to the adult.
    PermissionsMap ShowGrant(const QString& email, const PermissionsMap& granted);
    void UndoGrant(const QString& email, const PermissionsMap& added);

    QList<Entry*> m_entries;
};

} // namespace Velmora::QEV::UI::Screen
