#include "Common/Model/People/Child.h"

#include "Platform/Async/Clock.h"
#include "Support/Damage.h"
#include "Support/SampleRanks.h"
#include "Support/ScopedTimeZone.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::Common::Model;

namespace {

using ChildRecord = Testing::TestBase;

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
    EXPECT_EQ(child.BirthDate.date(), QDate(2018, 2, 1));
    EXPECT_EQ(map["gender"], "female");
    EXPECT_EQ(map["startYear"], 2023);
    EXPECT_TRUE(map.Contains("level") && map["level"].IsNull());
    EXPECT_EQ(map["alerts"][0]["isBlocking"], true);
    EXPECT_FALSE(Child("k", {{"id", 7}}).Id);
    EXPECT_FALSE(Child("k", {{"birthMonth", 13}, {"birthYear", 2018}}).BirthDate.isValid());
    EXPECT_THROW(Child("k", {{"activeTags", ValueList{1}}}), DataError);
    EXPECT_THROW(Child("k", {{"alerts", ValueList{nullptr}}}), DataError);
}

TEST_F(ChildRecord, TheCacheFormReadsBackWhatItWroteFarFromUtc)
{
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
    EXPECT_EQ(brings(1, 7), std::pair(true, false));
    EXPECT_EQ(brings(3, 7), std::pair(false, true));
}

TEST_F(ChildRecord, SaysWhenTheJerseySizeWasConfirmed)
{
    Child child;
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "Not Completed");
    child.JerseySizeLastUpdated = Clock::UtcNow().addDays(-3);
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "3 days ago");
    child.JerseySizeLastUpdated = Clock::UtcNow().addDays(-40);
    EXPECT_EQ(child.GetJerseySizeLastUpdatedAsString(), "2/4/2027");
}
