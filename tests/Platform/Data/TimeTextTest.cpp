/*
 * Checks how times, timestamps and versions are turned into text and back. The process's time zone
 * is set for a scope at a time, since local forms depend on it, and one fixed UTC moment is then
 * written in several zones and patterns. Timestamps are checked at the edges of their range and
 * precision, and versions by how their parts rank.
 */
#include "Platform/Data/TimeText.h"

#include "Platform/Data/Json.h"
#include "Platform/Data/Version.h"
#include "Support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace Velmora;

TEST(TimeText, FormatsPatternsInTheTimesOwnZone)
{
    const ScopedTimeZone zone(ScopedTimeZone::NewZealand);
    const QDateTime time = *ParseIsoTime("2026-03-04T11:05:09Z");

    EXPECT_EQ(FormatTime(time, TimePattern::General), "03/04/2026 11:05:09");
    // 11:05 UTC is 00:05 on the next day at +13:00, which a 12-hour clock shows as 12:05 AM.
    EXPECT_EQ(FormatTime(time.toLocalTime(), "dddd MMMM dd, h:mm tt"), "Thursday March 05, 12:05 AM");
    // Two hours on is 13:05 in UTC, and "hh" is the 12-hour form, hence 01.
    EXPECT_EQ(FormatTime(time.addSecs(7200), "MM.dd.yy hh"), "03.04.26 01");
    EXPECT_EQ(ToIsoText(time.toLocalTime()), "2026-03-05T00:05:09+13:00");
    EXPECT_EQ(ToLocalIsoText(time), "2026-03-05T00:05:09.000+13:00");
    EXPECT_EQ(ToLocalIsoText(time.addMSecs(-1)), "2026-03-05T00:05:08.999+13:00");
    {
        const ScopedTimeZone utc("UTC0");
        EXPECT_EQ(ToLocalIsoText(time), "2026-03-04T11:05:09.000+00:00");
        // A POSIX zone counts its offset westwards, so 3:30 here means UTC-03:30, and 11:05
        // becomes 07:35.
        const ScopedTimeZone west("<-0330>3:30");
        EXPECT_EQ(ToLocalIsoText(time), "2026-03-04T07:35:09.000-03:30");
    }
    EXPECT_EQ(ToHttpText(time.toLocalTime()), "Wed, 04 Mar 2026 11:05:09 GMT");
    EXPECT_EQ(ParseHttpTime("Wed, 04 Mar 2026 11:05:09 GMT"), time);
    EXPECT_FALSE(ParseHttpTime("yesterday"));
}

TEST(TimeText, NoonToNoonIsADayWhenTheClocksChange)
{
    const ScopedTimeZone zone(ScopedTimeZone::NewZealand);
    const QDateTime before = *ParseIsoTime("2026-09-26T12:00:00");
    const QDateTime after = *ParseIsoTime("2026-09-27T12:00:00");

    // New Zealand's clocks go forward in this night, so 23 hours pass between the two noons.
    // WholeLocalDays goes by the local clock and still counts one day, but none when a second is
    // lacking.
    EXPECT_DOUBLE_EQ(TotalDays(before, after), 23.0 / 24);
    EXPECT_EQ(WholeLocalDays(before.toUTC(), after), 1);
    EXPECT_EQ(WholeLocalDays(before, after.addSecs(-1)), 0);
}

TEST(Timestamp, ReadsItsMapFormExactly)
{
    const auto read = [](Value seconds, Value nanoseconds) {
        return Timestamp::FromMap({{"_seconds", seconds}, {"_nanoseconds", nanoseconds}});
    };
    // The map form is cut down to steps of 100 nanoseconds, not rounded up.
    EXPECT_EQ(read(1, 999'999'999), (Timestamp{1, 999'999'900}));
    EXPECT_FALSE(Timestamp::FromMap({{"_seconds", 1}}));
    EXPECT_THROW(read("1", 0), DataError);
    EXPECT_THROW(read(1, 0.0), DataError);
    // Seconds and nanoseconds that leave the range together must throw and not wrap round.
    EXPECT_THROW(read(INT64_MAX, INT64_MAX), DataError);
    EXPECT_THROW(read(INT64_MIN, -100), DataError);

    // Lies 1.75 seconds before 1970, so the fraction must survive a negative count of seconds.
    const QDateTime early = *ParseIsoTime("1969-12-31T23:59:58.250Z");
    EXPECT_EQ(Timestamp::FromMap(Timestamp::FromDateTime(early).ToMap())->ToDateTime(), early);
}

TEST(Timestamp, TextKeepsNanoseconds)
{
    // Text keeps all nine digits, where the map form above cuts the last two.
    EXPECT_EQ(Timestamp::FromText("1970-01-01T01:00:01.999999999+01:00")->ToText(), "1970-01-01T00:00:01.999999999Z");
}

TEST(Version, AnAbsentPartRanksLowest)
{
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    // Parts compare as numbers: 2 ranks below 10, although "2" sorts after "1" as text.
    EXPECT_LT(Version::Parse("1.2.1"), Version::Parse("1.10"));
    EXPECT_EQ(Version::Parse("1.02.3").ToString(), "1.2.3");
    // One part is too few and five are too many, and the last text has a part beyond 32 bits.
    for (const char* text : {"", "1", "1.", "1.-2", "1.x", "1.2.3.4.5", "1.99999999999"})
        EXPECT_FALSE(Version::TryParse(text)) << text;
}
