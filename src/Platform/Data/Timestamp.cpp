/*
 * Converts a Timestamp to and from QDateTime, the two-part map and RFC 3339 text. The conversions
 * share one form: seconds rounded down, plus a fraction that counts forwards from them, also
 * before 1970. QDateTime holds only milliseconds, so the map and text paths carry the finer digits
 * themselves.
 */
#include "Platform/Data/Timestamp.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Data/Value.h"

#include <QRegularExpression>

namespace Velmora {
namespace {

constexpr qint64 FirstSecond = -62'135'596'800; // 0001-01-01T00:00:00Z
constexpr qint64 LastSecond = 253'402'300'799; // 9999-12-31T23:59:59Z
constexpr qint64 NanosecondsPerTick = 100;
constexpr qint64 TicksPerSecond = 10'000'000;
constexpr qint64 NanosecondsPerMillisecond = 1'000'000;

/// Splits a count of units into whole seconds and a remainder that is never negative, also before 1970.
std::pair<qint64, qint64> Split(qint64 units, qint64 unitsPerSecond)
{
    const qint64 remainder = units % unitsPerSecond;
    // Division cuts towards zero, so a negative remainder borrows a second: -1500 ms becomes -2 s
    // and 500 ms.
    if (remainder < 0)
        return {units / unitsPerSecond - 1, remainder + unitsPerSecond};
    return {units / unitsPerSecond, remainder};
}

} // namespace

Timestamp Timestamp::FromDateTime(const QDateTime& time)
{
    if (!time.isValid())
        return {FirstSecond, 0};
    const auto [whole, milliseconds] = Split(time.toMSecsSinceEpoch(), 1000);
    return {whole, qint32(milliseconds * NanosecondsPerMillisecond)};
}

QDateTime Timestamp::ToDateTime() const
{
    // The bounds also keep the multiplication by 1000 from overflowing.
    const qint64 whole = qBound(FirstSecond, seconds, LastSecond);
    return QDateTime::fromMSecsSinceEpoch(whole * 1000 + nanoseconds / NanosecondsPerMillisecond, Qt::UTC);
}

std::optional<Timestamp> Timestamp::FromMap(const Value& value)
{
    qint64 parts[2] = {};
    for (qint64* part = parts; const char* key : {"_seconds", "_nanoseconds"}) {
        if (!value.Contains(key))
            return std::nullopt;
        if (!value[key].IsInt())
            throw DataError(QString("The timestamp part \"%1\" is not an integer").arg(key));
        *part++ = value[key].AsInt();
    }

    // Nanoseconds beyond one second are carried over: 1,500,000,050 gives a carry of 1 and
    // 500,000,000 left.
    const auto [carry, ticks] = Split(parts[1] / NanosecondsPerTick, TicksPerSecond);
    // The carry is moved to the side of the limits, because adding it to an unchecked count of
    // seconds could overflow.
    if (parts[0] < FirstSecond - carry || parts[0] > LastSecond - carry)
        throw DataError("The timestamp lies outside the years 1 to 9999");
    return Timestamp{parts[0] + carry, qint32(ticks * NanosecondsPerTick)};
}

Value Timestamp::ToMap() const
{
    // Cuts to whole ticks, the precision FromMap reads: 123,456,789 is written as 123,456,700.
    return ValueMap{{"_seconds", seconds}, {"_nanoseconds", nanoseconds / NanosecondsPerTick * NanosecondsPerTick}};
}

std::optional<Timestamp> Timestamp::FromText(const QString& text)
{
    // QDateTime rounds the fraction to milliseconds, so it is read apart.
    static const QRegularExpression fraction(R"(\.(\d{1,9})\d*)");
    const std::optional<QDateTime> time = ParseIsoTime(QString(text).remove(fraction));
    if (!time)
        return std::nullopt;
    // The digits are padded on the right, so ".25" is 250,000,000 ns; no fraction gives 0, and
    // digits after the ninth are dropped.
    return Timestamp{time->toSecsSinceEpoch(), fraction.match(text).captured(1).leftJustified(9, '0').toInt()};
}

QString Timestamp::ToText() const
{
    // Padded on the left to nine digits: 5,000,000 ns is ".005000000".
    const QString fraction = nanoseconds == 0 ? QString() : QString(".%1").arg(nanoseconds, 9, 10, QChar('0'));
    return FormatTime(ToDateTime(), "yyyy-MM-ddTHH:mm:ss") + fraction + 'Z';
}

} // namespace Velmora
