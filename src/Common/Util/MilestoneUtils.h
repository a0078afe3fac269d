#pragma once

#include "Common/Model/Timeline/Milestone.h"

/// Converts milestones to and from their texts and photo tags.
namespace Velmora::Common::Util::MilestoneUtils {

std::optional<Model::Milestone> StringValueToMilestone(const QString& value);
QString MilestoneToStringValue(Model::Milestone milestone);
std::optional<Model::TagType> MilestoneToTagType(Model::Milestone milestone);
std::optional<Model::Milestone> TagTypeToMilestone(Model::TagType tag);

} // namespace Velmora::Common::Util::MilestoneUtils
