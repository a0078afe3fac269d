#pragma once

#include "Platform/Data/Value.h"

/// Typed reads from a map. A value that cannot be converted throws `std::invalid_argument`.
namespace Velmora::Common::Util::DictionaryExtensions {

namespace Detail {
int ConvertToInt(const Value& value);
double ConvertToDouble(const Value& value);
bool ConvertToBool(const Value& value);
QString ConvertToText(const Value& value);
} // namespace Detail

/// The default for a missing key, but nothing for a key whose value is null.
std::optional<QString> ToString(const Value& dictionary, const QString& key, std::optional<QString> defaultValue = {});
int ToInt(const Value& dictionary, const QString& key, int defaultValue = 0);
bool ToBool(const Value& dictionary, const QString& key, bool defaultValue = false);

/// Elements are converted for texts, numbers, booleans and `Value`; for any other type the list stays empty.
template <class T>
QList<T> ToList(const Value& dictionary, const QString& key, QList<T> defaultValue = {})
{
    if (!dictionary[key].IsList())
        return defaultValue;
    QList<T> list;
    for ([[maybe_unused]] const Value& element : dictionary[key].AsList()) {
        if constexpr (std::same_as<T, Value>)
            list.append(element);
        else if constexpr (std::same_as<T, QString>)
            list.append(Detail::ConvertToText(element));
        else if constexpr (std::same_as<T, bool>)
            list.append(Detail::ConvertToBool(element));
        else if constexpr (std::same_as<T, int>)
            list.append(Detail::ConvertToInt(element));
        else if constexpr (std::floating_point<T>)
            list.append(T(Detail::ConvertToDouble(element)));
    }
    return list;
}

} // namespace Velmora::Common::Util::DictionaryExtensions
