#pragma once

#include "Common/DataLayer/Caches/AbstractCache.h"
#include "Common/DataLayer/Caches/CacheTypeName.h"
#include "Common/DataLayer/Caches/CachedJson.h"
#include "Common/DataLayer/Interfaces/ICustomSerializable.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::DataLayer {

/// The budget of each cache that the data layer makes for itself.
inline constexpr int DefaultCacheSize = 5'242'880;

/// A cache of records as JSON, or in their own byte form when they have one.
template <class T>
class GenericCache : public AbstractCache<T> {
public:
    GenericCache()
        : AbstractCache<T>("GenericCache", CacheTypeName<T>::Get())
    {
    }

protected:
    QByteArray Serialize(const T& item) const override
    {
        if constexpr (IsCustomSerializable)
            return item.Serialize();
        else
            return CachedJson::Write(ToValue(item, Binding::CachedJson));
    }

    std::shared_ptr<T> Deserialize(const QByteArray& bytes) const override
    {
        if constexpr (IsCustomSerializable) {
            auto item = std::make_shared<T>();
            item->Deserialize(bytes);
            return item;
        } else {
            return bytes.isEmpty() ? nullptr
                                   : FromValue<std::shared_ptr<T>>(CachedJson::Read(bytes), Binding::CachedJson);
        }
    }

private:
    static constexpr bool IsCustomSerializable = std::derived_from<T, ICustomSerializable>;
};

/// The items of those ids, in order; null when one of them is not cached.
template <class T>
std::shared_ptr<ItemList<T>> GetAll(ICache<T>& cache, const QStringList& ids)
{
    auto items = std::make_shared<ItemList<T>>();
    for (const QString& id : ids) {
        if (!items->emplace_back(cache.Get(id)))
            return nullptr;
    }
    return items;
}

} // namespace Velmora::Common::DataLayer
