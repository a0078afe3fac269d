#pragma once

#include <QRgb>

namespace Velmora::Device {

/// The phone's status bar, in Android's terms. A desktop only holds the state.
struct StatusBar {
    static StatusBar& Instance();

    int apiLevel = 34;
    /// The window flag that hides the bar is 1024; an app starts with it set.
    int windowFlags = 1024;
    int systemUiFlags = 0;
    QRgb color = qRgb(0, 0, 0);
};

} // namespace Velmora::Device
