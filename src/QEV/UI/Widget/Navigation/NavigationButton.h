#pragma once

#include "Platform/Scene/Component.h"
#include "QEV/Model/ScreenName.h"

Q_MOC_INCLUDE("QEV/UI/Screen/NavigationScreen.h")

namespace Velmora::QEV::UI::Screen {
class NavigationScreen;
} // namespace Velmora::QEV::UI::Screen

namespace Velmora::QEV::UI::Widget {

/// One entry of the menu screen.
class NavigationButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::QEV::UI::Screen::NavigationScreen*, screen)
    TEMPLATE_PART(Velmora::QEV::Model::ScreenNames::ScreenName, targetScreen)
    VIEW_STATE(QColor, buttonColor, SolidColor)

public:
    static constexpr QColor FadeColor{9, 9, 9, 128};
    static constexpr QColor SolidColor{9, 9, 9};

    using Component::Component;

    Q_INVOKABLE void Button_SwitchState();
    void ToggleInteractable(bool state);
};

/// A control that leads home.
class NavigationWidget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void GoHome();
    /// A hook for templates; the menu is a screen of its own, so there is nothing to open.
    Q_INVOKABLE void OpenNavigation() {}
};

} // namespace Velmora::QEV::UI::Widget
