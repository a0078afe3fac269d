/*
 * Reads dates from texts and tells whether a time lies between two of them. ParseRange reads both
 * ends through ParseDate and logs an error if either fails, yet still returns the range, for which
 * the check then answers false.
 */
#include "Common/Util/DateRangeUtils.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"

#include <QLocale>

namespace Velmora::Common::Util::DateRangeUtils {
namespace {

std::optional<QDateTime> ParseDate(const QString& text)
{
    // The C locale keeps month names English whatever the device's language. A text must match one
    // date form plus one time form entirely, so "December 1, 2026 3:00 PM" passes only with "MMMM
    // d, yyyy" and " h:mm AP".
    for (const char* date : {"M/d/yyyy", "yyyy-MM-dd", "MMMM d, yyyy", "MMMM d yyyy", "MMM d, yyyy", "MMM d yyyy"}) {
        for (const char* time : {"", " H:mm", " H:mm:ss", " h:mm AP", " h:mm:ss AP"}) {
            if (const QDateTime parsed = QLocale::c().toDateTime(text.trimmed(), QString(date) + time);
                parsed.isValid())
                return parsed;
        }
    }
    return ParseIsoTime(text.trimmed());
}

DateRange ParseRange(const QString& start, const QString& end)
{
    const DateRange range(ParseDate(start), ParseDate(end));
    if (!range.IsValid())
        Log::Error("A String was not recognized as a valid DateTime: " + start + " : " + end);
    return range;
}

} // namespace

DateRange::DateRange(std::optional<QDateTime> start, std::optional<QDateTime> end)
    : startDate(std::move(start))
    , endDate(std::move(end))
{
}

DateRange::DateRange(const QString& text)
{
    // Text without a comma leaves both dates unset and logs nothing; parts after the second are
    // ignored.
    if (const QStringList parts = text.split(','); parts.size() >= 2)
        *this = ParseRange(parts[0], parts[1]);
}

bool CurrentTimeIsBetweenTimes(const DateRange& range, const QDateTime& time)
{
    if (!range.IsValid())
        return false;
    const QDateTime& end = *range.endDate;
    // A range from 1 December 2026 to 1 February 2026 starts at midnight on 1 December 2025; the
    // start's time of day is dropped.
    const QDateTime start
        = *range.startDate > end ? range.startDate->date().addYears(-1).startOfDay() : *range.startDate;
    // Ranges that ended by this day were written with an exclusive end.
    const bool includesEnd = end > QDate(2023, 8, 7).startOfDay();
    return start < time && (includesEnd ? time <= end : time < end);
}

bool CurrentTimeIsBetweenTimes(const QString& startTime, const QString& endTime, const QDateTime& time)
{
    return CurrentTimeIsBetweenTimes(ParseRange(startTime, endTime), time);
}

bool ItemIsWithinDates(const QDateTime& minDate, const QDateTime& maxDate)
{
    const QDateTime now = Clock::Now();
    // Both bounds count as inside. An invalid date reports the year 0, so it passes the same test
    // as the year 1.
    return now >= minDate && (maxDate.date().year() < 2 || now <= maxDate);
}

} // namespace Velmora::Common::Util::DateRangeUtils
