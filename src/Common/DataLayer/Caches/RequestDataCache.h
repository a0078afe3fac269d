/*
 * Splits a list in two: its ids, in order, go under the request key, while the items go into a
 * cache passed in by the caller. `Update` writes both parts, and `Get` joins them again, so an
 * item refreshed through one request also shows in other lists that name it.
 */
#pragma once

#include "Common/DataLayer/Caches/GenericCache.h"
#include "Common/Manager/CacheManager.h"

namespace Velmora::Common::DataLayer {

/// Lists by request key, kept as ids over a cache of their items. Needs the cache manager.
template <std::derived_from<IDataCacheable> T>
class RequestDataCache : public ICache<ItemList<T>> {
public:
    using List = ItemList<T>;

    explicit RequestDataCache(std::shared_ptr<GenericCache<T>> dataCache)
        : m_dataCache(std::move(dataCache))
    {
        // Id caches hold the same `QStringList` type whatever their items are, so this one is told
        // its item type before it is registered.
        m_idCache->KeepApartFor(m_dataCache->GetDataType());
        Manager::CacheManager::Require().InitCache(m_idCache, true, DefaultCacheSize);
    }

    void UpdateSingleItem(const std::shared_ptr<T>& item, bool externalFetch)
    {
        m_dataCache->Update(item->CacheId(), item, externalFetch);
    }

    std::shared_ptr<List> Update(const QString& requestKey, std::shared_ptr<List> items, bool externalFetch) override
    {
        auto ids = std::make_shared<QStringList>();
        // Neither the list nor an item may be null. Order and repeats are kept: items a, b, a give
        // the ids a, b, a.
        for (const auto& item : *items) {
            UpdateSingleItem(item, externalFetch);
            ids->append(item->CacheId());
        }
        m_idCache->Update(requestKey, ids, externalFetch);
        return items;
    }

    /// Null when one of the items has been evicted.
    std::shared_ptr<List> Get(const QString& key) override
    {
        const auto ids = m_idCache->Get(key);
        return ids ? GetAll(*m_dataCache, *ids) : nullptr;
    }

    std::optional<CachedItem<List>> GetCachedItem(const QString& key) override
    {
        const auto ids = m_idCache->GetCachedItem(key);
        // The time is that of the id list. If an item is gone, the result is a `CachedItem` with a
        // null list, not an empty optional.
        return ids ? std::optional(CachedItem<List>{Get(key), ids->FetchedAt}) : std::nullopt;
    }

    /// The items stay in their cache.
    void Delete(const QString& key) override { m_idCache->Delete(key); }

private:
    std::shared_ptr<GenericCache<T>> m_dataCache;
    std::shared_ptr<GenericCache<QStringList>> m_idCache = std::make_shared<GenericCache<QStringList>>();
};

} // namespace Velmora::Common::DataLayer
