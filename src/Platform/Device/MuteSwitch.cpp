/*
 * Keeps one mute state for the whole app.
 */
#include "Platform/Device/MuteSwitch.h"

#include "Platform/Core/AppStatic.h"

#include <utility>

namespace Velmora::Device {
namespace {

AppStatic<MuteSwitch> muteSwitch;

} // namespace

MuteSwitch& MuteSwitch::Instance()
{
    return *muteSwitch;
}

void MuteSwitch::SetMuted(bool muted)
{
    // The new value is stored before the signal, so slots already read it; an unchanged value
    // emits nothing.
    if (std::exchange(m_muted, muted) != muted)
        emit mutedChanged(muted);
}

} // namespace Velmora::Device

#include "moc_MuteSwitch.cpp"
