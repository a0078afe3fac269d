/*
 * Ties the timeline enums to their tables: event types carry an explicit text for each value,
 * which must match the `type` field of incoming data, while card types list only their names.
 */
#include "Common/Util/TimelineTypes.h"

namespace Velmora::Common::Util {

ENUM_TABLE(TimelineEventType, ENUM_ENTRY(Attendance, "attendance"), ENUM_ENTRY(Advancement, "advancement"),
           ENUM_ENTRY(CoachAward, "coach_award"), ENUM_ENTRY(ParentAward, "parent_award"),
           ENUM_ENTRY(Milestone, "milestone"), ENUM_ENTRY(Challenge, "challenge"),
           ENUM_ENTRY(StreakAbsolute, "streak_absolute"))
ENUM_TABLE(TimelineCardType, ENUM_ENTRY(LevelUp), ENUM_ENTRY(CoachAward), ENUM_ENTRY(ParentAward),
           ENUM_ENTRY(MilestoneMental), ENUM_ENTRY(MilestonePhysical), ENUM_ENTRY(MilestoneCharacter))

} // namespace Velmora::Common::Util
