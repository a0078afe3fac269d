#pragma once

#include "Common/DataLayer/Caches/GenericCache.h"
#include "Common/DataLayer/Caches/PngCache.h"
#include "Common/DataLayer/DataManagers/AbstractDataManager.h"
#include "Common/Model/Rank/Rank.h"
#include "Common/Util/RanksRetriever.h"

namespace Velmora::Common::DataLayer {

template <>
struct CacheTypeName<Model::Rank> {
    static QString Get() { return "Rank"; }
};

/// Kids' avatars and the programme's rank list, each with a cache to fall back on.
class CommonStudentDataManager : public AbstractDataManager {
public:
    using Ranks = Util::CmsResult<std::optional<Model::RankList>>;

    static constexpr int AvatarCacheSize = 52'428'800;
    static constexpr auto LocalRanksPath = "./Assets/VelmoraCommon/Velmora/GameAssets/progression_map.json";

    /// Needs the cache manager.
    void Init() override;

    /// Null, with the reason in the log, when there is none. One cached over a day ago is refreshed in the background.
    Task<QImage> GetChildAvatarImageFromId(QString personId, int maxSize);
    /// The CMS's list, else the last good one.
    Task<Ranks> GetRanks();
    /// The list in a developer's file. Throws when that is missing or unreadable.
    static std::optional<Model::RankList> GetRanksLocal(const QString& path = LocalRanksPath);
    void UpdateRanksListCache(const Model::RankList& ranksList);
    void ClearCache();

protected:
    virtual Task<QImage> FetchAndCacheAvatarImage(QString personId, int maxSize);

private:
    std::optional<Model::RankList> CachedRanks();

    std::shared_ptr<TextureCache> m_avatarCache = std::make_shared<TextureCache>();
    std::shared_ptr<GenericCache<Model::RankList>> m_rankListCache = std::make_shared<GenericCache<Model::RankList>>();
};

} // namespace Velmora::Common::DataLayer
