#pragma once

#include "Common/DataLayer/Caches/GenericCache.h"

namespace Velmora::Common::DataLayer {

/// Which item, or which items in which order, a request was answered with.
struct IdCacheItem {
    static constexpr auto TypeName = "IdCacheItem";
    static FieldTable Fields();

    std::optional<QString> Id;
    std::optional<QStringList> Ids;
};

using IdCache = GenericCache<IdCacheItem>;

} // namespace Velmora::Common::DataLayer
