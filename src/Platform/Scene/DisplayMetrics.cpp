/*
 * Copies the display's top and bottom insets and its orientation into bindable values, at
 * construction and again after either display signal; a value that stays the same notifies nobody.
 */
#include "Platform/Scene/DisplayMetrics.h"

#include "Platform/Device/Display.h"

namespace Velmora {

using Device::Display;

DisplayMetrics::DisplayMetrics()
{
    connect(&Display::Instance(), &Display::metricsChanged, this, &DisplayMetrics::Refresh);
    connect(&Display::Instance(), &Display::orientationChanged, this, &DisplayMetrics::Refresh);
    Refresh();
}

void DisplayMetrics::Refresh()
{
    const Display& display = Display::Instance();
    m_topInset = display.SafeAreaInsets().top();
    m_bottomInset = display.SafeAreaInsets().bottom();
    // An orientation other than Portrait counts as landscape.
    m_landscape = display.GetOrientation() != Device::Orientation::Portrait;
}

} // namespace Velmora

#include "moc_DisplayMetrics.cpp"
