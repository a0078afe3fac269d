#pragma once

#include "Platform/Scene/Stage.h"

namespace Velmora::App {

/// One run of Velmora Parent: the stage, set up as the app needs it.
class Application : public Stage {
public:
    static constexpr QSize PhoneSize{390, 844};

    /// Names the program and picks Qt's backends. Call it once, before the QGuiApplication is made.
    static void PrepareProcess();

    explicit Application(QSize size = PhoneSize);

    /// Shows the window for the first time, fitted to its screen.
    void Show();

    /// Builds the root scene, whose start-up object takes it from there.
    void Launch();

    /// Shows the window, minimised or not, in front and with the keyboard, as far as the window manager lets it.
    void BringForward();
};

} // namespace Velmora::App
