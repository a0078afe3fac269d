#include "Platform/Device/StartupNotification.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace Velmora::Device {
namespace {

constexpr const char* X11Variable = "DESKTOP_STARTUP_ID";
constexpr const char* WaylandVariable = "XDG_ACTIVATION_TOKEN";
// An X11 startup message goes to the root window in pieces of this many bytes.
constexpr qsizetype PieceBytes = 20;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

/// A value of a startup message, quoted where it holds what would end it.
QByteArray Quoted(QByteArray value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    value.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + value + '"';
}

/// Tells the X11 launcher that the start of `id` is complete, as Qt does for the first window of its own start.
void SendX11Completion(QWindow& window, const QByteArray& id)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t first = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = Atom(connection, "_NET_STARTUP_INFO");
    // The message ends with its first nul, which the last piece holds.
    const QByteArray message = "remove: ID=" + Quoted(id) + '\0';
    for (qsizetype offset = 0; offset < message.size(); offset += PieceBytes) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = static_cast<xcb_window_t>(window.winId());
        event.type = offset == 0 ? first : next;
        std::memcpy(event.data.data8, message.constData() + offset, std::min(PieceBytes, message.size() - offset));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

} // namespace

StartupNotification::StartupNotification()
    : m_x11Id(qgetenv(X11Variable))
    , m_waylandToken(qgetenv(WaylandVariable))
{
}

StartupNotification::StartupNotification(const Value& handedOver)
    : m_x11Id(handedOver["x11"].AsString().toUtf8())
    , m_waylandToken(handedOver["wayland"].AsString().toUtf8())
    , m_handedOver(true)
{
}

Value StartupNotification::HandOver() const
{
    ValueMap ids;
    if (!m_x11Id.isEmpty())
        ids.Set("x11", QString::fromUtf8(m_x11Id));
    if (!m_waylandToken.isEmpty())
        ids.Set("wayland", QString::fromUtf8(m_waylandToken));
    return ids;
}

void StartupNotification::Complete(QWindow& window)
{
    if (!WasGiven() || std::exchange(m_completed, true))
        return;
    // Qt's Wayland plugin hands the token over with this request, and the compositor then completes the start and
    // may bring the window forward. On X11 Qt completes its own start as the window maps, but not one handed over.
    if (!m_waylandToken.isEmpty())
        qputenv(WaylandVariable, m_waylandToken);
    window.requestActivate();
    if (m_handedOver && !m_x11Id.isEmpty())
        SendX11Completion(window, m_x11Id);
    qunsetenv(X11Variable);
    qunsetenv(WaylandVariable);
}

} // namespace Velmora::Device
