/*
 * Converts texts through the enumeration's wire form, and photo tags through one table searched in
 * both directions. A milestone or tag without a row gives nothing.
 */
#include "Common/Util/MilestoneUtils.h"

namespace Velmora::Common::Util::MilestoneUtils {

using namespace Model;

namespace {

// A search stops at the first match, so a milestone or tag listed twice would convert back to
// something else.
constexpr std::pair<Milestone, TagType> Tags[] = {
    {Milestone::Mental, TagType::MilestoneMental},
    {Milestone::Physical, TagType::MilestonePhysical},
    {Milestone::Character, TagType::MilestoneCharacter},
};

} // namespace

std::optional<Milestone> StringValueToMilestone(const QString& value)
{
    return FromWire<Milestone>(value);
}

QString MilestoneToStringValue(Milestone milestone)
{
    // A milestone without a wire text becomes an empty string, not a missing value.
    return ToWire(milestone).value_or(QString());
}

std::optional<TagType> MilestoneToTagType(Milestone milestone)
{
    const auto* found = std::ranges::find(Tags, milestone, &std::pair<Milestone, TagType>::first);
    return found == std::end(Tags) ? std::nullopt : std::optional(found->second);
}

std::optional<Milestone> TagTypeToMilestone(TagType tag)
{
    const auto* found = std::ranges::find(Tags, tag, &std::pair<Milestone, TagType>::second);
    return found == std::end(Tags) ? std::nullopt : std::optional(found->first);
}

} // namespace Velmora::Common::Util::MilestoneUtils
