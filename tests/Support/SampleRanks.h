#pragma once

#include "Common/Util/RankUtils.h"

namespace Velmora::Testing {

/// Sets the rank list to white and yellow, each with the given levels.
inline void UseSampleRanks(const std::vector<Common::Model::Level>& levels = {{8, 1}, {8, 2}, {8, 3}})
{
    Common::Model::RankList ranks;
    for (const char* name : {"white", "yellow"})
        ranks.emplace_back(std::make_shared<Common::Model::Rank>(name))->Levels = levels;
    Common::Util::RankUtils::SetRankList(ranks);
}

} // namespace Velmora::Testing
