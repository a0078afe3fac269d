#pragma once

#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Model {

/// The pillar in which a kid reached a milestone.
enum class Milestone { Mental, Physical, Character, Unspecified };
EnumTable Describe(Milestone);

/// Why a kid is tagged on a photo.
enum class TagType {
    Rankup,
    CoachAward,
    ParentAward,
    FirstClass,
    MilestoneMental,
    MilestonePhysical,
    MilestoneCharacter
};
EnumTable Describe(TagType);

} // namespace Velmora::Common::Model
