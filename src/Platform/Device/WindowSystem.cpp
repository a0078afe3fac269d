#include "Platform/Device/WindowSystem.h"

#include "Platform/Core/Format.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace Velmora::Device {
namespace {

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

/// Empty when an X server takes Qt's X11 plugin at `display`, the sign-in to it included.
QString WhyNoX11(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    // libxcb prints a server's refusal itself; the start says it in its own one line.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    const bool isOpen = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (isOpen)
        return {};
    return display.isEmpty() ? QString("DISPLAY is not set")
                             : Format(R"(the X server at "{0}" did not take the connection)", display);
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

std::optional<QString> WhyNoWindow(int argc, char* argv[])
{
    QStringList reasons;
    for (const QString& platform : Platforms(argc, argv)) {
        QString reason;
        if (platform == "xcb")
            reason = WhyNoX11(Option(argc, argv, "display", qEnvironmentVariable("DISPLAY")));
        else if (platform.startsWith("wayland"))
            reason = WhyNoWayland();
        else
            return std::nullopt;
        if (reason.isEmpty())
            return std::nullopt;
        reasons << reason;
    }
    if (reasons.isEmpty())
        return std::nullopt;
    return "No display could be opened: " + reasons.join(", and ");
}

} // namespace Velmora::Device
