/*
 * Turns a flat page of linked nodes into ranks that hold their levels. ConvertToRankList stores
 * the start id, indexes the nodes by id, finds the start and follows the next links from there, so
 * nodes that the chain doesn't reach are left out. The index and the set of passed nodes are
 * shared by these steps and rebuilt on each conversion.
 */
#include "Common/Model/Rank/RankLevels.h"

#include "Common/Manager/BacktraceManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

namespace {

void Report(const QString& problem)
{
    // Without a reporter the report is dropped, so callers also write the problem to the log.
    if (auto* reporter = Manager::BacktraceManager::Instance())
        reporter->SendReport(problem);
}

} // namespace

FIELD_TABLE(RankLevelLink, FIELD(Id))
FIELD_TABLE(RankLevel, FIELD(Id), FIELD(Rank), FIELD(Level), FIELD(ProgressToNext), FIELD(nextRankLevel),
            FIELD(prevRankLevel))
FIELD_TABLE(RankLevelSet, FIELD(startingRankLevel), FIELD(humanReadableId))
FIELD_TABLE(RankLevelSetsResponse, FIELD(rankLevelSets))
FIELD_TABLE(RankLevelsResponse, FIELD(RankLevels), FIELD(StartingNodeId))

QString RankLevel::ToString() const
{
    return Format("{{RankLevel Rank={0} Level={1} Prev={2} Next={3}}}", Rank, Level,
                  prevRankLevel.value_or(RankLevelLink()).Id, nextRankLevel.value_or(RankLevelLink()).Id);
}

std::optional<RankList> RankLevelsResponse::ConvertToRankList(const QString& startingId)
{
    if (startingId.trimmed().isEmpty()) {
        const QString problem = "startingId cannot be null or empty!";
        Log::Error(problem);
        Report(problem);
        return std::nullopt;
    }
    StartingNodeId = startingId;
    // Must come before the walk: Next() follows no link until the index exists, and ids left from
    // an earlier conversion would look like a loop.
    IndexNodes();

    const RankLevel* start = FindStartingNode();
    if (!start) {
        Log::Error("Unable to find starting node!");
        Report("Unable to find starting node! " + startingId);
        return std::nullopt;
    }
    Log::Info("Found starting node: " + start->Id);
    return Walk(start);
}

const RankLevel* RankLevelsResponse::FindStartingNode() const
{
    const auto found = std::ranges::find(RankLevels, StartingNodeId, &RankLevel::Id);
    return found == RankLevels.end() ? nullptr : &*found;
}

const RankLevel* RankLevelsResponse::Next(const RankLevel* node) const
{
    if (!node || !node->nextRankLevel)
        return nullptr;
    if (const std::optional<QString> fault = FaultOfLink(node->Id, node->nextRankLevel->Id)) {
        Log::Error(*fault);
        return nullptr;
    }
    // The index holds positions in RankLevels, so that vector must not change between IndexNodes()
    // and the end of the walk.
    return &RankLevels.at(m_rankLevelDict->value(node->nextRankLevel->Id));
}

void RankLevelsResponse::IndexNodes()
{
    QHash<QString, size_t> indices;
    for (size_t index = 0; const RankLevel& node : RankLevels) {
        // A repeated id would make links to it ambiguous. The throw comes before the members are
        // assigned, so an earlier index stays as it was.
        if (node.Id.isEmpty() || indices.contains(node.Id))
            throw DataError(Format("The rank level id \"{0}\" is missing or used twice", node.Id));
        indices.insert(node.Id, index++);
    }
    m_rankLevelDict = indices;
    m_passedNode.clear();
}

RankList RankLevelsResponse::Walk(const RankLevel* node)
{
    // Ranks keep the order in which the chain first meets them, and levels the order of their
    // nodes: White 1, White 2, Blue 1 gives White with two levels, then Blue with one.
    RankList ranks;
    QHash<QString, RankPtr> byText;
    for (; node; node = Next(node)) {
        // Tested before the node is added, so a chain of exactly 10,000 nodes passes without the
        // warning and a longer one keeps its first 10,000.
        if (m_passedNode.size() == MaxNodes) {
            Log::Warning(Format("RankLevel hit max cap of {0} nodes, not parsing rest of nodes.", MaxNodes));
            break;
        }
        RankPtr& rank = byText[node->Rank];
        if (!rank)
            rank = ranks.emplace_back(std::make_shared<Rank>(node->Rank));
        rank->AddLevel({.ProgressToNext = node->ProgressToNext.value_or(0), .Value = node->Level});
        // Marked before the loop asks for the next node, so that a link back to this one is caught
        // too.
        m_passedNode.insert(node->Id);
    }
    return ranks;
}

std::optional<QString> RankLevelsResponse::FaultOfLink(const QString& id, const QString& nextId) const
{
    // The tests below read the index, so its absence is ruled out first.
    if (!m_rankLevelDict)
        return "Next() called before rankLevelDict was initialized!";
    if (!m_rankLevelDict->contains(nextId))
        return Format("RankLevel with Id {0} nextRankLevel points to a RankLevel that doesn't exist!", id);
    // Comes before the test for passed nodes: the walk has already marked this node, and a link to
    // itself would otherwise be reported as a longer loop.
    if (nextId == id)
        return Format("A RankLevel {0} can not point to itself!", id);
    if (m_passedNode.contains(nextId))
        return Format(
            "Detected circular reference in RankList! RankLevel {0} points to {1} which has already been hit.", id,
            nextId);
    return std::nullopt;
}

} // namespace Velmora::Common::Model
