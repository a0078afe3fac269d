/*
 * Keeps the shared screen metrics and signals real changes only: the setters here store the new
 * value before comparing it with the old, so slots already read the new one.
 */
#include "Platform/Device/Display.h"

#include "Platform/Core/AppStatic.h"

#include <utility>

namespace Velmora::Device {
namespace {

AppStatic<Display> display;

} // namespace

Display::Display()
{
    const QStringList sides = qEnvironmentVariable("VELMORA_SAFE_AREA").split(',');
    // An unset variable splits into one empty part, which leaves the insets at zero.
    if (sides.size() == 4)
        m_insets = {sides[0].toDouble(), sides[1].toDouble(), sides[2].toDouble(), sides[3].toDouble()};
}

Display& Display::Instance()
{
    return *display;
}

void Display::SetSize(QSizeF size)
{
    if (std::exchange(m_size, size) != size)
        emit metricsChanged();
}

void Display::SetSafeAreaInsets(QMarginsF insets)
{
    if (std::exchange(m_insets, insets) != insets)
        emit metricsChanged();
}

void Display::SetOrientation(Orientation orientation)
{
    if (std::exchange(m_orientation, orientation) != orientation)
        emit orientationChanged();
}

} // namespace Velmora::Device

#include "moc_Display.cpp"
