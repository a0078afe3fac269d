/*
 * Moves data between Value trees and C++ records through type-erased field tables. ReadRecord
 * walks the table, looks up each field's key and calls the field's read pointer, which lands in a
 * ReadValue overload and, for nested records, back in ReadRecord. WriteRecord takes the same path
 * outwards through WriteValue. The Binding is handed down at each step and decides how keys match
 * and whether scalars may convert; failures travel up as DataError and gain a key at each record
 * they pass.
 */
#include "Platform/Data/Record.h"

#include "Platform/Data/TimeText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora {
namespace {

[[noreturn]] void Refuse(const Value& value, const char* expected)
{
    throw DataError(QString("expected %1, got %2").arg(expected, value.KindName()));
}

/// Firestore values are taken as they are, null as zero; JSON and YAML values go through `convert`.
template <typename T>
T ReadScalar(const Value& value, Binding binding, bool isExact, std::optional<T> (*convert)(const Value&),
             const char* expected)
{
    // Null is settled before any conversion, so for Firestore it gives false, 0 or an empty text
    // here, while the other bindings leave null to `convert`.
    if (binding == Binding::Firestore && value.IsNull())
        return T();
    // For Firestore a value of another kind counts as unreadable, even if `convert` could handle
    // it: the text "5" is refused for a qint64 but read from JSON.
    const std::optional<T> result = binding != Binding::Firestore || isExact ? convert(value) : std::nullopt;
    if (!result)
        Refuse(value, expected);
    return *result;
}

std::optional<bool> ToBool(const Value& value)
{
    // Texts match after trimming and in any case, so " True " is true. Integers follow: 0 is
    // false, any other is true.
    const QString text = value.AsString().trimmed().toLower();
    if (text == "true" || text == "false")
        return text == "true";
    return value.IsInt() ? value.AsInt() != 0 : value.TryBool();
}

std::optional<double> ToDouble(const Value& value)
{
    // A text that parses as a number wins; otherwise the value's own conversion decides.
    bool ok = false;
    const double number = value.AsString().toDouble(&ok);
    return ok ? number : value.TryDouble();
}

std::optional<qint64> ToInt(const Value& value)
{
    // Up to 2^53 a double holds each integer exactly, so 3.0 becomes 3 and 3.5 gives nothing.
    // Larger doubles and NaN fail the comparison and are left to TryInt.
    constexpr double LargestExactInteger = 9'007'199'254'740'992.0;
    if (const double number = value.AsDouble(); value.IsDouble() && std::abs(number) <= LargestExactInteger)
        return number == std::trunc(number) ? std::optional(qint64(number)) : std::nullopt;
    bool ok = false;
    const qint64 number = value.AsString().toLongLong(&ok);
    return ok ? number : value.TryInt();
}

std::optional<QString> ToText(const Value& value)
{
    // Lists and maps are refused here rather than flattened into text.
    return value.IsList() || value.IsMap() ? std::nullopt : std::optional(value.ToText());
}

const char* KeyOf(const Field& field, Binding binding)
{
    // Null for a field without a Firestore name; callers must test for it and skip the field.
    return binding == Binding::Firestore ? field.firestoreName : field.name;
}

const Value* FindEntry(const ValueMap& map, const char* key, Binding binding)
{
    // An exact match wins over one that differs in case, wherever it stands in the map. Without
    // one, the first entry in map order that matches in any case is taken.
    if (const Value* exact = map.Find(key); exact || binding == Binding::Firestore || binding == Binding::Yaml)
        return exact;
    for (const auto& entry : map) {
        if (entry.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return &entry.value;
    }
    return nullptr;
}

void RefuseUnknownKeys(const ValueMap& map, FieldTable fields)
{
    // Compares with the field's plain name, as only the YAML binding asks for this check.
    for (const QString& key : map.Keys()) {
        if (std::none_of(fields.begin(), fields.end(), [&](const Field& field) { return key == field.name; }))
            throw DataError(QString("unknown key \"%1\"").arg(key));
    }
}

} // namespace

bool IsFirestoreData(FieldTable fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const Field& field) { return field.firestoreName; });
}

// Fields are assigned one by one, so an error leaves those before it already changed.
void Detail::ReadRecord(void* record, FieldTable fields, const Value& value, Binding binding)
{
    const ValueMap map = Entries(value);
    if (binding == Binding::Yaml)
        RefuseUnknownKeys(map, fields);

    for (const Field& field : fields) {
        const char* key = KeyOf(field, binding);
        const Value* entry = key ? FindEntry(map, key, binding) : nullptr;
        try {
            if (entry)
                field.read(record, *entry, binding);
        } catch (const DataError& error) {
            // Each enclosing record puts its key in front, so a fault in a nested field reads like
            // "outer: inner: expected a boolean, got ...".
            throw DataError(QString("%1: %2").arg(key, error.what()));
        }
    }
}

