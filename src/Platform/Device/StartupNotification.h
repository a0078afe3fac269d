#pragma once

#include "Platform/Data/Value.h"

#include <QByteArray>

class QWindow;

namespace Velmora::Device {

/// The launcher's request to hear when the program has started, so that its busy cursor or spinner stops. A desktop
/// entry with startup notification hands the program an id; a terminal or a script hands it none.
///
/// On X11 the id is DESKTOP_STARTUP_ID, which Qt takes out of the environment as it connects and completes as its
/// first window maps. On Wayland it is XDG_ACTIVATION_TOKEN, which Qt spends when a window asks to be activated with
/// it. A launcher may set both, and whichever the platform leaves would reach every program started later, which
/// might then complete or take over a start that is not its own. A later start that only hands over to the copy that
/// runs has no window: it hands its id over too, and that copy completes the start with its own.
class StartupNotification {
public:
    /// Reads the id. Made before the application object, which takes the X11 one.
    StartupNotification();
    /// The id that a later start handed over, as `HandOver` gave it.
    explicit StartupNotification(const Value& handedOver);

    /// Whether a launcher started the program.
    bool WasGiven() const { return !m_x11Id.isEmpty() || !m_waylandToken.isEmpty(); }

    /// The id, for the copy that runs: a map, empty when none was given.
    Value HandOver() const;

    /// Completes it with `window`, this program's first to be shown, which has just been shown, and leaves no id in
    /// the environment. Only the first call does anything: an id is spent once.
    void Complete(QWindow& window);

private:
    QByteArray m_x11Id;
    QByteArray m_waylandToken;
    bool m_handedOver = false;
    bool m_completed = false;
};

} // namespace Velmora::Device
