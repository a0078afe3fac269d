#include "Platform/Device/WindowSystem.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/QtOptions.h"
#include "Platform/Device/StandardStreams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>
#include <qpa/qplatformintegrationplugin.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

/// The platforms that Qt would try, in order, each with the options that may follow its name after a colon. Qt's own
/// default on a Linux desktop is X11, and Wayland comes first in a Wayland session.
QStringList Platforms(int argc, char* argv[])
{
    QString names = QtOptions::Value(argc, argv, "platform").value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (names.isEmpty()) {
        const bool isWayland
            = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
        names = isWayland ? "wayland;xcb" : "xcb";
    }
    return names.split(';', Qt::SkipEmptyParts);
}

/// The name of the platform's plugin, as Qt reads it.
QString PluginName(const QString& platform)
{
    return platform.split(':', Qt::SkipEmptyParts).value(0).toLower();
}

/// The folders where Qt looks for platform plugins, in its order: the one that the command line or
/// QT_QPA_PLATFORM_PLUGIN_PATH names, and then "platforms" in it, in each plugin folder of Qt's, which QT_PLUGIN_PATH
/// adds to, and in the program's own folder.
QStringList PluginFolders(int argc, char* argv[])
{
    const QString named = QtOptions::Value(argc, argv, "platformpluginpath")
                              .value_or(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList roots = QCoreApplication::libraryPaths();
    roots << QFileInfo("/proc/self/exe").canonicalPath();
    QStringList folders;
    if (!named.isEmpty()) {
        folders << named;
        roots.prepend(named);
    }
    for (const QString& root : roots)
        folders << root + "/platforms";
    return folders;
}

/// Whether the plugin that `metaData` describes is Qt's for the platform `name`.
bool IsPluginOf(const QJsonObject& metaData, const QString& name)
{
    if (metaData.value("IID").toString() != QLatin1String(QPlatformIntegrationFactoryInterface_iid))
        return false;
    const QJsonArray keys = metaData.value("MetaData").toObject().value("Keys").toArray();
    return std::ranges::any_of(keys, [&](const QJsonValue& key) { return key.toString().toLower() == name; });
}

/// Loads Qt's plugin for the platform `name` from where Qt would, unless it is linked in. Empty when it loads, else why
/// not.
QString LoadPlugin(QPluginLoader& loader, const QString& name, int argc, char* argv[])
{
    const QList<QStaticPlugin> linkedIn = QPluginLoader::staticPlugins();
    if (std::ranges::any_of(linkedIn, [&](const QStaticPlugin& plugin) { return IsPluginOf(plugin.metaData(), name); }))
        return {};
    for (const QString& folder : PluginFolders(argc, argv)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            loader.setFileName(file.filePath());
            if (!IsPluginOf(loader.metaData(), name))
                continue;
            if (loader.load())
                return {};
            return Format(R"(Qt's platform plugin "{0}" does not load: {1})", name, loader.errorString());
        }
    }
    return Format(R"(Qt has no platform plugin "{0}")", name);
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

QString WhyNoX11(int argc, char* argv[], xcb_connection_t*& connection)
{
    const QString display = QtOptions::Value(argc, argv, "display").value_or(qEnvironmentVariable("DISPLAY"));
    connection = ConnectX11(display);
    if (connection)
        return {};
    return display.isEmpty() ? QString("DISPLAY is not set")
                             : Format(R"(the X server at "{0}" did not take the connection)", display);
}

/// Where libwayland-client, and so Qt's Wayland plugin, looks for the compositor.
QString WaylandSocket()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    if (name.startsWith('/'))
        return Format(R"("{0}")", name);
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? Format(R"("{0}", since XDG_RUNTIME_DIR is not set)", name)
                            : Format(R"("{0}/{1}")", folder, name);
}

/// Whether the compositor on `display` offers a seat, after one round trip of its registry. Empty when it did not
/// answer.
std::optional<bool> OffersSeat(wl_display* display)
{
    bool hasSeat = false;
    static constexpr wl_registry_listener listener = {
        .global =
            [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::strcmp(interface, wl_seat_interface.name) == 0)
                    *static_cast<bool*>(data) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &hasSeat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    return answered ? std::optional(hasSeat) : std::nullopt;
}

/// Empty when a Wayland compositor answers where Qt's Wayland plugin connects, and offers a seat, without which the
/// plugin crashes at the first text.
QString WhyNoWayland()
{
    // A connection that the parent handed over can be made only once, and is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    const QString socket = WaylandSocket();
    std::optional<bool> offersSeat;
    // libwayland-client prints its own complaints; the start says them in its one line.
    CaptureStandardError([&] {
        if (wl_display* display = wl_display_connect(nullptr)) {
            offersSeat = OffersSeat(display);
            wl_display_disconnect(display);
        }
    });
    if (!offersSeat)
        return "no Wayland compositor answers at " + socket;
    return *offersSeat ? QString() : Format("the Wayland compositor at {0} offers no seat", socket);
}

} // namespace

WindowSystem::WindowSystem(int& argc, char* argv[])
    : m_plugin(std::make_unique<QPluginLoader>())
{
    const QStringList platforms = Platforms(argc, argv);
    QStringList reasons;
    for (qsizetype index = 0; index < platforms.size(); ++index) {
        const QString name = PluginName(platforms[index]);
        if (name.isEmpty())
            continue;
        if (const QString reason = WhyNot(name, argc, argv); !reason.isEmpty()) {
            reasons << reason;
            continue;
        }
        Log::Info(Format(R"(Opens its windows on Qt's "{0}" platform{1})", name,
                         reasons.isEmpty() ? QString() : ", since " + reasons.join(", and ")));
        // Qt may still go on to those after it, where its plugin fails in a way that was not looked for.
        Choose(platforms.mid(index).join(';'), argc, argv);
        return;
    }
    m_whyNoWindow = "No display could be opened: "
                    + (reasons.isEmpty() ? QString("no platform is named") : reasons.join(", and "));
}

WindowSystem::~WindowSystem()
{
    if (m_x11)
        xcb_disconnect(m_x11);
    if (m_isPlatformSet && m_platformBefore)
        qputenv("QT_QPA_PLATFORM", *m_platformBefore);
    else if (m_isPlatformSet)
        qunsetenv("QT_QPA_PLATFORM");
}

QString WindowSystem::WhyNot(const QString& name, int argc, char* argv[])
{
    // The display first, since a plugin that loads for nothing costs more.
    QString reason;
    if (name == "xcb")
        reason = WhyNoX11(argc, argv, m_x11);
    else if (name.startsWith("wayland"))
        reason = WhyNoWayland();
    if (reason.isEmpty())
        reason = LoadPlugin(*m_plugin, name, argc, argv);
    if (!reason.isEmpty() && m_x11) {
        xcb_disconnect(m_x11);
        m_x11 = nullptr;
    }
    return reason;
}

void WindowSystem::Choose(const QString& platforms, int& argc, char* argv[])
{
    QtOptions::Remove(argc, argv, "platform");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        m_platformBefore = qgetenv("QT_QPA_PLATFORM");
    if (m_platformBefore == platforms.toLocal8Bit())
        return;
    qputenv("QT_QPA_PLATFORM", platforms.toLocal8Bit());
    m_isPlatformSet = true;
}

} // namespace Velmora::Device
