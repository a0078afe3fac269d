#pragma once

#include "Common/UI/Screen/AbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// The achievements' place among the screens. It has no content.
class AchievementScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractScreen::AbstractScreen;

    void Activate(Common::App::AbstractAppState*) override {}
    void Cleanup(Common::App::AbstractAppState*) override {}
};

} // namespace Velmora::QEV::UI::Screen
