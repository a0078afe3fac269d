/*
 * Checks small stateless conversions at their edges: ages in words, weighted picks, e-mail and
 * link texts, enum names and loosely typed map reads. Each test calls the helpers directly; only
 * the support e-mail goes through the fake host, which records the link it was asked to open.
 */
#include "Common/Util/DictionaryExtensions.h"
#include "Common/Util/EnumUtil.h"
#include "Common/Util/RandomUtil.h"
#include "Common/Util/SendEmailUtil.h"
#include "Common/Util/TimeUtils.h"
#include "Common/Util/ValidationUtils.h"
#include "QEV/Util/EnumExtensions.h"
#include "QEV/Util/StringUtils.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

using namespace Common::Util;
using SmallHelpersTest = TestBase;

TEST_F(SmallHelpersTest, TimesInWords)
{
    constexpr int Day = 86400;
    // Mostly the last second before the wording changes. Minutes, hours and days round down, but
    // weeks round up: 8 days are 2 weeks and 30 days are 5. Times in the future, or 31 days back,
    // give no text.
    const std::pair<int, const char*> cases[] = {
        {-60, ""},
        {59, "just now"},
        {119, "1 minute ago"},
        {3599, "59 minutes ago"},
        {7199, "1 hour ago"},
        {Day - 1, "23 hours ago"},
        {2 * Day - 1, "yesterday"},
        {6 * Day, "6 days ago"},
        {8 * Day, "2 weeks ago"},
        {30 * Day, "5 weeks ago"},
        {31 * Day, ""},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::GetHowLongAgoPretty(StartTime().addSecs(-seconds)), text);
    EXPECT_EQ(TimeUtils::HoursAndMinutesStringFromMinutes(61), "1 hour and 1 minute");
    EXPECT_EQ(TimeUtils::HoursAndMinutesStringFromMinutes(120), "2 hours");
}

TEST_F(SmallHelpersTest, WeightedPickFollowsTheWeights)
{
    const QStringList letters{"a", "b", "c"};
    // A fixed seed makes the counts repeatable.
    RandomUtil::Random().seed(1);
    QMap<QString, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[RandomUtil::RandomValue(letters, std::array{1.f, 0.f, 3.f})];
    // Weight 1 out of 1 + 0 + 3 gives a quarter of 4000 picks.
    EXPECT_NEAR(picks["a"], 1000, 100);
    EXPECT_EQ(picks["b"], 0);
    // There must be one weight for each value.
    EXPECT_THROW(RandomUtil::RandomValue(letters, std::array{1.f, 1.f}), std::invalid_argument);
}

TEST_F(SmallHelpersTest, TextsAreReadAndEscaped)
{
    EXPECT_TRUE(ValidationUtils::IsValidEmail("a@b.c"));
    EXPECT_FALSE(ValidationUtils::IsValidEmail("a.b@c"));
    // The result comes from "V", so the key's case does not matter, and %20 is decoded.
    EXPECT_EQ(QEV::Util::StringUtils::ExtractKeyValue("x?v=1=2&V=a%20b", "v", "?&"), "a b");

    SendEmailUtil::EmailSupport("Q&A", " ", "a@b.c");
    EXPECT_THAT(host.openedLinks, testing::SizeIs(1));
    // An unescaped & would end the subject after "Q". The blank second text adds nothing behind
    // the last &.
    EXPECT_TRUE(QUrl(host.openedLinks.first()).toEncoded().endsWith("?subject=Q%26A&"));
}

namespace {
enum class Visit { Missed, CheckedIn };
ENUM_TABLE(Visit, ENUM_ENTRY(Missed), ENUM_ENTRY(CheckedIn, "CHECKED_IN", "Checked In"))
} // namespace

TEST_F(SmallHelpersTest, EnumMembersGoByTheirOwnNames)
{
    // Neither the table's "CHECKED_IN" nor its display name is used here, only the member's name
    // in lower case. Reading it back ignores case but does not accept the table's other spelling.
    EXPECT_EQ(EnumUtil::EnumToString(Visit::CheckedIn), "checkedin");
    EXPECT_EQ(DisplayName::GetDisplayName(Visit::CheckedIn), "Checked In");
    EXPECT_EQ(EnumUtil::StringToEnum<Visit>("CHECKEDIN"), Visit::CheckedIn);
    EXPECT_EQ(EnumUtil::StringToEnum<Visit>("CHECKED_IN"), std::nullopt);
    EXPECT_EQ(EnumUtil::StringToEnum<Visit>("2"), std::nullopt);
    EXPECT_TRUE(QEV::Util::EnumExtensions::IsAny(Visit::Missed, Visit::CheckedIn, Visit::Missed));
}

TEST_F(SmallHelpersTest, DictionaryReadsConvertOrFail)
{
    const Value map{{"none", nullptr}, {"number", "12"}, {"list", ValueList{1, "2"}}, {"word", "maybe"}};
    // The key is present but null: a string read then returns nothing despite the default, while
    // an int read takes its default.
    EXPECT_EQ(DictionaryExtensions::ToString(map, "none", "default"), std::nullopt);
    EXPECT_EQ(DictionaryExtensions::ToInt(map, "none", 7), 7);
    EXPECT_EQ(DictionaryExtensions::ToInt(map, "number"), 12);
    EXPECT_THAT(DictionaryExtensions::ToList<int>(map, "list"), testing::ElementsAre(1, 2));
    EXPECT_THROW(DictionaryExtensions::ToBool(map, "word"), std::invalid_argument);
}

} // namespace Velmora::Testing
