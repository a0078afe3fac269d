#include "LocalBackend/Core/GraphQL.h"
#include "LocalBackend/Features/Features.h"

namespace Velmora::LocalBackend {
namespace {

constexpr int LevelsPerRank = 3;
constexpr int ClassesPerLevel = 8;

Value RankLevels(const Call& call)
{
    ValueList page = call.world.All("rankLevels");
    page.removeIf(
        [after = call.args["after"].AsString()](const Value& level) { return level["id"].AsString() <= after; });
    return page.mid(0, call.args["first"].AsInt32(10));
}

void Offer(Registry& registry)
{
    const Resolvers cms{
        {"Query.rankLevelSets", [](const Call& call) -> Value { return call.world.All("rankLevelSets"); }},
        {"Query.rankLevels", RankLevels},
    };
    Route& route = registry.Serve("POST", "/ranks", "ranks", [cms](World& world, const Request& request) {
        return GraphQL::Execute(cms, world, {}, request);
    });
    route.describe = GraphQL::Describe;
    route.refuse = GraphQL::Refuse;
}

void Seed(World& world)
{
    const QStringList ranks{"white", "yellow", "orange", "green", "teal",   "blue",   "navy", "purple",
                            "red",   "brown",  "grey",   "black", "bronze", "silver", "gold", "platinum"};
    const qsizetype count = ranks.size() * LevelsPerRank;
    const auto link = [count](qsizetype index) {
        return index < 0 || index >= count ? Value() : Value{{"id", QString("level-%1").arg(index, 2, 10, QChar('0'))}};
    };
    for (qsizetype index = 0; index < count; ++index) {
        world.Put("rankLevels", With(link(index), {{"rank", ranks[index / LevelsPerRank]},
                                                   {"level", index % LevelsPerRank + 1},
                                                   {"progressToNext", ClassesPerLevel},
                                                   {"nextRankLevel", link(index + 1)},
                                                   {"prevRankLevel", link(index - 1)}}));
    }
    world.Put("rankLevelSets", {{"id", "set-main"}, {"humanReadableId", "main"}, {"startingRankLevel", link(0)}});
}

} // namespace

Feature Ranks()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
