#pragma once

#include "Platform/Data/EnumTable.h"

/// Enumeration members as text and back.
namespace Velmora::Common::Util {

namespace DisplayName {

/// The display name in the enumeration's table, else the member's own name.
template <DescribedEnum E>
QString GetDisplayName(E value)
{
    return EnumDisplayName(value);
}

} // namespace DisplayName

namespace EnumUtil {

template <DescribedEnum E>
QString EnumToString(E value)
{
    return EnumName(value).toLower();
}

/// The member with that name, in any letter case, or with that number.
template <DescribedEnum E>
std::optional<E> StringToEnum(const QString& text)
{
    const QString name = text.trimmed();
    for (const EnumEntry& entry : Describe(E())) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0 || name == QString::number(entry.value))
            return E(entry.value);
    }
    return std::nullopt;
}

} // namespace EnumUtil
} // namespace Velmora::Common::Util
