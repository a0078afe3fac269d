#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Velmora::Common::DataLayer {

/// An item that a data cache can keep.
class IDataCacheable {
public:
    virtual ~IDataCacheable() = default;

    /// The item's key in its cache. An item without one is not cached.
    virtual QString CacheId() const = 0;
};

template <class T>
using ItemList = std::vector<std::shared_ptr<T>>;

} // namespace Velmora::Common::DataLayer
