#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Util {

/// What a timeline event is about.
enum class TimelineEventType { Attendance, Advancement, CoachAward, ParentAward, Milestone, Challenge, StreakAbsolute };
EnumTable Describe(TimelineEventType);

/// The look of an event's card.
enum class TimelineCardType {
    LevelUp,
    CoachAward,
    ParentAward,
    MilestoneMental,
    MilestonePhysical,
    MilestoneCharacter
};
EnumTable Describe(TimelineCardType);

} // namespace Velmora::Common::Util
