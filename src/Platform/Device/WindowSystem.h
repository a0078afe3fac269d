#pragma once

#include <QString>

#include <optional>

namespace Velmora::Device {

/// Why no window can be opened, asked before the application object is made: Qt aborts the process when none of its
/// platform plugins can reach a display. Empty when a window may be opened, or when only Qt can tell, as for a
/// platform other than X11 and Wayland. `argc` and `argv` are the program's, which may name the platform and the
/// display.
std::optional<QString> WhyNoWindow(int argc, char* argv[]);

} // namespace Velmora::Device
