#pragma once

#include "Common/UI/Screen/AbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Settings/AccessWidgets.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

namespace Velmora::QEV::UI::Screen {

/// Lists the adults who may follow the family's kids. A grant or revoke shows at once, and is undone if refused.
class AccessManagementScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, familyMemberPrefab)
    TEMPLATE_PART(QQuickItem*, familyContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeIn)
    TEMPLATE_PART(QString, headerTitle)
    VIEW_STATE(bool, loading)
    VIEW_STATE(bool, loadFailed)

public:
    using AbstractScreen::AbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    void Cleanup(Common::App::AbstractAppState*) override {}

    Q_INVOKABLE Velmora::Task<> Refresh();
    Q_INVOKABLE void OnAddUserBtn();

private:
    Widget::AccessFamilyEntry* CreateEntry(const Common::Model::PermissionRecord& record);
    /// Null when no listed adult has that address.
    Widget::AccessFamilyEntry* FindEntry(const QString& email) const;
    Task<> Grant(QString email, Util::AccessUtils::KidPermissions permissions);
};

} // namespace Velmora::QEV::UI::Screen
