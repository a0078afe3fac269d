/*
 * Turns stored value maps into timeline events, writes those to their JSON form and reads them
 * back. EventMap builds one input that carries the payloads of several types at once and DataOf
 * converts it for a single type, so that the tests see the type field alone pick the payload.
 * Ranks are looked up in a shared list, which UseSampleRanks has to fill before a test can expect
 * real ranks. The tests on missing ranks depend on it being absent at first.
 */
#include "Common/Util/RankUtils.h"
#include "Common/Util/TimelineUtils.h"
#include "Platform/Data/Record.h"
#include "Support/Damage.h"
#include "Support/SampleRanks.h"
#include "Support/TestBase.h"

#include <future>

using namespace Velmora;
using namespace Velmora::Common::Model;
using namespace Velmora::Common::Util;

namespace {

using TimelineEvents = Testing::TestBase;

// The order matters: TheJsonFormReadsBackWhatItWrote expects a name's index here to equal the
// number written for TimelineEventType, so "attendance" is 0 and "streak_absolute" is 6.
const QStringList Types{"attendance", "advancement", "coach_award",    "parent_award",
                        "milestone",  "challenge",   "streak_absolute"};

/// Holds the payload of every type.
Value EventMap(const QString& type)
{
    // Several values need converting: the streak 6.5 is read as 6, and "7" in text as the number
    // 7. The old rank 1 names no rank and ends up as the starting rank. The first photo is a bare
    // 3, which is dropped, so that the described photo becomes number 0.
    Value fields = ParseJson(R"({"timestamp": {"_seconds": 7, "_nanoseconds": 100}, "classSessionId": "",
        "photos": [3, {"fileGuid": "f", "urls": {"s": "small"}, "defaultUrl": ["s", "other"], "childTags": {"k": ["a"]}}],
        "event": {"classAttendance": {"attendanceStreak": 6.5}, "advancement": {"oldRank": 1, "newRank": "Yellow"},
            "coachAward": {"classSessionId": "class", "awardType": "grit"}, "parentAward": {"count": 2},
            "milestone": {"milestoneType": "other"}, "streakAbsolute": {"newStreakValue": "7", "reason": "window_violation"}}})");
    fields.Set("type", type);
    return fields;
}

TimelineEventData DataOf(const QString& type)
{
    // The data is copied out, as the event itself ends with this statement. CreateModel gives null
    // for a type it does not know, so only names from Types may be passed.
    return TimelineUtils::CreateModel(EventMap(type))->TimelineEventData;
}

} // namespace

TEST_F(TimelineEvents, EachTypeGetsItsOwnPayload)
{
    Testing::UseSampleRanks();

    EXPECT_EQ(DataOf("attendance").ClassAttendance->AttendanceStreak, 6);
    EXPECT_EQ(DataOf("advancement").Advancement->OldRank->Name, "white");
    EXPECT_EQ(DataOf("advancement").Advancement->NewRank->Name, "yellow");
    // The coachAward payload holds no count, yet one award is counted. Without any payload the
    // count stays empty, as the last check of this test shows.
    EXPECT_EQ(DataOf("coach_award").CoachAward->Count, 1);
    EXPECT_EQ(DataOf("parent_award").ParentAward->Count, 2);
    EXPECT_EQ(DataOf("milestone").Milestone->MilestoneType, Milestone::Unspecified);
    EXPECT_EQ(DataOf("streak_absolute").StreakAbsolute->NewStreakValue, 7);
    EXPECT_EQ(DataOf("streak_absolute").StreakAbsolute->Reason, StreakAbsoluteReason::WindowViolation);
    // No payload belongs to a challenge, so nothing is left once the nulls are removed, although
    // the map holds the payloads of other types.
    EXPECT_EQ(WithoutNulls(ToValue(DataOf("challenge"))).Size(), 0);

    const auto award = TimelineUtils::CreateModel(EventMap("coach_award"));
    EXPECT_EQ(award->ClassSessionId(), "class");
    EXPECT_EQ(award->Photos->at(0)->Url(), "small");
    EXPECT_FALSE(TimelineUtils::CreateModel({{"type", "coach_award"}})->TimelineEventData.CoachAward->Count);
}

TEST_F(TimelineEvents, AnotherThreadReadsRanksFromTheCopyItIsGiven)
{
    Testing::UseSampleRanks();
    // Taken on the test's own thread, before the other one starts. The lambda may hold it by
    // reference because get() waits for the thread to end.
    const auto ranks = RankUtils::CopyRankList();
    // The rank list itself belongs to the main thread, which checks that nothing else touches it.
    const auto event = std::async(std::launch::async, [&ranks] {
                           return TimelineUtils::CreateModel(EventMap("advancement"), ranks);
                       }).get();
    EXPECT_EQ(event->TimelineEventData.Advancement->OldRank, RankUtils::GetStartingRank());
    EXPECT_EQ(event->TimelineEventData.Advancement->NewRank, RankUtils::GetRankFromString("YELLOW"));
}

