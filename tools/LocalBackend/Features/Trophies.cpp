#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {
namespace {

struct Tier {
    const char* background;
    const char* medal;
};

constexpr Tier Bronze{"#4b3600", "#d9822b"};
constexpr Tier Silver{"#9e9e9e", "#8d9bb0"};
constexpr Tier Gold{"#dcac00", "#f0b400"};

struct Group {
    const char* id;
    const char* emblem;
    const char* detail;
    qint64 (*measure)(const Value& kid);
};

constexpr Group Streaks{"attendance_streak", "flame", "Came to {0} classes in a row.",
                        [](const Value& kid) { return kid["attendanceStreak"]["highest"].AsInt(); }};
constexpr Group Classes{"classes", "bolt", "Finished {0} classes.",
                        [](const Value& kid) { return kid["classesAttended"].AsInt(); }};
constexpr Group Milestones{"milestones", "star", "Reached {0} milestones.",
                           [](const Value& kid) { return kid["numMilestoneAwards"].AsInt(); }};
constexpr Group CoachAwards{"coach_awards", "cup", "Earned {0} awards from the coaches.",
                            [](const Value& kid) { return kid["numCoachAwards"].AsInt(); }};
constexpr Group ParentAwards{"parent_awards", "heart", "Earned {0} awards at home.",
                             [](const Value& kid) { return kid["numParentAwards"].AsInt(); }};

struct Definition {
    QString Id() const { return Format("{0}-{1}", group.id, threshold); }

    const Group& group;
    int threshold;
    const char* name;
    Tier tier;
};

constexpr Definition Definitions[] = {
    {Streaks, 5, "On a Roll", Bronze},       {Streaks, 10, "On Fire", Silver},
    {Streaks, 25, "Unstoppable", Gold},      {Classes, 10, "Off the Blocks", Bronze},
    {Classes, 50, "Half Century", Silver},   {Classes, 100, "Century Club", Gold},
    {Milestones, 2, "Rising Star", Bronze},  {Milestones, 10, "Shooting Star", Silver},
    {Milestones, 25, "Superstar", Gold},     {CoachAwards, 3, "Coach's Pick", Bronze},
    {CoachAwards, 10, "Team Captain", Gold}, {ParentAwards, 2, "Home Hero", Silver},
};

Value ToRecord(const Definition& definition)
{
    const Value criterion{{"metric", {{"id", definition.group.id}}}, {"constantValue", definition.threshold}};
    return {{"id", definition.Id()},
            {"groupId", definition.group.id},
            {"tags", ValueList()},
            {"appearance",
             {{"displayName", definition.name},
              {"detailText", Format(definition.group.detail, definition.threshold)},
              {"imageUrl", Pictures::Trophy(definition.group.emblem, definition.tier.medal)},
              {"backgroundColor", definition.tier.background}}},
            {"unlockCriteria", {{"criteria", ValueList{criterion}}, {"connective", "AND"}}}};
}

Value TrophyOf(const Value& kid, const Definition& definition)
{
    const qint64 measured = definition.group.measure(kid);
    const bool isUnlocked = measured >= definition.threshold;
    // The further past the threshold the kid is, the longer ago they reached it.
    const auto daysAgo = [&] {
        return static_cast<int>(1 + 3 * kid["classesAttended"].AsInt() * (measured - definition.threshold) / measured);
    };
    return {{"id", Format("{0}-{1}", kid["id"].AsString(), definition.Id())},
            {"definition", {{"id", definition.Id()}}},
            {"unlocked", isUnlocked},
            {"unlockedAt", isUnlocked ? Value(DaysAgo(daysAgo(), QTime(17, 30))) : Value()}};
}

void Offer(Registry& registry)
{
    registry.Query("trophyDefinitions", [](const Call& call) -> Value { return call.world.All("trophyDefinitions"); });
}

void Seed(World& world)
{
    for (const Definition& definition : Definitions)
        world.Put("trophyDefinitions", ToRecord(definition));
    for (const Value& kid : world.All("kids")) {
        ValueList trophies;
        for (const Definition& definition : Definitions)
            trophies << TrophyOf(kid, definition);
        world.Update("kids", kid["id"].AsString(), {{"trophies", trophies}});
    }
}

} // namespace

Feature Trophies()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
