#include "Common/DataLayer/RequestHandlers/CachedRequestHandler.h"

#include "Common/DataLayer/CommonDataAccessor.h"
#include "Common/DataLayer/DataManagers/CommonConfigDataManager.h"
#include "Common/Model/CommonConfig.h"

namespace Velmora::Common::DataLayer {

std::chrono::minutes CacheLifetime()
{
    const auto key = Model::CommonConfig::DataLayerCacheLifetimeMinutes;
    if (auto* accessor = CommonDataAccessor::Instance())
        return std::chrono::minutes(accessor->ConfigRef().GetConfigValue(key).LongValue());
    return std::chrono::minutes(Model::CommonConfig::CreateDefault()[key].AsInt());
}

bool CanCache(const IDataCacheable* item, const QString& requestCacheKey)
{
    if (!item)
        Log::Error("Cannot update cache with a null item!");
    else if (item->CacheId().isEmpty() || requestCacheKey.isEmpty())
        Log::Error("Cannot cache an item with no CacheId!");
    else
        return true;
    return false;
}

} // namespace Velmora::Common::DataLayer
