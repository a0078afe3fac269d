#pragma once

#include <QString>

namespace Velmora::Common::DataLayer {

/// A data-layer cache as the cache manager sees it. Sizes are in bytes.
class ITrackedCache {
public:
    virtual ~ITrackedCache() = default;

    virtual int GetCurrentCacheSize() const = 0;
    virtual int GetMaxCacheSize() const = 0;
    virtual int GetCurrentCacheEntries() const = 0;
    virtual int GetAllocatedCacheSize() const = 0;
    /// Drops every entry and deletes the cache's file.
    virtual void Clear() = 0;
    /// The display name of the cached type, such as "IdCacheItem" or "List<string>".
    virtual QString GetDataType() const = 0;
};

} // namespace Velmora::Common::DataLayer
