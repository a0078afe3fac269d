#pragma once

#include <QString>

#include <optional>

struct xcb_connection_t;

namespace Velmora::Device {

/// Whether a window can be opened, asked before the application object is made: Qt aborts the process when none of its
/// platform plugins can reach a display. Made before the application object and ended once it exists, it holds the
/// connection to the X server that it made, so that the server is never without the start as a client: one whose
/// last client leaves resets, and drops the connections that come meanwhile, Qt's among them.
class WindowSystem {
public:
    /// `argc` and `argv` are the program's, which may name the platform and the display.
    WindowSystem(int argc, char* argv[]);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// Why no window can be opened. Empty when a window may be opened, or when only Qt can tell, as for a platform
    /// other than X11 and Wayland.
    const std::optional<QString>& WhyNoWindow() const { return m_whyNoWindow; }

private:
    std::optional<QString> m_whyNoWindow;
    xcb_connection_t* m_x11 = nullptr;
};

} // namespace Velmora::Device
