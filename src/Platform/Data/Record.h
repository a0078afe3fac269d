#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Json.h"
#include "Platform/Data/Yaml.h"

#include <memory>
#include <set>
#include <vector>

/// Reads and writes records by their field tables:
///
///     FIELD_TABLE(Coach, FIELD(Name), FIELD_AS(Role, "coachRole"), FIRESTORE_FIELD(Since, "since"))
///     const auto coach = FromJsonText<Coach>(text);
///
/// A field may be a scalar, a Value, a described enumeration, another record, or an optional, shared_ptr, vector,
/// set or OrderedMap of those. Any other type joins by its own ReadValue and WriteValue overloads. Every reader
/// throws DataError, naming the path to the value at fault, and leaves a field whose key is absent as it was.
namespace Velmora {

enum class Binding {
    /// Keys match in any letter case, unknown keys are skipped, and scalars convert where nothing is lost.
    /// Null for a number, boolean, date-time or enumeration that is not optional is an error.
    /// An enumeration is read from its wire string, name or number, and written as its number.
    Json,
    /// Only fields with a Firestore name take part; keys and kinds must match exactly; null empties a field.
    Firestore,
    /// As JSON, but keys match exactly and an unknown key is an error.
    Yaml,
    /// As JSON, but a timestamp is its date-time in UTC, as text.
    CachedJson,
};

struct Field {
    const char* name;
    const char* firestoreName;
    void (*read)(void* record, const Value& value, Binding binding);
    Value (*write)(const void* record, Binding binding);
};

template <typename T>
concept Record = requires { FieldTable(T::Fields()); };

/// Whether any field has a Firestore name.
bool IsFirestoreData(FieldTable fields);

namespace Detail {
void ReadRecord(void* record, FieldTable fields, const Value& value, Binding binding);
ValueMap WriteRecord(const void* record, FieldTable fields, Binding binding);
int ReadEnum(EnumTable table, const Value& value);
/// The elements of a list; none for null.
ValueList Elements(const Value& value);
ValueMap Entries(const Value& value);

template <typename T>
constexpr bool IsRecord = Record<T>;
template <typename T>
constexpr bool IsRecord<std::shared_ptr<T>> = Record<T>;
} // namespace Detail

void ReadValue(const Value& value, bool& out, Binding binding);
void ReadValue(const Value& value, int& out, Binding binding);
void ReadValue(const Value& value, qint64& out, Binding binding);
void ReadValue(const Value& value, float& out, Binding binding);
void ReadValue(const Value& value, double& out, Binding binding);
void ReadValue(const Value& value, QString& out, Binding binding);
void ReadValue(const Value& value, QStringList& out, Binding binding);
void ReadValue(const Value& value, QDateTime& out, Binding binding);
void ReadValue(const Value& value, Timestamp& out, Binding binding);
void ReadValue(const Value& value, std::optional<Timestamp>& out, Binding binding);
void ReadValue(const Value& value, Value& out, Binding binding);

template <DescribedEnum E>
void ReadValue(const Value& value, E& out, Binding)
{
    out = E(Detail::ReadEnum(Describe(E()), value));
}

template <Record T>
void ReadValue(const Value& value, T& out, Binding binding)
{
    Detail::ReadRecord(&out, T::Fields(), value, binding);
}

template <typename T>
void ReadValue(const Value& value, std::optional<T>& out, Binding binding)
{
    out.reset();
    if (!value.IsNull())
        ReadValue(value, *(out = T()), binding);
}

template <typename T>
void ReadValue(const Value& value, std::shared_ptr<T>& out, Binding binding)
{
    out.reset();
    if (!value.IsNull())
        ReadValue(value, *(out = std::make_shared<T>()), binding);
}

/// A list of records never holds a null; in a Firestore map, whatever is no map is left out too.
template <typename T>
void ReadValue(const Value& value, std::vector<T>& out, Binding binding)
{
    out.clear();
    for (const Value& element : Detail::Elements(value)) {
        if (Detail::IsRecord<T> && (binding == Binding::Firestore ? !element.IsMap() : element.IsNull()))
            continue;
        ReadValue(element, out.emplace_back(), binding);
    }
}

template <typename T>
void ReadValue(const Value& value, std::set<T>& out, Binding binding)
{
    std::vector<T> elements;
    ReadValue(value, elements, binding);
    out = std::set<T>(elements.begin(), elements.end());
}

template <typename T>
void ReadValue(const Value& value, OrderedMap<T>& out, Binding binding)
{
    out = {};
    for (const auto& [key, entry] : Detail::Entries(value)) {
        T read{};
        ReadValue(entry, read, binding);
        out.Set(key, std::move(read));
    }
}

Value WriteValue(const QDateTime& time, Binding binding);
Value WriteValue(const Timestamp& time, Binding binding);

template <typename T>
Value WriteValue(const T& value, Binding binding)
{
    if constexpr (Record<T>) {
        return Detail::WriteRecord(&value, T::Fields(), binding);
    } else if constexpr (DescribedEnum<T>) {
        const bool asNumber = binding == Binding::Json || binding == Binding::CachedJson;
        return asNumber ? Value(int(value)) : Value(ToWire(value).value_or(EnumName(value)));
    } else if constexpr (requires { *value; }) {
        // An absent record is an empty map to Firestore.
        const bool asMap = binding == Binding::Firestore && Record<std::remove_cvref_t<decltype(*value)>>;
        return value ? WriteValue(*value, binding) : asMap ? Value(ValueMap()) : Value();
    } else if constexpr (std::convertible_to<T, Value>) {
        return value;
    } else if constexpr (requires { value.Keys(); }) {
        ValueMap map;
        for (const auto& [key, entry] : value)
            map.Set(key, WriteValue(entry, binding));
        return map;
    } else {
        ValueList list;
        for (const auto& element : value)
            list.append(WriteValue(element, binding));
        return list;
    }
}

template <typename T>
T FromValue(const Value& value, Binding binding = Binding::Json)
{
    T result{};
    ReadValue(value, result, binding);
    return result;
}

/// Absent members are written as null; WithoutNulls leaves them out.
template <typename T>
Value ToValue(const T& record, Binding binding = Binding::Json)
{
    return WriteValue(record, binding);
}

template <typename T>
T FromJsonText(QAnyStringView text)
{
    return FromValue<T>(ParseJson(text));
}

/// Nothing for a text that is empty, null or unreadable.
template <typename T>
std::optional<T> TryFromJsonText(QAnyStringView text)
{
    try {
        return FromJsonText<std::optional<T>>(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <typename T>
T FromYamlText(QAnyStringView text)
{
    return FromValue<T>(ParseYaml(text), Binding::Yaml);
}

template <typename Owner, auto Member>
constexpr Field MakeField(const char* name, const char* firestoreName = nullptr)
{
    return {name, firestoreName,
            [](void* record, const Value& value, Binding binding) {
                ReadValue(value, static_cast<Owner*>(record)->*Member, binding);
            },
            [](const void* record, Binding binding) {
                return WriteValue(static_cast<const Owner*>(record)->*Member, binding);
            }};
}

} // namespace Velmora

#define FIELD_TABLE(Type, ...)                                                                                         \
    ::Velmora::FieldTable Type::Fields()                                                                               \
    {                                                                                                                  \
        using Owner = Type;                                                                                            \
        static constexpr ::Velmora::Field fields[] = {__VA_ARGS__};                                                    \
        return {std::begin(fields), std::end(fields)};                                                                 \
    }

/// A member under its own name in JSON and YAML.
#define FIELD(member) ::Velmora::MakeField<Owner, &Owner::member>(#member)
/// A member under another key in JSON and YAML.
#define FIELD_AS(member, key) ::Velmora::MakeField<Owner, &Owner::member>(key)
/// A member under its own name in JSON and YAML, and under the key in Firestore maps.
#define FIRESTORE_FIELD(member, key) ::Velmora::MakeField<Owner, &Owner::member>(#member, key)
