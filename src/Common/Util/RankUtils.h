#pragma once

#include "Common/Model/Rank/Rank.h"

/// Holds the programme's ranks in order. Until start-up has set them, a query logs an error and gives null or false.
namespace Velmora::Common::Util::RankUtils {

inline constexpr int DefaultLevel = 1;
inline constexpr int DefaultProgress = 0;

void SetRankList(std::optional<Model::RankList> ranks);
bool RankListCheck();
/// The same without a log: for what says that a rank is not known yet.
bool HasRankList();

/// Empty without a list.
Model::RankList GetAllRanks();
Model::RankPtr GetStartingRank();
Model::RankPtr GetMaxRank();
Model::RankPtr GetNextRank(const Model::RankPtr& rank);
Model::RankPtr GetPreviousRank(const Model::RankPtr& rank);
bool IsFirstRank(const Model::RankPtr& rank);
bool IsMaxRank(const Model::RankPtr& rank);

/// In any letter case. No text, and a text that names no rank, give the starting rank.
Model::RankPtr GetRankFromString(const std::optional<QString>& text);
/// The same within `ranks`, a copy of the list that `CopyRankList` gave, which may be read on any thread.
Model::RankPtr GetRankFromString(const std::optional<Model::RankList>& ranks, const std::optional<QString>& text);
/// The list as it stands, none before start-up has set it, for work that runs off the main thread.
std::optional<Model::RankList> CopyRankList();
Model::RankAndLevel GetRankAndLevel(const std::optional<QString>& rankText, std::optional<qint64> level);
QString GetStringFromRank(const Model::RankPtr& rank);
/// A rank that is not in the list comes after all that are.
int GetRankOrder(const Model::RankPtr& rank);
int GetTotalClassesInRank(const Model::RankPtr& rank);

} // namespace Velmora::Common::Util::RankUtils
