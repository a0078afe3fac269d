/*
 * Hands out one shared status bar state, held in an `AppStatic`, by reference.
 */
#include "Platform/Device/StatusBar.h"

#include "Platform/Core/AppStatic.h"

namespace Velmora::Device {
namespace {

AppStatic<StatusBar> statusBar;

} // namespace

StatusBar& StatusBar::Instance()
{
    return *statusBar;
}

} // namespace Velmora::Device
