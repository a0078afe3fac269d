#pragma once

#include <QDateTime>

#include <optional>

namespace Velmora::Common::Util::DateRangeUtils {

/// The time between two dates. Their texts are ISO 8601 or American: "12/1/2026", "December 1, 2026 3:00 PM".
struct DateRange {
    DateRange(std::optional<QDateTime> start, std::optional<QDateTime> end);
    /// Reads "start,end"; a date that cannot be read stays unset.
    explicit DateRange(const QString& text);

    bool IsValid() const { return startDate && endDate; }
    bool operator==(const DateRange&) const = default;

    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
};

/// A start after the end counts as that day of the year before.
bool CurrentTimeIsBetweenTimes(const DateRange& range, const QDateTime& time);
bool CurrentTimeIsBetweenTimes(const QString& startTime, const QString& endTime, const QDateTime& time);
/// Whether now lies between the two. An unset `maxDate` (invalid, or in the year 1) sets no end.
bool ItemIsWithinDates(const QDateTime& minDate, const QDateTime& maxDate);

} // namespace Velmora::Common::Util::DateRangeUtils
