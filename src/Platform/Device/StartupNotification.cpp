#include "Platform/Device/StartupNotification.h"

#include <QWindow>

namespace Velmora::Device {
namespace {

constexpr const char* X11Id = "DESKTOP_STARTUP_ID";
constexpr const char* WaylandToken = "XDG_ACTIVATION_TOKEN";

} // namespace

StartupNotification::StartupNotification()
    : m_given(!qEnvironmentVariableIsEmpty(X11Id) || !qEnvironmentVariableIsEmpty(WaylandToken))
{
}

void StartupNotification::Complete(QWindow& window)
{
    if (!m_given || std::exchange(m_completed, true))
        return;
    // Qt's Wayland plugin hands the token over with this request, and the compositor then completes the start and
    // may bring the window forward. On X11 Qt completes the start itself as the window maps.
    window.requestActivate();
    qunsetenv(X11Id);
    qunsetenv(WaylandToken);
}

} // namespace Velmora::Device
