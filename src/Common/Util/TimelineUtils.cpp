/*
 * Turns raw field maps into timeline events and translates between event types, photo tags, card
 * types and display names. `CreateModel` checks the `type` field, converts it through the enum
 * table and passes the fields on to the `TimelineEvent` constructor along with a rank list. The
 * other functions are independent lookups that share no changing state.
 */
#include "Common/Util/TimelineUtils.h"

#include "Common/Util/RankUtils.h"
#include "Platform/Core/Log.h"

#include <QHash>

namespace Velmora::Common::Util::TimelineUtils {

// Takes its own copy of the shared rank list at the time of the call, so this overload touches
// global state and the other one does not.
std::shared_ptr<Model::TimelineEvent> CreateModel(const Value& fields)
{
    return CreateModel(fields, RankUtils::CopyRankList());
}

std::shared_ptr<Model::TimelineEvent> CreateModel(const Value& fields, const std::optional<Model::RankList>& ranks)
{
    if (!fields.Contains("type")) {
        Log::Warning("`type` field missing from model dictionary when creating a TimelineEvent.");
        return nullptr;
    }
    const auto type = ConvertStringToTimelineEventType(fields["type"].AsString());
    if (!type) {
        Log::Warning(Format("Could not convert '{0}' to timeline type.", fields["type"].ToText()));
        return nullptr;
    }
    // The whole map is handed over, including `type`, and the constructor gets the type already
    // converted.
    return std::make_shared<Model::TimelineEvent>(*type, fields, ranks);
}

std::optional<TimelineEventType> ConvertStringToTimelineEventType(const QString& value)
{
    return FromWire<TimelineEventType>(value);
}

// Does not round-trip for coach awards: "coach_award" is read, but "award" is written, and that
// text is not in the table for reading.
QString ConvertTimelineEventTypeToString(TimelineEventType type)
{
    return type == TimelineEventType::CoachAward ? "award" : ToWire(type).value_or(QString());
}

// Several tags can share a type: "FirstClass" counts as attendance and "Rankup" as advancement. No
// tag leads to `Challenge` or `StreakAbsolute`.
std::optional<TimelineEventType> PhotoTagToTimelineEventType(const QString& tag)
{
    using enum TimelineEventType;
    static const OrderedMap<std::optional<TimelineEventType>> types{
        {"Attendance", Attendance}, {"FirstClass", Attendance},   {"Advancement", Advancement}, {"Rankup", Advancement},
        {"CoachAward", CoachAward}, {"ParentAward", ParentAward}, {"Milestone", Milestone}};
    return types[tag];
}

std::optional<TimelineCardType> ConvertMilestoneToTimelineCardType(Model::Milestone milestone)
{
    switch (milestone) {
    case Model::Milestone::Mental:
        return TimelineCardType::MilestoneMental;
    case Model::Milestone::Physical:
        return TimelineCardType::MilestonePhysical;
    case Model::Milestone::Character:
        return TimelineCardType::MilestoneCharacter;
    default:
        return std::nullopt;
    }
}

// Keys must match exactly, including letter case; others give "Unknown". The three milestone keys
// have display names unlike their keys, such as "Strength" for `milestone_physical`.
QString CoachAwardTypeToReadableString(const QString& key)
{
    static const QHash<QString, QString> names{
        {"leadership", "Leadership"},
        {"patience", "Patience"},
        {"milestone_physical", "Strength"},
        {"responsibility", "Responsibility"},
        {"bravery", "Bravery"},
        {"milestone_mental", "Brain"},
        {"gratitude", "Gratitude"},
        {"hero_at_homework", "Hero at Homework"},
        {"good_teammate", "Good Teammate"},
        {"milestone_character", "Character"},
        {"perseverance", "Perseverance"},
        {"positive_mindset", "Positive Mindset"},
        {"regulation", "Regulation"},
        {"teamwork", "Teamwork"},
        {"grit", "Grit"},
        {"confidence", "Confidence"},
        {"independence", "Independence"},
    };
    return names.value(key, "Unknown");
}

// Kept apart from the coach table because the sets differ: "grit" is in both, but "resilience"
// would be "Unknown" as a coach award. A new award key must be added to the table of its own kind.
QString ParentAwardToReadableString(const QString& key)
{
    static const QHash<QString, QString> names{
        {"patience", "Patience"},
        {"resilience", "Resilience"},
        {"encouraging_independence", "Encouraging Independence"},
        {"showing_patience", "Showing Patience"},
        {"role_model", "Role Model"},
        {"showing_love", "Showing Love"},
        {"brings_the_light", "Brings the Light"},
        {"being_a_role_model", "Being a Role Model"},
        {"positive_mindset", "Positive Mindset"},
        {"consistence", "Consistence"},
        {"grit", "Grit"},
        {"commitment_to_the_process", "Commitment to the Process"},
    };
    return names.value(key, "Unknown");
}

} // namespace Velmora::Common::Util::TimelineUtils
