#pragma once

#include "Common/UI/Screen/AbstractScreen.h"
#include "QEV/Event/Events.h"

namespace Velmora::QEV::UI::Screen {

/// Base of the parent app's screens, most of which follow the current kid.
class QevAbstractScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AbstractScreen::AbstractScreen;

    void Cleanup(Common::App::AbstractAppState*) override {}

protected:
    /// Has `OnKidSelectedEvent` called from now until the screen is destroyed.
    void ListenForKidSelection();
    /// False lets the event go on to the other listeners.
    virtual bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt);
};

} // namespace Velmora::QEV::UI::Screen
