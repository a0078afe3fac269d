#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Navigation/NavigationButton.h"

namespace Velmora::QEV::UI::Screen {

/// The menu: the destinations that have no place in the bottom navigation.
class NavigationScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::NavigationButton, activeKidOnlyScreens)
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::NavigationButton, developerOnlyScreens)
    TEMPLATE_PART(QString, headerTitle)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    void SwitchState(Model::ScreenName screenName);
    Q_INVOKABLE void Button_OpenReleaseNotes();
};

} // namespace Velmora::QEV::UI::Screen
