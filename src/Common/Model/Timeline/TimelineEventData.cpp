/*
 * Reads the payload of each kind of timeline event from the map under "event". Most constructors
 * take the class fields through ReadPayload and then their own. Ranks are looked up in the list
 * passed in; without one they hold only a name, and ResolveRanks later replaces them from the
 * shared list.
 */
#include "Common/Model/Timeline/TimelineEventData.h"

#include "Common/Util/MilestoneUtils.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

namespace {

std::optional<int> ReadCount(const Value& payload)
{
    // A payload without a count stands for one award or milestone; without a payload there is no
    // count at all.
    return payload.IsMap() ? std::optional(payload["count"].AsInt32(1)) : std::nullopt;
}

RankPtr ReadRank(const Value& payload, const char* key, const std::optional<RankList>& ranks)
{
    if (!payload.Contains(key))
        return nullptr;
    const std::optional<QString> text = payload[key].TryString();
    // No list yet: keep the name in a rank without levels, the mark by which Resolve() knows it.
    if (!ranks)
        return text ? std::make_shared<Rank>(*text) : nullptr;
    return Util::RankUtils::GetRankFromString(ranks, text);
}

/// A rank of the list has at least one level; one that holds only the name that an event gave has none.
bool Resolve(RankPtr& rank)
{
    // An absent rank needs no lookup and counts as resolved, as does one with levels.
    if (!rank || !rank->Levels.empty())
        return true;
    // The rank is left alone until there is a list, so its name is still there for a later call.
    if (!Util::RankUtils::HasRankList())
        return false;
    // Replaces this event's pointer and leaves the old rank object unchanged for anyone else who
    // holds it.
    rank = Util::RankUtils::GetRankFromString(rank->Name);
    return true;
}

std::optional<int> ReadStreak(const Value& value)
{
    const std::optional<int> streak = value.ConvertToInt32();
    // A missing streak is allowed and gives no value; only a value that is there but doesn't
    // convert is an error.
    if (!streak && !value.IsNull())
        throw DataError(Format("The streak {0} is not a 32-bit integer", value.ToText()));
    return streak;
}

} // namespace

// StreakAbsoluteEvent goes without these, as it does not derive from ClassEventPayload.
#define CLASS_EVENT_FIELDS FIELD(CenterId), FIELD(ClassSessionId), FIELD(StaffUserId)

ENUM_TABLE(StreakAbsoluteReason, ENUM_ENTRY(ManualEdit, "manual_edit"), ENUM_ENTRY(WindowViolation, "window_violation"))
FIELD_TABLE(ClassAttendanceEvent, CLASS_EVENT_FIELDS, FIELD(AttendanceStreak))
FIELD_TABLE(AdvancementEvent, CLASS_EVENT_FIELDS, FIELD(OldRank), FIELD(OldLevel), FIELD(OldProgress), FIELD(NewRank),
            FIELD(NewLevel), FIELD(NewProgress))
FIELD_TABLE(AwardEvent, CLASS_EVENT_FIELDS, FIELD(AwardType), FIELD(Count))
FIELD_TABLE(MilestoneEvent, CLASS_EVENT_FIELDS, FIELD(MilestoneType), FIELD(Count), FIELD(CombinedEventMilestones))
FIELD_TABLE(StreakAbsoluteEvent, FIELD(NewStreakValue), FIELD(Reason))
FIELD_TABLE(TimelineEventData, FIELD(ClassAttendance), FIELD(Advancement), FIELD(CoachAward), FIELD(ParentAward),
            FIELD(Milestone), FIELD(StreakAbsolute))

Value ClassEventPayload::ReadPayload(const Value& fields, const char* kind)
{
    Value payload = fields["event"][kind];
    CenterId = payload["centerId"].AsString();
    ClassSessionId = payload["classSessionId"].AsString();
    StaffUserId = payload["staffUserId"].AsString();
    return payload;
}

ClassAttendanceEvent::ClassAttendanceEvent(const Value& fields)
{
    try {
        // ReadPayload runs before the streak is converted, so a bad streak costs only the streak:
        // the centre, session and staff ids are already set, and the error ends in the log.
        AttendanceStreak = ReadStreak(ReadPayload(fields, "classAttendance")["attendanceStreak"]);
    } catch (const DataError& error) {
        Log::Exception(error);
    }
}

AdvancementEvent::AdvancementEvent(const Value& fields, const std::optional<RankList>& ranks)
{
    const Value payload = ReadPayload(fields, "advancement");
    OldRank = ReadRank(payload, "oldRank", ranks);
    OldLevel = payload["oldLevel"].AsInt32();
    OldProgress = payload["oldProgress"].AsInt32();
    NewRank = ReadRank(payload, "newRank", ranks);
    NewLevel = payload["newLevel"].AsInt32();
    NewProgress = payload["newProgress"].AsInt32();
}

bool AdvancementEvent::ResolveRanks()
{
    // Both ranks are tried, but only the new one decides the result.
    Resolve(OldRank);
    return Resolve(NewRank);
}

AwardEvent::AwardEvent(const Value& fields, const char* kind)
{
    const Value payload = ReadPayload(fields, kind);
    AwardType = payload["awardType"].AsString();
    Count = ReadCount(payload);
}

MilestoneEvent::MilestoneEvent(const Value& fields)
{
    const Value payload = ReadPayload(fields, "milestone");
    Count = ReadCount(payload);
    // Without the field the type stays Mental, the member's default; a text that is not recognised
    // becomes Unspecified.
    if (payload.Contains("milestoneType")) {
        const QString type = payload["milestoneType"].AsString();
        MilestoneType = Util::MilestoneUtils::StringValueToMilestone(type).value_or(Milestone::Unspecified);
    }
}

StreakAbsoluteEvent::StreakAbsoluteEvent(const Value& fields)
{
    const Value payload = fields["event"]["streakAbsolute"];
    // A missing streak becomes 0. A malformed one throws, and unlike in ClassAttendanceEvent the
    // error goes on to the caller.
    NewStreakValue = ReadStreak(payload["newStreakValue"]).value_or(0);
    // An unknown reason keeps the default, ManualEdit.
    Reason = FromWire<StreakAbsoluteReason>(payload["reason"].AsString()).value_or(Reason);
}

} // namespace Velmora::Common::Model
