/*
 * Answers questions about the app and its device by passing them on to Qt, `Preferences`, the
 * current `Host` or the C library's allocator. The one state kept here is the busy flag, which
 * decides whether the host hears of a change.
 */
#include "Platform/Device/System.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Host.h"
#include "Platform/Device/Preferences.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUuid>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Velmora::Device {
namespace {

constexpr auto IdentifierKey = "device.unique_identifier";

AppStatic<bool> busyIndicator;

} // namespace

QString AppVersion()
{
    return QCoreApplication::applicationVersion();
}

QString UniqueIdentifier()
{
    if (Preferences::GetString(IdentifierKey).isEmpty()) {
        // Made on first use and saved at once, so that the next run finds it again. `Id128` leaves
        // out braces and hyphens, which gives the 32 digits.
        Preferences::SetString(IdentifierKey, QUuid::createUuid().toString(QUuid::Id128));
        Preferences::Save();
    }
    return Preferences::GetString(IdentifierKey);
}

bool IsInternetReachable()
{
    return Host::Current().IsInternetReachable();
}

QString GeneralDateTimeText(const QDateTime& time)
{
    const QLocale locale = QLocale::system();
    return time.isValid() ? locale.toString(time, locale.dateFormat(QLocale::ShortFormat) + ' '
                                                      + locale.timeFormat(QLocale::LongFormat))
                          : QString();
}

QString ShortDateText(const QDateTime& time)
{
    const QLocale locale = QLocale::system();
    return time.isValid() ? locale.toString(time, locale.dateFormat(QLocale::ShortFormat)) : QString();
}

void SetBusyIndicator(bool busy)
{
    // `exchange` stores the new state and returns the old one, so the host is called on a change
    // only: starting from false, the calls true, true, false reach it twice.
    if (std::exchange(*busyIndicator, busy) != busy)
        Host::Current().ShowBusy(busy);
}

bool IsBusyIndicatorShown()
{
    return *busyIndicator;
}

void Quit()
{
    Host::Current().Quit();
}

void ReleaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    // The allocator's own starting bound; setting it at all is what keeps it fixed.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

} // namespace Velmora::Device
