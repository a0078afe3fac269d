#pragma once

#include <QString>

/// The running app and the device under it.
namespace Velmora::Device {

QString AppVersion();

/// 32 hexadecimal digits that stay the same for this installation and say nothing about the machine.
QString UniqueIdentifier();

bool IsInternetReachable();

void SetBusyIndicator(bool busy);
bool IsBusyIndicatorShown();

/// Ends the app once control has returned to the event loop.
void Quit();

/// Hands freed memory back to the system.
void ReleaseFreeMemory();

} // namespace Velmora::Device
