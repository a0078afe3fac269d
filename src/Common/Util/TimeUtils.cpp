/*
 * Puts lengths of time and the age of a past moment into English words.
 */
#include "Common/Util/TimeUtils.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/Format.h"

namespace Velmora::Common::Util::TimeUtils {

// 60 gives "1 hour" alone; zero and negative values give an empty text, since neither part is then
// positive.
QString HoursAndMinutesStringFromMinutes(int mins, const QString& between)
{
    QStringList parts;
    if (const int hours = mins / 60; hours > 0)
        parts.append(Format("{0} hour{1}", hours, hours == 1 ? "" : "s"));
    if (const int rest = mins % 60; rest > 0)
        parts.append(Format("{0} minute{1}", rest, rest == 1 ? "" : "s"));
    return parts.join(between);
}

QString GetHowLongAgoPretty(const std::optional<QDateTime>& time)
{
    constexpr qint64 Minute = 60;
    constexpr qint64 Hour = 60 * Minute;
    constexpr qint64 Day = 24 * Hour;

    if (!time || !time->isValid())
        return "unknown";
    if (*time > Clock::Now())
        return "";
    const qint64 seconds = time->msecsTo(Clock::Now()) / 1000;
    // Counts full 24-hour spans, not calendar days, so "yesterday" means 24 to 48 hours ago.
    const qint64 days = seconds / Day;
    // The tests run from the shortest span up, and each relies on the earlier ones having
    // returned.
    if (seconds < Minute)
        return "just now";
    if (seconds < Hour)
        return seconds < 2 * Minute ? "1 minute ago" : Format("{0} minutes ago", seconds / Minute);
    if (seconds < Day)
        return seconds < 2 * Hour ? "1 hour ago" : Format("{0} hours ago", seconds / Hour);
    if (days < 7)
        return days == 1 ? "yesterday" : Format("{0} days ago", days);
    // Weeks are rounded up: 8 days give (8 + 6) / 7 = 2, and 30 days give 5.
    return days <= 30 ? Format("{0} weeks ago", (days + 6) / 7) : QString();
}

} // namespace Velmora::Common::Util::TimeUtils
