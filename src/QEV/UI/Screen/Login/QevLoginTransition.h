#pragma once

#include "Common/UI/Widget/Login/AbstractLoginTransition.h"
#include "QEV/UI/Screen/Login/LoginScreen.h"
#include <QEasingCurve>

namespace Velmora::QEV::UI::Screen {

/// Waits for the family after a sign-in, shows the name of their centre, and moves on from the login screen.
class QevLoginTransition : public Common::UI::Widget::AbstractLoginTransition {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Screen::LoginScreen*, loginScreen)
    /// Shows `centerNameText`, and slides down to y = 0 with it.
    TEMPLATE_SETTING(QQuickItem*, centerNameLabel)
    TEMPLATE_SETTING(double, delaySeconds, 2)
    TEMPLATE_SETTING(double, centerTextAnimDuration, 0.5)
    TEMPLATE_SETTING(QEasingCurve, easeMethod, QEasingCurve::InOutCubic)
    VIEW_STATE(QString, centerNameText)
    /// The family could not be loaded for want of a connection: the template offers to try again, or to sign in with
    /// another address.
    VIEW_STATE(bool, unreachable)

public:
    using AbstractLoginTransition::AbstractLoginTransition;

    Task<> LoginCompleteTransition() override;
    Q_INVOKABLE void TryAgain();
    Q_INVOKABLE void SignInWithAnotherAddress();

private:
    void ShowCenterText(const QString& centerName);
};

} // namespace Velmora::QEV::UI::Screen
