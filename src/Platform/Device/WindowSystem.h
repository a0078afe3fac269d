#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QPluginLoader;
struct xcb_connection_t;

namespace Velmora::Device {

/// Whether a window can be opened, and through which of Qt's platforms, asked before the application object is made:
/// Qt aborts the process when none of its platform plugins loads and reaches a display, and its Wayland plugin crashes
/// at the first text on a compositor without a seat. Made before the application object and ended once it exists, it
/// holds the connection to the X server that it made, so that the server is never without the start as a client: one
/// whose last client leaves resets, and drops the connections that come meanwhile, Qt's among them.
class WindowSystem {
public:
    /// `argc` and `argv` are the program's, which may name the platforms, the folder of their plugins and the display.
    /// When a window can be opened, Qt is given the first platform that was found to work, and those after it, but none
    /// that was found not to: QT_QPA_PLATFORM names them until this ends, and -platform is taken out of the command
    /// line.
    WindowSystem(int& argc, char* argv[]);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// Why no window can be opened. Empty when one may be opened, on a platform other than X11 and Wayland when its
    /// plugin loads, since only Qt can tell more.
    const std::optional<QString>& WhyNoWindow() const { return m_whyNoWindow; }

private:
    /// Empty when the plugin of the platform `name` loads and its display answers as Qt needs it; else why not.
    QString WhyNot(const QString& name, int argc, char* argv[]);
    /// Has Qt try `platforms`, and no other.
    void Choose(const QString& platforms, int& argc, char* argv[]);

    std::optional<QString> m_whyNoWindow;
    std::unique_ptr<QPluginLoader> m_plugin;
    xcb_connection_t* m_x11 = nullptr;
    bool m_isPlatformSet = false;
    /// What QT_QPA_PLATFORM held before, which it holds again once Qt has read it: the programs that the app starts
    /// are the session's, and choose for themselves.
    std::optional<QByteArray> m_platformBefore;
};

} // namespace Velmora::Device
