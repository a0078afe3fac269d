#pragma once

#include "Common/UI/Screen/AbstractScreen.h"

namespace Velmora::QEV::UI::Screen {

/// The inbox. Nothing delivers messages to it, so it only shows that it is empty, under a header that leads back.
class InboxScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractScreen::AbstractScreen;

    void Activate(Common::App::AbstractAppState*) override;
    void Cleanup(Common::App::AbstractAppState*) override {}
};

} // namespace Velmora::QEV::UI::Screen
