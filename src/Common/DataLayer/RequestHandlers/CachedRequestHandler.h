#pragma once

#include "Common/DataLayer/Caches/IdCacheItem.h"
#include "Common/DataLayer/RequestHandlers/RequestHandler.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::DataLayer {

/// How long a cached item is served without being refreshed.
std::chrono::minutes CacheLifetime();
/// Logs why not.
bool CanCache(const IDataCacheable* item, const QString& requestCacheKey);

/// Answers from the caches when it can, refreshes a stale answer in the background, and stores every fresh one.
template <class T, class TItem = T>
class CachedRequestHandler : public RequestHandler<T> {
public:
    Task<DataResult<T>> Send() override
    {
        if (const auto cached = GetFromCache())
            co_return OnCacheHit(*cached);
        co_return co_await OnCacheMiss();
    }

    void SetDataCache(std::shared_ptr<AbstractCache<TItem>> cache) { m_dataCache = std::move(cache); }

protected:
    virtual Task<DataResult<T>> OnCacheMiss() { return Keep(RequestHandler<T>::Send()); }

    virtual DataResult<T> OnCacheHit(const CachedItem<T>& cachedItem)
    {
        if (cachedItem.FetchedLongerThan(CacheLifetime()))
            RefreshInBackground();
        return {cachedItem.Item, true};
    }

    /// The item, or null when it was not stored.
    virtual std::shared_ptr<T> UpdateCache(const std::shared_ptr<T>& item) = 0;
    virtual std::optional<CachedItem<T>> GetFromCache() = 0;

    /// Adjusts and caches what the fetch brings.
    Task<DataResult<T>> Keep(Task<DataResult<T>> fetch)
    {
        const DataResult<T> result = co_await fetch;
        if (result.Data)
            GetCachedRequest().ModifyResult(*result.Data);
        if (result.Success)
            UpdateCache(result.Data);
        co_return result;
    }

    const CachedRequest<T, TItem>& GetCachedRequest() const
    {
        return dynamic_cast<const CachedRequest<T, TItem>&>(*this->m_request);
    }

    QString CacheKey() const { return GetCachedRequest().RequestCacheKey(); }

    std::shared_ptr<AbstractCache<TItem>> m_dataCache;

private:
    Task<> RefreshInBackground()
    {
        ValueMap requestData = GetCachedRequest().GetRequestData();
        requestData.Merge(GetCachedRequest().GetBackgroundRequestOverrides());
        try {
            if (const auto result = co_await Keep(this->Fetch(requestData)); result.Error)
                Log::Error(result.Error->ToString());
        } catch (const std::exception& error) {
            // The caller has its answer, and the next hit tries again.
            Log::Error(QString("A background refresh failed: ") + error.what());
        }
    }
};

} // namespace Velmora::Common::DataLayer
