#pragma once

#include "Common/DataLayer/RequestHandlers/CachedRequestHandler.h"

namespace Velmora::Common::DataLayer {

template <class TResponse, class TData>
class CachedSeparateRequest;

/// A handler that finds its items through the ids stored under the request's cache key.
template <class T, class TItem>
class IdCachedRequestHandler : public CachedRequestHandler<T, TItem> {
public:
    void SetIdCache(std::shared_ptr<IdCache> cache) { m_idCache = std::move(cache); }

protected:
    /// Null when an item is no longer cached.
    virtual std::shared_ptr<T> Resolve(const IdCacheItem& ids) = 0;

    std::optional<CachedItem<T>> GetFromCache() override
    {
        const auto ids = m_idCache->GetCachedItem(this->CacheKey());
        const auto found = ids && ids->Item ? Resolve(*ids->Item) : nullptr;
        return found ? std::optional(CachedItem<T>{found, ids->FetchedAt}) : std::nullopt;
    }

    void StoreIds(const IdCacheItem& ids)
    {
        m_idCache->Update(this->CacheKey(), std::make_shared<IdCacheItem>(ids), true);
    }

private:
    std::shared_ptr<IdCache> m_idCache;
};

template <class T>
class CachedSingleRequestHandler : public IdCachedRequestHandler<T, T> {
protected:
    std::shared_ptr<T> Resolve(const IdCacheItem& ids) override
    {
        return ids.Id ? this->m_dataCache->Get(*ids.Id) : nullptr;
    }

    std::shared_ptr<T> UpdateCache(const std::shared_ptr<T>& item) override
    {
        if (!CanCache(item.get(), this->CacheKey()))
            return nullptr;
        this->m_dataCache->Update(item->CacheId(), item, true);
        this->StoreIds({.Id = item->CacheId()});
        return item;
    }
};

template <class T>
class CachedListRequestHandler : public IdCachedRequestHandler<ItemList<T>, T> {
protected:
    std::shared_ptr<ItemList<T>> Resolve(const IdCacheItem& ids) override
    {
        return ids.Ids ? GetAll(*this->m_dataCache, *ids.Ids) : nullptr;
    }

    /// A list with an item that cannot be cached is not cached at all.
    std::shared_ptr<ItemList<T>> UpdateCache(const std::shared_ptr<ItemList<T>>& items) override
    {
        if (!items) {
            Log::Error("Cannot update cache with a null list!");
            return nullptr;
        }
        const QString key = this->CacheKey();
        if (!std::ranges::all_of(*items, [&](const auto& item) { return CanCache(item.get(), key); }) || key.isEmpty())
            return nullptr;

        QStringList ids;
        for (const auto& item : *items)
            this->m_dataCache->Update(ids.emplace_back(item->CacheId()), item, true);
        this->StoreIds({.Ids = ids});
        return items;
    }
};

template <class TResponse, class TData>
class CachedSeparateRequestHandler : public CachedRequestHandler<TData> {
protected:
    /// Its fetch is not shared.
    Task<DataResult<TData>> OnCacheMiss() override { return this->Keep(Fetch(this->m_request->GetRequestData())); }

    Task<DataResult<TData>> Fetch(ValueMap requestData) override
    {
        const auto& request = dynamic_cast<const CachedSeparateRequest<TResponse, TData>&>(*this->m_request);
        const auto response = co_await this->m_dataSource->template GetData<TResponse>(request.Endpoint(), requestData);
        co_return response.Error ? DataResult<TData>(*response.Error)
                                 : DataResult<TData>(request.Transform(response.Data), false);
    }

    std::optional<CachedItem<TData>> GetFromCache() override
    {
        return this->m_dataCache->GetCachedItem(this->CacheKey());
    }

    std::shared_ptr<TData> UpdateCache(const std::shared_ptr<TData>& item) override
    {
        return CanCache(item.get(), this->CacheKey()) ? this->m_dataCache->Update(item->CacheId(), item, true)
                                                      : nullptr;
    }
};

} // namespace Velmora::Common::DataLayer
