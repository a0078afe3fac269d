#pragma once

#include <QByteArray>

class QWindow;

namespace Velmora::Device {

/// The launcher's request to hear when the program has started, so that its busy cursor or spinner stops. A desktop
/// entry with startup notification hands the program an id; a terminal or a script hands it none.
///
/// On X11 the id is DESKTOP_STARTUP_ID, which Qt takes out of the environment as it connects and completes as its
/// first window maps. On Wayland it is XDG_ACTIVATION_TOKEN, which Qt spends when a window asks to be activated with
/// it. A launcher may set both, and whichever the platform leaves would reach every program started later, which
/// might then complete or take over a start that is not its own.
class StartupNotification {
public:
    /// Reads the id. Made before the application object, which takes the X11 one.
    StartupNotification();

    /// Whether a launcher started the program.
    bool WasGiven() const { return m_given; }

    /// Completes it with `window`, the first to be shown, which has just been shown, and leaves no id in the
    /// environment. Only the first call does anything: an id is spent once.
    void Complete(QWindow& window);

private:
    bool m_given;
    bool m_completed = false;
};

} // namespace Velmora::Device
