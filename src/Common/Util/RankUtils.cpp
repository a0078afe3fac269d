/*
 * Keeps one ordered list of ranks for the whole app and answers questions about it by position.
 * `SetRankList` fills the shared `ranksList`; lookups then turn a rank into its index by name,
 * step that index, and let `At` turn it back into a rank, or null outside the list. Most public
 * queries pass through `RankListCheck`, which logs when no list is set.
 */
#include "Common/Util/RankUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

#include <climits>

namespace Velmora::Common::Util::RankUtils {

using namespace Model;

namespace {

AppStatic<std::optional<RankList>> ranksList;

int Count()
{
    return *ranksList ? int((*ranksList)->size()) : 0;
}

RankPtr At(int index)
{
    return index >= 0 && index < Count() ? (**ranksList)[index] : nullptr;
}

// Compares names, not pointers, so a rank object from an earlier list still finds its place in the
// current one.
std::optional<int> IndexIn(const RankList& ranks, const QString& name)
{
    for (int index = 0; index < int(ranks.size()); ++index) {
        if (*ranks[index] == name)
            return index;
    }
    return std::nullopt;
}

std::optional<int> IndexOf(const QString& name)
{
    return *ranksList ? IndexIn(**ranksList, name) : std::nullopt;
}

void LogMissingList()
{
    Log::Error("RankUtils cannot be used before it has been supplied with a ranks list.");
}

// Logs only for a missing list; a null rank or an unknown name gives nothing silently, unlike
// `GetRankOrder`.
std::optional<int> CheckedIndexOf(const RankPtr& rank)
{
    return RankListCheck() && rank ? IndexOf(rank->Name) : std::nullopt;
}

} // namespace

void SetRankList(std::optional<RankList> ranks)
{
    *ranksList = std::move(ranks);
}

bool RankListCheck()
{
    if (!*ranksList)
        LogMissingList();
    return ranksList->has_value();
}

bool HasRankList()
{
    return ranksList->has_value();
}

std::optional<RankList> CopyRankList()
{
    return *ranksList;
}

RankList GetAllRanks()
{
    return RankListCheck() ? **ranksList : RankList();
}

RankPtr GetStartingRank()
{
    return RankListCheck() ? At(0) : nullptr;
}

RankPtr GetMaxRank()
{
    return RankListCheck() ? At(Count() - 1) : nullptr;
}

RankPtr GetNextRank(const RankPtr& rank)
{
    const std::optional<int> index = CheckedIndexOf(rank);
    return index ? At(*index + 1) : nullptr;
}

// An unlisted rank has the order `Count()`, so its predecessor here is the last rank; for the
// first rank, `At(-1)` gives null.
RankPtr GetPreviousRank(const RankPtr& rank)
{
    return RankListCheck() && rank ? At(GetRankOrder(rank) - 1) : nullptr;
}

bool IsFirstRank(const RankPtr& rank)
{
    return CheckedIndexOf(rank) == 0;
}

// With an empty list the right side is -1, but the index is then nothing, which equals no number,
// so the answer is false.
bool IsMaxRank(const RankPtr& rank)
{
    return CheckedIndexOf(rank) == Count() - 1;
}

RankPtr GetRankFromString(const std::optional<QString>& text)
{
    return GetRankFromString(*ranksList, text);
}

RankPtr GetRankFromString(const std::optional<RankList>& ranks, const std::optional<QString>& text)
{
    if (!ranks) {
        LogMissingList();
        return nullptr;
    }
    // Absent text takes index 0 without a log. Only present text can fail to match, which is why
    // the log below may dereference `text`.
    const std::optional<int> index = text ? IndexIn(*ranks, *text) : 0;
    if (!index)
        Log::Error(Format("Couldn't find rank {0}, returning starting rank", *text));
    return ranks->empty() ? nullptr : (*ranks)[size_t(index.value_or(0))];
}

RankAndLevel GetRankAndLevel(const std::optional<QString>& rankText, std::optional<qint64> level)
{
    const RankPtr rank = GetRankFromString(rankText);
    return {rank, rank ? rank->GetLevel(level) : std::nullopt};
}

QString GetStringFromRank(const RankPtr& rank)
{
    return rank ? rank->Name : QString();
}

int GetRankOrder(const RankPtr& rank)
{
    const std::optional<int> index = rank ? IndexOf(rank->Name) : std::nullopt;
    if (!index)
        Log::Error(Format("Can't find rank {0} in ranks list, putting at end of list.", rank ? rank->DisplayName : ""));
    return index.value_or(Count());
}

int GetTotalClassesInRank(const RankPtr& rank)
{
    if (!rank)
        return 0;
    // Summed in 64 bits and clamped at the end, so large level values cannot overflow the `int`
    // result.
    qint64 total = 0;
    for (const Level& level : rank->Levels)
        total += level.ProgressToNext;
    return int(std::clamp<qint64>(total, INT_MIN, INT_MAX));
}

} // namespace Velmora::Common::Util::RankUtils
