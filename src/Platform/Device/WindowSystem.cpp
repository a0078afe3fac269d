#include "Platform/Device/WindowSystem.h"

#include "Platform/Core/Format.h"

#include <QStringList>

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

} // namespace

std::optional<QString> WhyNoWindow(int argc, char* argv[])
{
    const QStringList platforms = Platforms(argc, argv);
    if (platforms.isEmpty() || platforms.count("xcb") != platforms.size())
        return std::nullopt;
    // What Qt's X11 plugin does first, sign-in to the server included.
    const QString display = Option(argc, argv, "display", qEnvironmentVariable("DISPLAY"));
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool isOpen = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (isOpen)
        return std::nullopt;
    return display.isEmpty() ? QString("No display could be opened: DISPLAY is not set")
                             : Format(R"(No display could be opened at "{0}")", display);
}

} // namespace Velmora::Device
