#pragma once

#include <QString>

#include <optional>
#include <span>
#include <type_traits>

/// The texts of an enumeration, declared once. Beside the enumeration stands `EnumTable Describe(Status);`, and in
/// the source file:
///
///     ENUM_TABLE(Status, ENUM_ENTRY(Undefined), ENUM_ENTRY(CheckedIn, "CHECKED_IN", "Checked In"))
namespace Velmora {

struct EnumEntry {
    int value;
    const char* name;
    const char* wire;
    const char* displayName;

    constexpr EnumEntry(int value, const char* name, const char* wire = nullptr, const char* displayName = nullptr)
        : value(value)
        , name(name)
        , wire(wire)
        , displayName(displayName)
    {
    }
};

using EnumTable = std::span<const EnumEntry>;

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { EnumTable(Describe(value)); };

namespace Detail {
QString EnumName(EnumTable table, int value);
QString EnumDisplayName(EnumTable table, int value);
std::optional<QString> ToWire(EnumTable table, int value);
const EnumEntry* FindByWire(EnumTable table, const QString& text);
const EnumEntry* FindByAnyName(EnumTable table, const QString& text);
} // namespace Detail

/// The enumerator's name, or its number when it has none.
template <DescribedEnum E>
QString EnumName(E value)
{
    return Detail::EnumName(Describe(value), int(value));
}

/// The declared display name, else the enumerator's name.
template <DescribedEnum E>
QString EnumDisplayName(E value)
{
    return Detail::EnumDisplayName(Describe(value), int(value));
}

template <DescribedEnum E>
std::optional<QString> ToWire(E value)
{
    return Detail::ToWire(Describe(value), int(value));
}

/// By exact wire string.
template <DescribedEnum E>
std::optional<E> FromWire(const QString& text)
{
    const EnumEntry* entry = Detail::FindByWire(Describe(E()), text);
    return entry ? std::optional(E(entry->value)) : std::nullopt;
}

/// By wire string or name, in any letter case.
template <DescribedEnum E>
std::optional<E> ParseEnum(const QString& text)
{
    const EnumEntry* entry = Detail::FindByAnyName(Describe(E()), text);
    return entry ? std::optional(E(entry->value)) : std::nullopt;
}

} // namespace Velmora

#define ENUM_TABLE(Type, ...)                                                                                          \
    ::Velmora::EnumTable Describe(Type)                                                                                \
    {                                                                                                                  \
        using Described = Type;                                                                                        \
        static constexpr ::Velmora::EnumEntry entries[] = {__VA_ARGS__};                                               \
        return entries;                                                                                                \
    }

/// The enumerator, then optionally its wire string and its display name.
#define ENUM_ENTRY(name, ...) ::Velmora::EnumEntry(int(Described::name), #name __VA_OPT__(, ) __VA_ARGS__)
