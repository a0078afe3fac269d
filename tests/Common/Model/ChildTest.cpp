/*
 * Tests the record of a child: how it is read from a server reply, written for Firestore and for
 * the cache, and how it behaves on damaged input. One sample reply feeds the first tests, which
 * compare records through their dictionary form. The rest cover the rules for advancement, which
 * need the sample ranks to be installed first, and the wording of the jersey date.
 */
#include "Common/Model/People/Child.h"
#include "Common/Util/ChildUtils.h"

#include "Platform/Async/Clock.h"
#include "Support/Damage.h"
#include "Support/SampleRanks.h"
#include "Support/ScopedTimeZone.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::Common::Model;

namespace {

using ChildRecord = Testing::TestBase;

// Mixes the forms a reply may take: a month as text, a level as a fraction, and times as seconds
// with nanoseconds.
constexpr auto Reply = R"({"firstName": "Mia", "gender": "female", "birthMonth": "2", "birthYear": 2018,
    "startDate": {"_seconds": 1700000000, "_nanoseconds": 0}, "latestResult": "r", "latestResultTimeStamp": 5,
    "latestViewedTimeStamp": 6, "level": 2.0, "progress": 7, "currentAttendanceStreak": 3, "highestAttendanceStreak": 9,
    "numCoachAwards": 4, "latestCoachAwardTimestamp": {"_seconds": 1750000000, "_nanoseconds": 123456700},
    "activeTags": ["new"], "alerts": [{"id": "a", "isBlocking": true, "message": "Due"}]})";

} // namespace

TEST_F(ChildRecord, IsReadFromAReplyAndWrittenForFirestore)
{
    const Child child("k", ParseJson(Reply));
    const ValueMap map = child.AsDictionary();

    EXPECT_EQ(child.Id, "k");
    // The reply has only a month and a year, so the day is set to the first.
    EXPECT_EQ(child.BirthDate.date(), QDate(2018, 2, 1));
    EXPECT_EQ(map["gender"], "female");
    EXPECT_EQ(map["startYear"], 2023);
    // The key is written, but with null, although the reply carried a level.
    EXPECT_TRUE(map.Contains("level") && map["level"].IsNull());
    EXPECT_EQ(map["alerts"][0]["isBlocking"], true);
    // An id in the data goes before the one passed in, and one of the wrong type leaves the record
    // without any. A month of 13 likewise gives an invalid date, whereas wrong list elements are
    // refused with an error.
    EXPECT_FALSE(Child("k", {{"id", 7}}).Id);
    EXPECT_FALSE(Child("k", {{"birthMonth", 13}, {"birthYear", 2018}}).BirthDate.isValid());
    EXPECT_THROW(Child("k", {{"activeTags", ValueList{1}}}), DataError);
    EXPECT_THROW(Child("k", {{"alerts", ValueList{nullptr}}}), DataError);
}

TEST_F(ChildRecord, TheCacheFormReadsBackWhatItWroteFarFromUtc)
{
    // Midnight here is still the day before in UTC, so a mix-up of the two would move a birth date
    // on the first into the previous month.
    const ScopedTimeZone zone(ScopedTimeZone::NewZealand);
    const Child child("k", ParseJson(Reply));

    EXPECT_EQ(Value(Child(ParseJson(ToJson(child.ToJsonNode()))).AsDictionary()), Value(child.AsDictionary()));
}

TEST_F(ChildRecord, DamageIsReadOrRefusedCleanly)
{
    Testing::UseSampleRanks();
    Testing::ExpectSurvivesDamage(ParseJson(Reply), [](const Value& reply) {
        Child child("k", reply);
        child.ShouldLevelNextClass();
        child.AsDictionary();
        child.ToJsonNode();
    });
    // A damaged reply may be refused, but reading the cache form must never throw.
    for (const Value& node : Testing::DamagedCopies(Child("k", ParseJson(Reply)).ToJsonNode()))
        EXPECT_NO_THROW(Child().FromJsonNode(node));
}

TEST_F(ChildRecord, KnowsWhatTheNextClassBrings)
{
    Testing::UseSampleRanks();
    const auto brings = [](int level, int progress) {
        Child child("k", {{"level", level}, {"progress", progress}});
        return std::pair(child.ShouldLevelNextClass(), child.ShouldRankNextClass());
    };

    EXPECT_EQ(brings(1, 6), std::pair(false, false));
    // Level 1 takes 8 classes, so after 7 the next one completes it. At level 3 the same progress
    // brings a new rank instead of a level.
    EXPECT_EQ(brings(1, 7), std::pair(true, false));
    EXPECT_EQ(brings(3, 7), std::pair(false, true));
}

TEST_F(ChildRecord, SaysWhenTheJerseySizeWasConfirmed)
{
    Child child;
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "Not Completed");
    child.JerseySizeLastUpdated = Clock::UtcNow().addDays(-3);
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "3 days ago");
    // Older dates are written out as month/day/year: 40 days before the test clock's 16 March 2027
    // is 4 February.
    child.JerseySizeLastUpdated = Clock::UtcNow().addDays(-40);
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "2/4/2027");
}

TEST_F(ChildRecord, AnAdvancementShowsOnlyOnceGrantedAndAskingLeavesTheKidAsItWas)
{
    Testing::UseSampleRanks();
    using Common::Util::ChildUtils::ShouldShowGrantedAdvancement;

    for (const ReviewedAttendance& notGranted :
         {ReviewedAttendance{}, {.WoreJersey = true, .Confirmed = true, .QueuedForCloseOut = true}}) {
        Child unknown;
        EXPECT_FALSE(ShouldShowGrantedAdvancement(unknown, notGranted));
        // Asking must not fill in a rank, level or progress that the record lacks.
        EXPECT_FALSE(unknown.Rank || unknown.Level || unknown.Progress) << "its defaults were filled in";
        Child overdue("k", {{"level", 1}, {"progress", 8}});
        EXPECT_FALSE(ShouldShowGrantedAdvancement(overdue, notGranted));
    }

    // Level 1 takes 8 classes: 5 is on time, 8 is overdue.
    const std::tuple<ReviewedAttendance, int, bool> cases[] = {
        {{.GrantedAdvancement = true}, 5, false},
        {{.GrantedAdvancement = true}, 8, true},
        {{.WoreJersey = true, .GrantedAdvancement = true}, 5, true},
        {{.Confirmed = true, .GrantedAdvancement = true}, 5, true},
        {{.GrantedAdvancement = true, .QueuedForCloseOut = true}, 5, true},
    };
    // A grant alone does not show for a child who is on time. Being overdue, or any one of jersey,
    // confirmation and queueing, is enough on top of it.
    for (const auto& [attendance, progress, shows] : cases) {
        Child child("k", {{"rank", "white"}, {"level", 1}, {"progress", progress}});
        EXPECT_EQ(ShouldShowGrantedAdvancement(child, attendance), shows)
            << progress << attendance.WoreJersey << attendance.Confirmed << attendance.QueuedForCloseOut;
    }
}
