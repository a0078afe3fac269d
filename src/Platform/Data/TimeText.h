#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Date-times as text, and the spans between them. Names of months and days are English whatever the device's locale.
/// An invalid QDateTime stands for "no time": it sorts first and is written as the empty text.
namespace Velmora {

namespace TimePattern {
inline constexpr const char* General = "MM/dd/yyyy HH:mm:ss";
inline constexpr const char* ShortDate = "M/d/yyyy";
inline constexpr const char* ShortTime = "h:mm tt";
inline constexpr const char* ShortDateLongTime = "M/d/yyyy h:mm:ss tt";
} // namespace TimePattern

/// Writes the time in its own zone. Runs of y, M, d, H (24 hours), h (12 hours), m and s stand for the usual parts,
/// "tt" for AM or PM and "fff" for milliseconds; every other character is copied.
QString FormatTime(const QDateTime& time, const QString& pattern);

/// Keeps the zone that the text states; a text without one is local time.
std::optional<QDateTime> ParseIsoTime(const QString& text);
/// Always with the zone ("Z" or an offset); with milliseconds only when there are any.
QString ToIsoText(const QDateTime& time);
/// In local time, always with milliseconds and the offset, "+00:00" rather than "Z": "2027-03-17T04:00:00.250+13:00".
QString ToLocalIsoText(const QDateTime& time);

/// The form of HTTP headers: "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<QDateTime> ParseHttpTime(const QString& text);
QString ToHttpText(const QDateTime& time);

/// The time that passes from one to the other, in days of 24 hours; 0 when either is invalid.
double TotalDays(const QDateTime& from, const QDateTime& to);
/// Whole days by the local wall clock, cut towards zero: noon to noon is one day, also when the clocks change.
int WholeLocalDays(const QDateTime& from, const QDateTime& to);
/// Whole years of 365.25 days, cut towards zero.
int WholeYears(const QDateTime& from, const QDateTime& to);

} // namespace Velmora