TEST_F(TimelineEvents, WithoutTheRankListAnAdvancementKeepsTheNamesItGaveUntilTheListComes)
{
    // UseSampleRanks has not run yet, so "Yellow" cannot be looked up and ResolveRanks reports
    // false.
    auto advancement = *TimelineUtils::CreateModel(EventMap("advancement"))->TimelineEventData.Advancement;
    EXPECT_FALSE(advancement.ResolveRanks());
    // Stored in the form of a rank, so that the name outlasts a start without the list.
    EXPECT_EQ(ToValue(advancement)["NewRank"],
              (Value{{"Name", "yellow"}, {"DisplayName", "Yellow"}, {"Levels", ValueList()}}));
    EXPECT_FALSE(advancement.OldRank) << "1 names no rank";

    Testing::UseSampleRanks();
    const auto stored = FromValue<AdvancementEvent>(ToValue(advancement));
    // Both the event in memory and the one read back from its stored form must resolve. The loop
    // works on copies, because advancement is used again below.
    for (AdvancementEvent event : {advancement, stored}) {
        EXPECT_TRUE(event.ResolveRanks());
        EXPECT_EQ(event.NewRank, RankUtils::GetRankFromString("yellow"));
    }
    // A file written before held null in their place, which still loads, with nothing to resolve.
    Value before = ToValue(advancement);
    before.Set("NewRank", Value());
    auto withoutNames = FromValue<AdvancementEvent>(before);
    // True means that no name is waiting any longer, not that a rank was found.
    EXPECT_TRUE(withoutNames.ResolveRanks());
    EXPECT_FALSE(withoutNames.NewRank);
    // A name that the list does not hold is read as with the list: the starting rank.
    advancement.NewRank = std::make_shared<Rank>("mauve");
    EXPECT_TRUE(advancement.ResolveRanks());
    EXPECT_EQ(advancement.NewRank, RankUtils::GetStartingRank());
    EXPECT_TRUE(Logged("Couldn't find rank mauve, returning starting rank"));
}

TEST_F(TimelineEvents, AnUnknownTypeIsLoggedAndLeftOut)
{
    // CoachAward is written as "award", while reading knows it as "coach_award", so the two
    // conversions are not each other's inverse.
    EXPECT_FALSE(TimelineUtils::CreateModel(
        EventMap(TimelineUtils::ConvertTimelineEventTypeToString(TimelineEventType::CoachAward))));
    EXPECT_TRUE(Logged("Could not convert 'award' to timeline type."));
}

TEST_F(TimelineEvents, TheJsonFormReadsBackWhatItWrote)
{
    Testing::UseSampleRanks();
    for (const QString& type : Types) {
        const Value written = ToValue(TimelineUtils::CreateModel(EventMap(type)));

        EXPECT_EQ(written["TimelineEventType"], Types.indexOf(type));
        EXPECT_EQ(written["Photos"][0]["DefaultUrl"], (Value{{"Item1", "s"}, {"Item2", "other"}}));
        // The comparison goes through text, so a field that is written but not read back would
        // show up here.
        EXPECT_EQ(ToValue(FromJsonText<TimelineEvent>(ToJson(written))), written);
    }
}

TEST_F(TimelineEvents, DamagedEventsAreReadOrRefusedCleanly)
{
    Testing::UseSampleRanks();
    for (const QString& type : Types)
        Testing::ExpectSurvivesDamage(EventMap(type), [](const Value& fields) { TimelineUtils::CreateModel(fields); });
}

TEST_F(TimelineEvents, APhotosDefaultKeyWinsOverItsDefaultPair)
{
    const auto urlOf = [](const char* json) { return ClassPhoto(ParseJson(json)).Url(); };

    EXPECT_EQ(urlOf(R"({"urls": {"s": "1", "l": "2"}, "defaultUrlKey": "l", "defaultUrl": ["s", "3"]})"), "2");
    // The pair only names a key. "l" is missing from urls, and the "3" beside it does not stand in
    // for it. A pair with one entry, as in the next check, is no pair at all.
    EXPECT_FALSE(urlOf(R"({"urls": {"s": "1"}, "defaultUrl": ["l", "3"]})"));
    EXPECT_FALSE(urlOf(R"({"urls": {"s": "1"}, "defaultUrl": ["s"]})"));
    EXPECT_FALSE(urlOf("{}"));
    EXPECT_TRUE(Logged("If the photo has no URLs"));
}
