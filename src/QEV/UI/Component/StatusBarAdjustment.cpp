/*
 * Sets up the status bar when the behaviour is created. Both static functions change the one
 * shared `StatusBar`, so the last caller decides how it looks. Below `MinStatusBarColorApi` they
 * leave the colours alone and log a warning.
 */
#include "QEV/UI/Component/StatusBarAdjustment.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/StatusBar.h"

namespace Velmora::QEV::UI::Widget {

void StatusBarAdjustment::OnCreated()
{
    ShowStatusBar(Qt::blue);
    ChangeStatusTextColor(false);
}

void StatusBarAdjustment::ShowStatusBar(const QColor& color)
{
    auto& bar = Device::StatusBar::Instance();
    bar.windowFlags &= ~SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
    // `QRgb` keeps alpha in the highest byte, then red, green and blue, as Android's colour
    // integers do: opaque blue is 0xFF0000FF.
    if (bar.apiLevel >= MinStatusBarColorApi)
        bar.color = ConvertColorToAndroidColor(color);
    else
        Log::Warning("Changing the status bar color is not supported on Android API lower than Lollipop.");
}

void StatusBarAdjustment::ChangeStatusTextColor(bool isTextLight)
{
    auto& bar = Device::StatusBar::Instance();
    if (bar.apiLevel < MinStatusBarColorApi)
        Log::Warning("Changing the status bar text color is not supported on Android API lower than Lollipop.");
    else if (isTextLight)
        bar.systemUiFlags |= SYSTEM_UI_FLAG_LIGHT_STATUS_BAR;
    else
        bar.systemUiFlags &= ~SYSTEM_UI_FLAG_LIGHT_STATUS_BAR;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_StatusBarAdjustment.cpp"
