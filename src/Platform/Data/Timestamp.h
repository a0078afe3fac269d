#pragma once

#include <QDateTime>

#include <compare>
#include <optional>

namespace Velmora {

class Value;

/// A point in time as the backend stores it: seconds since 1970-01-01T00:00:00Z and nanoseconds within that second.
struct Timestamp {
    qint64 seconds = 0;
    qint32 nanoseconds = 0;

    /// An invalid date-time gives the start of the year 1.
    static Timestamp FromDateTime(const QDateTime& time);
    /// In UTC, to the millisecond.
    QDateTime ToDateTime() const;
    QDateTime ToLocalTime() const { return ToDateTime().toLocalTime(); }

    /// Reads {"_seconds", "_nanoseconds"} to a precision of 100 ns; nothing unless the value is a map with both.
    /// Throws DataError for a part that is no integer and for a time outside the years 1 to 9999.
    static std::optional<Timestamp> FromMap(const Value& value);
    Value ToMap() const;

    /// RFC 3339 with up to nine digits of fraction.
    static std::optional<Timestamp> FromText(const QString& text);
    QString ToText() const;

    auto operator<=>(const Timestamp&) const = default;
};

} // namespace Velmora
