/*
 * Turns date-times into text and back and measures the spans between them. FormatTime cuts a
 * pattern into runs of one repeated character and has FormatRun write each; the ISO and HTTP
 * functions rely on Qt's own formats. The C locale keeps names English.
 */
#include "Platform/Data/TimeText.h"

#include <QLocale>

namespace Velmora {
namespace {

// A pattern for QLocale, not for FormatTime, which would copy the quotes into the text.
constexpr const char* HttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
constexpr double MillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr double DaysPerYear = 365.25;

QString FormatRun(const QDateTime& time, const QString& run)
{
    const int hour = time.time().hour();
    switch (run.front().unicode()) {
    case 'y':
    case 'M':
    case 'd':
    case 'H':
    case 'm':
    case 's':
        return QLocale::c().toString(time, run);
    case 'h':
        // Maps 0 to 12 and 13 to 1. It is computed because Qt's own "h" counts to 23 unless the
        // same pattern holds an AM/PM mark.
        return QString::number((hour + 11) % 12 + 1).rightJustified(qMin(run.size(), 2), '0');
    case 't':
        return QString(hour < 12 ? "AM" : "PM").left(run.size());
    case 'f':
        // Cuts or pads the three digits to the run's length: 250 ms gives "2" for "f" and "250000"
        // for "ffffff".
        return QLocale::c().toString(time, "zzz").leftJustified(run.size(), '0', true);
    default:
        return run;
    }
}

/// The same reading of the clock, in a zone whose days all have 24 hours.
QDateTime WallClock(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    return {local.date(), local.time(), Qt::UTC};
}

} // namespace

QString FormatTime(const QDateTime& time, const QString& pattern)
{
    QString text;
    for (qsizetype start = 0, end = 0; time.isValid() && start < pattern.size(); start = end) {
        while (end < pattern.size() && pattern[end] == pattern[start])
            ++end;
        text += FormatRun(time, pattern.mid(start, end - start));
    }
    return text;
}

std::optional<QDateTime> ParseIsoTime(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QString ToIsoText(const QDateTime& time)
{
    // Qt writes a local time without any zone, so it is first given its fixed offset.
    const QDateTime zoned = time.timeSpec() == Qt::LocalTime ? time.toOffsetFromUtc(time.offsetFromUtc()) : time;
    return zoned.toString(time.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

QString ToLocalIsoText(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    // The sign is written apart because a QTime cannot be negative: -19800 seconds becomes "-" and
    // "05:30".
    const QString zone
        = QString(offset < 0 ? '-' : '+') + QLocale::c().toString(QTime(0, 0).addSecs(qAbs(offset)), "HH:mm");
    return QLocale::c().toString(local, "yyyy-MM-dd'T'HH:mm:ss.zzz") + zone;
}

std::optional<QDateTime> ParseHttpTime(const QString& text)
{
    // The zone is put as a numeric offset, the form that RFC 2822 parsing takes.
    const QDateTime time = QDateTime::fromString(QString(text).replace(" GMT", " +0000"), Qt::RFC2822Date);
    return time.isValid() ? std::optional(time.toUTC()) : std::nullopt;
}

QString ToHttpText(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), HttpPattern);
}

double TotalDays(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / MillisecondsPerDay;
}

int WholeLocalDays(const QDateTime& from, const QDateTime& to)
{
    // Over a 23-hour day, noon to noon would be 0.96 days and be cut to 0; the wall clock makes it
    // 1.
    return int(TotalDays(WallClock(from), WallClock(to)));
}

int WholeYears(const QDateTime& from, const QDateTime& to)
{
    // 365 days give 0 and 366 give 1, as the average year is the measure.
    return int(TotalDays(from, to) / DaysPerYear);
}

} // namespace Velmora