ValueMap Detail::WriteRecord(const void* record, FieldTable fields, Binding binding)
{
    ValueMap map;
    for (const Field& field : fields) {
        const char* key = KeyOf(field, binding);
        if (!key)
            continue;
        // Set would silently replace the first field's value, so a repeated key has to be caught
        // before it.
        if (map.Contains(key))
            throw DataError(QString("Two fields are named \"%1\"").arg(key));
        map.Set(key, field.write(record, binding));
    }
    return map;
}

int Detail::ReadEnum(EnumTable table, const Value& value)
{
    // Names go first; a value that matches none is then compared as a number with the table, so a
    // number outside the table is refused instead of being cast to the enumeration.
    if (const EnumEntry* entry = FindByAnyName(table, value.AsString()))
        return entry->value;
    for (const EnumEntry& entry : table) {
        if (value.TryInt() == entry.value)
            return entry.value;
    }
    if (value.IsString())
        throw DataError(QString("unknown value \"%1\"").arg(value.AsString()));
    Refuse(value, "the name of a choice");
}

ValueList Detail::Elements(const Value& value)
{
    // Null passes, so that a null list reads as one without elements.
    if (!value.IsList() && !value.IsNull())
        Refuse(value, "a list");
    return value.AsList();
}

ValueMap Detail::Entries(const Value& value)
{
    if (!value.IsMap() && !value.IsNull())
        Refuse(value, "a map");
    return value.AsMap();
}

void ReadValue(const Value& value, bool& out, Binding binding)
{
    out = ReadScalar(value, binding, value.IsBool(), ToBool, "a boolean");
}

void ReadValue(const Value& value, int& out, Binding binding)
{
    // Firestore delivers every whole number with 64 bits, so none of them is exact here.
    const qint64 number = ReadScalar(value, binding, false, ToInt, "a 32-bit integer");
    // The value is read with 64 bits first, so 3000000000 is reported here instead of wrapping
    // round in the cast.
    if (!std::in_range<int>(number))
        Refuse(value, "an integer within 32 bits");
    out = int(number);
}

void ReadValue(const Value& value, qint64& out, Binding binding)
{
    out = ReadScalar(value, binding, value.IsInt(), ToInt, "an integer");
}

void ReadValue(const Value& value, float& out, Binding binding)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    // A double such as 1e300 becomes the largest float, since casting a value beyond the float
    // range is undefined. Infinities are clamped too; NaN passes through.
    out = float(std::clamp(FromValue<double>(value, binding), -Largest, Largest));
}

void ReadValue(const Value& value, double& out, Binding binding)
{
    out = ReadScalar(value, binding, value.IsDouble(), ToDouble, "a real number");
}

void ReadValue(const Value& value, QString& out, Binding binding)
{
    out = ReadScalar(value, binding, value.IsString(), ToText, "a text");
}

void ReadValue(const Value& value, QStringList& out, Binding binding)
{
    // The list is replaced, not extended; a bad element throws and leaves those read before it.
    out.clear();
    for (const Value& element : Detail::Elements(value))
        out.append(FromValue<QString>(element, binding));
}

void ReadValue(const Value& value, QDateTime& out, Binding binding)
{
    if (binding == Binding::Firestore) {
        // Where no timestamp is found, `out` keeps the value it had.
        if (const auto time = FromValue<std::optional<Timestamp>>(value, binding))
            out = time->ToDateTime();
        return;
    }
    const std::optional<QDateTime> time = ParseIsoTime(value.AsString());
    if (!time)
        Refuse(value, "an ISO 8601 date-time");
    out = *time;
}

void ReadValue(const Value& value, std::optional<Timestamp>& out, Binding binding)
{
    // Accepts both the native kind and the map form, in any binding; cached JSON reads a string as
    // well. When none fits, `out` is left as it was, which the overload below relies on to keep
    // its own value.
    auto time = value.IsTimestamp() ? value.TryTimestamp() : Timestamp::FromMap(value);
    if (binding == Binding::CachedJson && value.IsString())
        time = Timestamp::FromText(value.AsString());
    if (time)
        out = time;
}

void ReadValue(const Value& value, Timestamp& out, Binding binding)
{
    out = FromValue<std::optional<Timestamp>>(value, binding).value_or(out);
}

void ReadValue(const Value& value, Value& out, Binding)
{
    out = value;
}

Value WriteValue(const QDateTime& time, Binding binding)
{
    if (binding == Binding::Firestore)
        return Timestamp::FromDateTime(time);
    // An invalid time would give an empty text, so the start of the year 1 is written in its
    // place: "0001-01-01T00:00:00Z".
    return ToIsoText(time.isValid() ? time : Timestamp::FromDateTime(time).ToDateTime());
}

Value WriteValue(const Timestamp& time, Binding binding)
{
    // Cached JSON gets text, Firestore the native kind, and JSON and YAML the map with two
    // integers.
    if (binding == Binding::CachedJson)
        return time.ToText();
    return binding == Binding::Firestore ? Value(time) : time.ToMap();
}

} // namespace Velmora
