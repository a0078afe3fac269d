#pragma once

#include "Common/DataLayer/Interfaces/IDataCacheable.h"

#include <QStringList>

namespace Velmora::Common::DataLayer {

/// The name by which cache files know an item type. It is spelt out, as `T::TypeName` or in a specialisation, so that
/// renaming a class does not orphan its files.
template <class T>
struct CacheTypeName {
    static QString Get() { return T::TypeName; }
};

template <>
struct CacheTypeName<QString> {
    static QString Get() { return "string"; }
};

template <>
struct CacheTypeName<QStringList> {
    static QString Get() { return "List<string>"; }
};

template <class T>
struct CacheTypeName<ItemList<T>> {
    static QString Get() { return "List<" + CacheTypeName<T>::Get() + '>'; }
};

} // namespace Velmora::Common::DataLayer
