/*
 * Checks how KidUtils works out the classes left until the next level or rank, the matching
 * progress fractions and when a granted advancement is shown. The results depend on a rank list
 * that UseSampleRanks installs, so a test has to install it before it expects real numbers. KidAt
 * builds a kid with nothing but its progression set.
 */
#include "QEV/Util/KidUtils.h"
#include "Support/SampleRanks.h"
#include "Support/TestBase.h"

#include <climits>

using namespace Velmora;
using namespace Velmora::QEV::Util;
using Common::Util::ClassesUntilLevelUp;
using QEV::Model::Kid;

namespace {

using KidProgress = Testing::TestBase;

Kid KidAt(std::optional<QString> rank, int level, int progress)
{
    Kid kid;
    kid.Progression = {std::move(rank), level, progress};
    return kid;
}

} // namespace

TEST_F(KidProgress, CountsAndFractions)
{
    struct Case {
        Kid kid;
        std::optional<int> untilRank;
        std::optional<ClassesUntilLevelUp> untilLevel;
        // Like untilLevel, but once the current level is finished, the surplus counts towards the
        // level after it.
        std::optional<ClassesUntilLevelUp> untilLevelAdded;
        float levelFraction;
        float rankFraction;
    };
    // The sample white rank has three levels of eight classes. Level 2 with 3 classes makes 8 + 3
    // = 11 of 24, so 13 remain for the rank and 5 for level 3. With 10 classes in level 1 the kid
    // is 2 overdue, and adding the next level's 8 gives 6 until level 3. A level beyond the third
    // extends the total: level 4 with 2 classes is 26 of 32. Yellow is the last rank, so it has no
    // next one. A kid without a rank counts as being in the first.
    Case cases[] = {
        {KidAt("WHITE", 2, 3), 13, {{5, 3}}, {{5, 3}}, 0.375F, 11.0F / 24},
        {KidAt("white", 1, 10), 14, {{-2, 2}}, {{6, 3}}, 1, 10.0F / 24},
        {KidAt("white", 3, 8), 0, {{0, 1}}, {{8, 2}}, 1, 1},
        {KidAt("white", 4, 2), 6, {{6, 1}}, {}, 0.25F, 26.0F / 32},
        {KidAt("white", 4, 10), -2, {{-2, 1}}, {}, 1, 1},
        {KidAt("white", 0, 0), 24, {}, {}, 1, 0},
        {KidAt("yellow", 1, 2), {}, {{6, 2}}, {{6, 2}}, 0.25F, 1},
        {KidAt("yellow", 3, 2), {}, {}, {}, 1, 1},
        {KidAt(std::nullopt, 1, 4), 20, {{4, 2}}, {{4, 2}}, 0.5F, 4.0F / 24},
        {Kid(), 24, {{8, 2}}, {{8, 2}}, 0, 0},
    };
    Testing::UseSampleRanks();

    for (Case& expected : cases) {
        // Names the row's index when a check fails.
        SCOPED_TRACE(&expected - cases);
        const auto untilRank = KidUtils::GetClassesUntilRankUp(expected.kid);
        EXPECT_EQ(untilRank ? std::optional(untilRank->classes) : std::nullopt, expected.untilRank);
        EXPECT_EQ(KidUtils::GetClassesUntilLevelUpAllowOverdue(expected.kid), expected.untilLevel);
        EXPECT_EQ(KidUtils::GetClassesUntilLevelUpAddOverdue(expected.kid), expected.untilLevelAdded);
        EXPECT_FLOAT_EQ(KidUtils::GetLevelProgressNormalized(expected.kid), expected.levelFraction);
        EXPECT_FLOAT_EQ(KidUtils::GetRankProgressNormalized(expected.kid), expected.rankFraction);
    }
}

TEST_F(KidProgress, WithoutRanksOrWithLevelsOfZeroNothingCanBeWorkedOut)
{
    Kid kid = KidAt("white", 0, -1);
    // The first round runs without any ranks, and its last line installs a rank of zeros for the
    // second. Both leave nothing to divide by: counts are empty and fractions are 1.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(KidUtils::GetClassesUntilLevelUpAllowOverdue(kid));
        EXPECT_FALSE(KidUtils::GetClassesUntilLevelUpAddOverdue(kid));
        EXPECT_EQ(KidUtils::GetLevelProgressNormalized(kid), 1);
        EXPECT_EQ(KidUtils::GetRankProgressNormalized(kid), 1);
        Testing::UseSampleRanks({{0, 0}});
    }
}

TEST_F(KidProgress, HugeNumbersDoNotOverflow)
{
    Testing::UseSampleRanks({{INT_MAX, 1}, {INT_MAX, INT_MAX}});
    // Subtracting INT_MIN from a positive number exceeds int, so the counts are expected to stop
    // at INT_MAX and the fraction at 0.
    Kid kid = KidAt("white", 1, INT_MIN);

    EXPECT_EQ(KidUtils::GetClassesUntilRankUp(kid)->classes, INT_MAX);
    EXPECT_EQ(KidUtils::GetClassesUntilLevelUpAllowOverdue(kid)->classes, INT_MAX);
    EXPECT_EQ(KidUtils::GetRankProgressNormalized(kid), 0);
}

TEST_F(KidProgress, AGrantedAdvancementShowsOnceItIsSettledWornOrOverdue)
{
    Testing::UseSampleRanks();
    Kid onTime = KidAt("white", 1, 5);
    // With 8 of 8 classes done none are left, which already counts as overdue, while 5 of 8 is
    // still on time.
    Kid overdue = KidAt("white", 1, 8);

    // Without a grant nothing shows, even when overdue. With one, being overdue, a worn jersey or
    // a confirmation is enough by itself.
    EXPECT_FALSE(KidUtils::ShouldShowGrantedAdvancement(overdue, {.WoreJersey = true}));
    EXPECT_FALSE(KidUtils::ShouldShowGrantedAdvancement(onTime, {.GrantedAdvancement = true}));
    EXPECT_TRUE(KidUtils::ShouldShowGrantedAdvancement(overdue, {.GrantedAdvancement = true}));
    EXPECT_TRUE(KidUtils::ShouldShowGrantedAdvancement(onTime, {.WoreJersey = true, .GrantedAdvancement = true}));
    EXPECT_TRUE(KidUtils::ShouldShowGrantedAdvancement(onTime, {.Confirmed = true, .GrantedAdvancement = true}));
}
