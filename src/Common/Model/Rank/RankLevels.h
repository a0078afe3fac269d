#pragma once

#include "Common/Model/Rank/Rank.h"

#include <QHash>
#include <QSet>

/// The CMS's replies about ranks: a linked list of nodes, each one level of one rank.
namespace Velmora::Common::Model {

struct RankLevelLink {
    static FieldTable Fields();

    QString Id;
};

struct RankLevel {
    static FieldTable Fields();
    QString ToString() const;

    QString Id;
    QString Rank;
    int Level = 0;
    std::optional<int> ProgressToNext;
    std::optional<RankLevelLink> nextRankLevel;
    std::optional<RankLevelLink> prevRankLevel;
};

/// Names the node at which one chain starts.
struct RankLevelSet {
    static FieldTable Fields();

    std::optional<RankLevelLink> startingRankLevel;
    QString humanReadableId;
};

struct RankLevelSetsResponse {
    static FieldTable Fields();

    std::vector<RankLevelSet> rankLevelSets;
};

/// A page of nodes, or all of them, and the walk that makes ranks of them.
class RankLevelsResponse {
public:
    static constexpr int MaxNodes = 10'000;
    static FieldTable Fields();

    /// Nothing when the chain has no start. A broken link ends the chain. Throws DataError for a repeated or missing
    /// id.
    std::optional<RankList> ConvertToRankList(const QString& startingId);
    const RankLevel* FindStartingNode() const;
    /// Null, with the reason in the log if it is a fault, when the walk must end at `node`.
    const RankLevel* Next(const RankLevel* node) const;

    std::vector<RankLevel> RankLevels;
    QString StartingNodeId;

private:
    void IndexNodes();
    RankList Walk(const RankLevel* node);
    std::optional<QString> FaultOfLink(const QString& id, const QString& nextId) const;

    /// Node id to index.
    std::optional<QHash<QString, size_t>> m_rankLevelDict;
    QSet<QString> m_passedNode;
};

} // namespace Velmora::Common::Model
