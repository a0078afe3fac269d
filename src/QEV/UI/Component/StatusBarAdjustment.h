#pragma once

#include "Platform/Scene/Behaviour.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// Shows the phone's status bar above the app, in blue.
class StatusBarAdjustment : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MinStatusBarColorApi = 21;
    static constexpr int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
    static constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;

    static void ShowStatusBar(const QColor& color);
    /// Sets Android's "light status bar" flag, which asks for dark text. Without it the text is white.
    static void ChangeStatusTextColor(bool isTextLight);
    static QRgb ConvertColorToAndroidColor(const QColor& color) { return color.rgba(); }

protected:
    void OnCreated() override;
};

} // namespace Velmora::QEV::UI::Widget
