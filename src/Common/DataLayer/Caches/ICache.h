#pragma once

#include "Platform/Async/Clock.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Velmora::Common::DataLayer {

/// What a cache hands out: an item, and when it last came from a source.
template <class T>
struct CachedItem {
    bool WasFetched() const { return FetchedAt.has_value(); }
    bool FetchedLongerThan(std::chrono::milliseconds span) const
    {
        return FetchedAt && FetchedAt->msecsTo(Clock::Now()) > span.count();
    }

    std::shared_ptr<T> Item;
    std::optional<QDateTime> FetchedAt;
};

/// Items by key.
template <class T>
class ICache {
public:
    virtual ~ICache() = default;

    /// Stores and returns `item`. `externalFetch` says that it has just come from a source.
    virtual std::shared_ptr<T> Update(const QString& key, std::shared_ptr<T> item, bool externalFetch) = 0;
    /// Null for an absent key.
    virtual std::shared_ptr<T> Get(const QString& key) = 0;
    virtual std::optional<CachedItem<T>> GetCachedItem(const QString& key) = 0;
    virtual void Delete(const QString& key) = 0;
};

} // namespace Velmora::Common::DataLayer
