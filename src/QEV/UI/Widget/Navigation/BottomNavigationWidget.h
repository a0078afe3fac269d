#pragma once

#include "QEV/Event/Events.h"
#include "QEV/UI/Widget/Navigation/BottomNavButton.h"
#include "QEV/UI/Widget/Navigation/SlidingBar.h"

namespace Velmora::QEV::UI::Widget {

/// The bottom bar: it highlights the announced screen's button and switches screens on a tap.
class BottomNavigationWidget : public SlidingBar {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::BottomNavButton, buttons)
    /// The buttons that need a current kid.
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::BottomNavButton, activeKidOnlyButtons)

public:
    using SlidingBar::SlidingBar;

    /// Starts listening; it may run again.
    void Init();

private:
    void UpdateButtonInteractability();
    void ToggleButtons(Model::ScreenName screenName);
    void ScreenSelected(Model::ScreenName screenName);

    bool OnNewScreenEvent(const Event::NewScreenEvent& evt);
    bool OnNavLayerToggle(const Event::ToggleNavLayerEvent& evt);
    bool OnKidSelected(const Event::KidSelectedEvent& evt);
};

} // namespace Velmora::QEV::UI::Widget
