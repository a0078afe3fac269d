#include "Platform/Device/WindowSystem.h"

#include "Platform/Core/Format.h"
#include "Platform/Device/StandardStreams.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

/// The value of Qt's option `-name value` (or `--name value`), else `fallback`.
QString Option(int argc, char* argv[], const QString& name, const QString& fallback)
{
    for (int index = 1; index + 1 < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (argument == '-' + name || argument == "--" + name)
            return QString::fromLocal8Bit(argv[index + 1]);
    }
    return fallback;
}

/// The platform plugins that Qt will try, in order. Qt's own default on a Linux desktop is X11, and Wayland comes
/// first in a Wayland session.
QStringList Platforms(int argc, char* argv[])
{
    QString names = Option(argc, argv, "platform", qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (names.isEmpty()) {
        const bool isWayland
            = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
        names = isWayland ? "wayland;xcb" : "xcb";
    }
    QStringList platforms;
    // Each may carry options after a colon.
    for (const QString& name : names.split(';', Qt::SkipEmptyParts))
        platforms << name.section(':', 0, 0);
    return platforms;
}

/// A connection to the X server at `display` as Qt's X11 plugin makes it, the sign-in included. Null when the server
/// did not take it.
xcb_connection_t* ConnectX11(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    // A server whose last client has just left resets, and closes the connections that it took meanwhile without a
    // word; it takes those that come after. So a connection that was closed unanswered is made again at once, three
    // times at most and within a second: a server that refuses says why, nobody at the display is found at once, and
    // a connection that is slow to fail is not made again.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    for (int attempt = 1;; ++attempt) {
        // libxcb prints a server's refusal itself; the start says it in its own one line.
        xcb_connection_t* connection = nullptr;
        const std::optional<QByteArray> refusal = CaptureStandardError(
            [&] { connection = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr); });
        const bool isRefused = refusal && !refusal->isEmpty();
        if (xcb_connection_has_error(connection) == 0)
            return connection;
        xcb_disconnect(connection);
        if (isRefused || attempt == 3 || std::chrono::steady_clock::now() > deadline)
            return nullptr;
    }
}

/// Empty when a Wayland compositor listens where Qt's Wayland plugin looks for one.
QString WhyNoWayland()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    QString path = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    if (!path.startsWith('/'))
        path = qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + path;
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool isOpen = false;
    if (socket >= 0 && static_cast<size_t>(name.size()) < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, name.constData(), name.size());
        isOpen = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    if (socket >= 0)
        close(socket);
    return isOpen ? QString() : Format(R"(no Wayland compositor answers at "{0}")", path);
}

} // namespace

WindowSystem::WindowSystem(int argc, char* argv[])
{
    QStringList reasons;
    for (const QString& platform : Platforms(argc, argv)) {
        QString reason;
        if (platform == "xcb") {
            const QString display = Option(argc, argv, "display", qEnvironmentVariable("DISPLAY"));
            m_x11 = ConnectX11(display);
            if (!m_x11) {
                reason = display.isEmpty() ? QString("DISPLAY is not set")
                                           : Format(R"(the X server at "{0}" did not take the connection)", display);
            }
        } else if (platform.startsWith("wayland")) {
            reason = WhyNoWayland();
        } else {
            return;
        }
        if (reason.isEmpty())
            return;
        reasons << reason;
    }
    if (!reasons.isEmpty())
        m_whyNoWindow = "No display could be opened: " + reasons.join(", and ");
}

WindowSystem::~WindowSystem()
{
    if (m_x11)
        xcb_disconnect(m_x11);
}

} // namespace Velmora::Device
