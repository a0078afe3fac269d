#pragma once

#include "Common/UI/Widget/Wizard/WizardController.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// Hosts the sign-in wizard, and makes way for the first screen after it.
class LoginScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::Common::UI::Widget::WizardController*, wizard)
    // The poses of the template's animation.
    VIEW_STATE(bool, hidden, true)
    VIEW_STATE(bool, showIntro)
    VIEW_STATE(bool, leaveScreen)

public:
    using QevAbstractScreen::QevAbstractScreen;

    Task<> OnShow() override;

    Task<> PlayIntroAnimation();
    /// Loads the first screen behind this one, which plays its leave animation and is then destroyed.
    Task<> TransitionToFirstScreen();

    Q_INVOKABLE void OnLeaveScreenAnimationComplete() { m_leaveScreenComplete = true; }

private:
    Task<> OnStateSwitchDone();

    bool m_leaveScreenComplete = false;
};

} // namespace Velmora::QEV::UI::Screen
