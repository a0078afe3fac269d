#pragma once

#include "Common/DataLayer/Caches/CacheStore.h"
#include "Common/DataLayer/Caches/ICache.h"

namespace Velmora::Common::DataLayer {

/// A cache of `T`s within a byte budget. A concrete cache only supplies the byte form of an item.
template <class T>
class AbstractCache : public CacheStore, public ICache<T> {
public:
    std::shared_ptr<T> Update(const QString& key, std::shared_ptr<T> item, bool externalFetch) final
    {
        Store(key, item, item ? Serialize(*item) : QByteArray(), externalFetch);
        return item;
    }

    std::shared_ptr<T> Get(const QString& key) final { return GetCachedItem(key).value_or(CachedItem<T>()).Item; }

    std::optional<CachedItem<T>> GetCachedItem(const QString& key) final
    {
        const CacheEntry* entry = Use(key);
        if (!entry)
            return std::nullopt;
        return CachedItem<T>{std::static_pointer_cast<T>(entry->Object), entry->LastFetched};
    }

    void Delete(const QString& key) final { Erase(key); }

protected:
    using CacheStore::CacheStore;

    virtual QByteArray Serialize(const T& item) const = 0;
    /// May throw; the cache's file then counts as damaged.
    virtual std::shared_ptr<T> Deserialize(const QByteArray& bytes) const = 0;

private:
    std::shared_ptr<void> Rebuild(const QByteArray& bytes) const final { return Deserialize(bytes); }
};

} // namespace Velmora::Common::DataLayer
