#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// The menu for everything that is not about one kid's progress.
class SettingsScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, versionText)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;

    Q_INVOKABLE void Btn_Accounts();
    Q_INVOKABLE void Btn_UserManagement();
    Q_INVOKABLE void Btn_Notifications();
    Q_INVOKABLE void Btn_Help();
    Q_INVOKABLE void Btn_Version();
    Q_INVOKABLE void Logout();
};

} // namespace Velmora::QEV::UI::Screen
