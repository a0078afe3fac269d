/*
 * Ties milestones and photo tags to their text forms.
 */
#include "Common/Model/Timeline/Milestone.h"

namespace Velmora::Common::Model {

// Milestones give their text explicitly, so renaming an enumerator leaves it unchanged; the tag
// entries below give only the enumerator.
ENUM_TABLE(Milestone, ENUM_ENTRY(Mental, "milestone_mental"), ENUM_ENTRY(Physical, "milestone_physical"),
           ENUM_ENTRY(Character, "milestone_character"), ENUM_ENTRY(Unspecified, "milestone_unspecified"))
ENUM_TABLE(TagType, ENUM_ENTRY(Rankup), ENUM_ENTRY(CoachAward), ENUM_ENTRY(ParentAward), ENUM_ENTRY(FirstClass),
           ENUM_ENTRY(MilestoneMental), ENUM_ENTRY(MilestonePhysical), ENUM_ENTRY(MilestoneCharacter))

} // namespace Velmora::Common::Model
