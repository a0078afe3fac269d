/*
 * Loads the ranks from the CMS over GraphQL. `GetRanks` first finds the configured level set,
 * which supplies the id of the starting level, then collects the level nodes page by page and has
 * `RankLevelsResponse` link them into a list. Errors in a reply travel back in `CmsResult`, and
 * `GetRanks` stops at the first step that has them.
 */
#include "Common/Util/RanksRetriever.h"

#include "Common/Model/CommonConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Net/GraphQLClient.h"

namespace Velmora::Common::Util {

using namespace Model;

namespace {

// Bounds the paging loop: at 100 nodes a page it stops after 100,000 nodes, and returns what it
// has without an error.
constexpr int MaxPages = 1000;
constexpr int TriesPerPage = 3;
constexpr auto SetsQuery
    = "query RankLevelSet { rankLevelSets(first: 100) { startingRankLevel { id } humanReadableId } }";

} // namespace

RanksRetriever::RanksRetriever(ConfigReader readConfig)
    : m_readConfig(std::move(readConfig))
{
}

Task<CmsResult<std::optional<RankList>>> RanksRetriever::GetRanks()
{
    const auto set = co_await GetActiveRankLevelSet();
    if (!set.errors.isEmpty())
        co_return {.errors = set.errors};

    auto nodes = co_await GetAllRankLevels();
    if (!nodes.errors.isEmpty())
        co_return {.errors = nodes.errors};

    RankLevelsResponse chain;
    chain.RankLevels = std::move(nodes.value);
    // A missing set or starting level is no error here; an empty id is passed to the conversion
    // instead.
    const bool hasStart = set.value && set.value->startingRankLevel;
    co_return {chain.ConvertToRankList(hasStart ? set.value->startingRankLevel->Id : QString())};
}

Task<CmsResult<std::optional<RankLevelSet>>> RanksRetriever::GetActiveRankLevelSet()
{
    const QString activeId = GetActiveRankLevelSetId();
    const GraphQLReply reply = co_await GraphQLClient(GetHygraphEndpoint()).Send(SetsQuery);
    if (!reply.errors.isEmpty())
        co_return {.errors = reply.errors};

    const auto sets = FromValue<RankLevelSetsResponse>(reply.data).rankLevelSets;
    const auto active = std::ranges::find(sets, activeId, &RankLevelSet::humanReadableId);
    co_return {active == sets.end() ? std::nullopt : std::optional(*active)};
}

// Each page starts after the last id of the one before, which works because the query sorts by id.
// Only an empty page ends the loop, so 250 nodes take four requests: 100, 100, 50 and 0.
Task<CmsResult<std::vector<RankLevel>>> RanksRetriever::GetAllRankLevels()
{
    std::vector<RankLevel> nodes;
    for (int pages = 0; pages < MaxPages; ++pages) {
        const auto page
            = co_await RequestPageWithRetries(nodes.empty() ? std::nullopt : std::optional(nodes.back().Id));
        // A page that failed every try is empty too, so this one exit serves both the end of the
        // data and failure; the errors tell them apart.
        if (page.value.empty())
            co_return {nodes, page.errors};
        nodes.insert(nodes.end(), page.value.begin(), page.value.end());
    }
    co_return {nodes};
}

// A success drops the errors of earlier tries; after the third failure the messages of all three
// are returned together. `lastId` is taken by value so that it lives in the coroutine across its
// suspensions.
Task<CmsResult<std::vector<RankLevel>>> RanksRetriever::RequestPageWithRetries(std::optional<QString> lastId)
{
    QStringList errors;
    for (int tries = 0; tries < TriesPerPage; ++tries) {
        const auto page = co_await RequestRankLevelPage(lastId);
        if (page.errors.isEmpty())
            co_return page;
        Log::Error("Couldn't load ranks because " + page.errors.join(','));
        errors += page.errors;
    }
    co_return {.errors = errors};
}

Task<CmsResult<std::vector<RankLevel>>> RanksRetriever::RequestRankLevelPage(std::optional<QString> lastId)
{
    // The key must match the `$id` that the query declares when it is built with a cursor.
    const Value variables = lastId ? Value{{"id", *lastId}} : Value();
    const GraphQLReply reply
        = co_await GraphQLClient(GetHygraphEndpoint()).Send(GetRanksQueryString(lastId.has_value()), variables);
    if (!reply.errors.isEmpty())
        co_return {.errors = reply.errors};
    co_return {FromValue<RankLevelsResponse>(reply.data).RankLevels};
}

QString RanksRetriever::GetRanksQueryString(bool withFromVar)
{
    return QString("query RankLevels%1 { rankLevels(first: 100, %2orderBy: id_ASC) "
                   "{ id rank level progressToNext nextRankLevel { id } prevRankLevel { id } } }")
        .arg(withFromVar ? "($id: String)" : "", withFromVar ? "after: $id, " : "");
}

QString RanksRetriever::GetHygraphEndpoint() const
{
    return m_readConfig(CommonConfig::HygraphEndpoint);
}

QString RanksRetriever::GetActiveRankLevelSetId() const
{
    return m_readConfig(CommonConfig::ActiveRankLevelSet);
}

} // namespace Velmora::Common::Util
