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

public:
    using AbstractLoginTransition::AbstractLoginTransition;

    Task<> LoginCompleteTransition() override;

private:
    void ShowCenterText(const QString& centerName);
};

} // namespace Velmora::QEV::UI::Screen
