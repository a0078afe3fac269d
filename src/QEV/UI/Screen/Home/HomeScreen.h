#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// The screen that a signed-in parent starts on.
class HomeScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    /// Called when home is the app's first screen.
    Task<> PlayIntroAnimation() { return {}; }
};

} // namespace Velmora::QEV::UI::Screen
