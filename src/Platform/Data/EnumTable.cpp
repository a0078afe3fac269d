/*
 * Looks up the entries of an enumeration by value, wire string or name. The search is linear and
 * the first match wins, so the order of a table matters where entries share a value or text.
 */
#include "Platform/Data/EnumTable.h"

#include <algorithm>

namespace Velmora::Detail {
namespace {

template <typename Predicate>
const EnumEntry* Find(EnumTable table, Predicate matches)
{
    const auto found = std::find_if(table.begin(), table.end(), matches);
    // The pointer leads into the table's own storage, which ENUM_TABLE makes static.
    return found == table.end() ? nullptr : &*found;
}

const EnumEntry* FindByValue(EnumTable table, int value)
{
    return Find(table, [value](const EnumEntry& entry) { return entry.value == value; });
}

bool Matches(const char* known, const QString& text, Qt::CaseSensitivity sensitivity)
{
    // An entry without a wire string has null here and matches no text, not even an empty one.
    return known && text.compare(QLatin1String(known), sensitivity) == 0;
}

} // namespace

QString EnumName(EnumTable table, int value)
{
    const EnumEntry* entry = FindByValue(table, value);
    return entry ? QString(entry->name) : QString::number(value);
}

QString EnumDisplayName(EnumTable table, int value)
{
    const EnumEntry* entry = FindByValue(table, value);
    // An entry without a display name gives its name, and a value outside the table gives its
    // number, both through `EnumName`.
    return entry && entry->displayName ? QString(entry->displayName) : EnumName(table, value);
}

std::optional<QString> ToWire(EnumTable table, int value)
{
    const EnumEntry* entry = FindByValue(table, value);
    return entry && entry->wire ? std::optional<QString>(entry->wire) : std::nullopt;
}

const EnumEntry* FindByWire(EnumTable table, const QString& text)
{
    return Find(table, [&](const EnumEntry& entry) { return Matches(entry.wire, text, Qt::CaseSensitive); });
}

const EnumEntry* FindByAnyName(EnumTable table, const QString& text)
{
    return Find(table, [&](const EnumEntry& entry) {
        // Both texts of an entry are tried before the next entry, so an earlier name wins over a
        // later wire string.
        return Matches(entry.wire, text, Qt::CaseInsensitive) || Matches(entry.name, text, Qt::CaseInsensitive);
    });
}

} // namespace Velmora::Detail
