#pragma once

#include "Common/Model/Rank/Rank.h"
#include "Common/Model/Timeline/Milestone.h"
#include "Platform/Data/Value.h"

/// The payloads of timeline events. Each is made from the whole event map, and keeps its defaults for what that lacks.
namespace Velmora::Common::Model {

/// Where and by whom an event was recorded.
struct ClassEventPayload {
    QString CenterId;
    QString ClassSessionId;
    QString StaffUserId;

protected:
    /// Reads these three from the event's payload of that kind, and gives that payload.
    Value ReadPayload(const Value& fields, const char* kind);
};

struct ClassAttendanceEvent : ClassEventPayload {
    static FieldTable Fields();
    ClassAttendanceEvent() = default;
    explicit ClassAttendanceEvent(const Value& fields);

    std::optional<int> AttendanceStreak;
};

struct AdvancementEvent : ClassEventPayload {
    static FieldTable Fields();
    AdvancementEvent() = default;
    /// The ranks are looked up in `ranks`, a copy of the rank list, so that events can be read off the main thread.
    /// Without a list a rank keeps only the name that the event gave, and no levels, until `ResolveRanks`.
    AdvancementEvent(const Value& fields, const std::optional<RankList>& ranks);

    /// Swaps a rank that holds only its name for the list's rank of that name, once the list is there. Such a rank
    /// is stored as it is, so that the name outlasts a start without the list. False while the new rank is not known.
    bool ResolveRanks();

    RankPtr OldRank;
    int OldLevel = 0;
    int OldProgress = 0;
    RankPtr NewRank;
    int NewLevel = 0;
    int NewProgress = 0;
};

struct AwardEvent : ClassEventPayload {
    static FieldTable Fields();
    AwardEvent() = default;
    AwardEvent(const Value& fields, const char* kind);

    QString AwardType;
    std::optional<int> Count;
};

using CoachAwardEvent = AwardEvent;
using ParentAwardEvent = AwardEvent;

struct MilestoneEvent : ClassEventPayload {
    static FieldTable Fields();
    MilestoneEvent() = default;
    explicit MilestoneEvent(const Value& fields);

    Milestone MilestoneType = Milestone::Mental;
    std::optional<int> Count;
    /// Filled when the timeline merges the milestones of one class.
    std::vector<Milestone> CombinedEventMilestones;
};

enum class StreakAbsoluteReason { ManualEdit, WindowViolation };
EnumTable Describe(StreakAbsoluteReason);

struct StreakAbsoluteEvent {
    static FieldTable Fields();
    StreakAbsoluteEvent() = default;
    /// Throws DataError for a streak that is no number.
    explicit StreakAbsoluteEvent(const Value& fields);

    int NewStreakValue = 0;
    StreakAbsoluteReason Reason = StreakAbsoluteReason::ManualEdit;
};

/// Holds the one payload that matches its event's type; a challenge has none.
struct TimelineEventData {
    static FieldTable Fields();

    std::optional<ClassAttendanceEvent> ClassAttendance;
    std::optional<AdvancementEvent> Advancement;
    std::optional<CoachAwardEvent> CoachAward;
    std::optional<ParentAwardEvent> ParentAward;
    std::optional<MilestoneEvent> Milestone;
    std::optional<StreakAbsoluteEvent> StreakAbsolute;
};

} // namespace Velmora::Common::Model
