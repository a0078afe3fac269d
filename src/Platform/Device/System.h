#pragma once

#include <QDateTime>
#include <QString>

/// The running app and the device under it.
namespace Velmora::Device {

QString AppVersion();

/// 32 hexadecimal digits that stay the same for this installation and say nothing about the machine.
QString UniqueIdentifier();

bool IsInternetReachable();

/// The time as the device writes a date and time in general: the system locale's short date and long time, with the
/// locale's own names and digits. In the time's own zone; empty for no time.
QString GeneralDateTimeText(const QDateTime& time);
/// The date as the device writes it in short: the system locale's short date. In the time's own zone; empty for no
/// time.
QString ShortDateText(const QDateTime& time);

void SetBusyIndicator(bool busy);
bool IsBusyIndicatorShown();

/// Ends the app once control has returned to the event loop.
void Quit();

/// Hands freed memory back to the system.
void ReleaseFreeMemory();

/// The size from which a block counts as large.
inline constexpr int LargeBlockBytes = 128 * 1024;

/// Keeps large blocks, such as decoded pictures, out of the heap: each is mapped on its own and goes back to the system
/// when it is freed. Left to itself the allocator raises that bound after the first such block is freed, and then
/// every screen that decodes pictures leaves a little more of the heap resident. Called once, before any thread starts.
void KeepLargeBlocksApart();

} // namespace Velmora::Device
