/*
 * Stores one value in a variant whose active alternative is its kind, and reads it back without
 * throwing. The Try readers go through Take, the As readers add a fallback to them, and lookups by
 * key or index build on AsMap and AsList, so a wrong kind reads as empty. Those readers hand out
 * copies, so Set, Append and Remove reach into the variant itself.
 */
#include "Platform/Data/Value.h"

#include "Platform/Data/Json.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace Velmora {
namespace {

template <typename T, typename Variant>
std::optional<T> Take(const Variant& data)
{
    // get_if gives a null pointer for another alternative instead of throwing. Nothing is
    // converted here.
    const T* held = std::get_if<T>(&data);
    return held ? std::optional<T>(*held) : std::nullopt;
}

} // namespace

template class OrderedMap<Value>;

Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) & = default;
Value& Value::operator=(Value&& other) & noexcept = default;
Value::~Value() = default;

Value::Value(std::nullptr_t) {}

Value::Value(std::nullopt_t) {}

Value::Value(qint64 number)
    : m_data(number)
{
}

Value::Value(double number)
    : m_data(number)
{
}

// A null pointer still makes a text, a null QString, and not a null Value.
Value::Value(const char* text)
    : m_data(QString(text))
{
}

Value::Value(QString text)
    : m_data(std::move(text))
{
}

Value::Value(const QStringList& texts)
    : m_data(ValueList(texts.begin(), texts.end()))
{
}

Value::Value(ValueList list)
    : m_data(std::move(list))
{
}

Value::Value(ValueMap map)
    : m_data(std::move(map))
{
}

Value::Value(std::initializer_list<ValueMap::Entry> entries)
    : m_data(ValueMap(entries))
{
}

Value::Value(Timestamp time)
    : m_data(time)
{
}

Value::Value(DocumentReference reference)
    : m_data(std::move(reference))
{
}

Value Value::FromBool(bool flag)
{
    // Assigns the variant directly: Value(flag) would pick the integral constructor, which calls
    // FromBool again without end.
    Value value;
    value.m_data = flag;
    return value;
}

Value::Kind Value::GetKind() const
{
    // Relies on Kind listing its enumerators in the order of the variant's alternatives: a text is
    // alternative 4, and Kind::String is 4. The names in KindName follow the same order.
    return Kind(m_data.index());
}

QString Value::KindName() const
{
    static constexpr const char* names[] = {"null",   "a boolean", "an integer",  "a real number",       "a text",
                                            "a list", "a map",     "a timestamp", "a document reference"};
    return names[m_data.index()];
}

std::optional<bool> Value::TryBool() const
{
    return Take<bool>(m_data);
}

std::optional<qint64> Value::TryInt() const
{
    return Take<qint64>(m_data);
}

std::optional<double> Value::TryDouble() const
{
    // Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
    return IsInt() ? double(AsInt()) : Take<double>(m_data);
}

std::optional<QString> Value::TryString() const
{
    return Take<QString>(m_data);
}

std::optional<Timestamp> Value::TryTimestamp() const
{
    return Take<Timestamp>(m_data);
}

std::optional<DocumentReference> Value::TryReference() const
{
    return Take<DocumentReference>(m_data);
}

bool Value::AsBool(bool fallback) const
{
    return TryBool().value_or(fallback);
}

qint64 Value::AsInt(qint64 fallback) const
{
    return TryInt().value_or(fallback);
}

double Value::AsDouble(double fallback) const
{
    return TryDouble().value_or(fallback);
}

QString Value::AsString(const QString& fallback) const
{
    return TryString().value_or(fallback);
}

int Value::AsInt32(int fallback) const
{
    // Goes through AsInt, so 4294967301 (2^32 + 5) gives 5, while 5.0 is no integer and gives the
    // fallback.
    return static_cast<int>(AsInt(fallback));
}

ValueList Value::AsList() const
{
    return Take<ValueList>(m_data).value_or(ValueList());
}

ValueMap Value::AsMap() const
{
    return Take<ValueMap>(m_data).value_or(ValueMap());
}

QStringList Value::AsStringList() const
{
    QStringList texts;
    // Nothing is skipped, so positions match the list: ["a", 1, "b"] gives three texts.
    for (const Value& element : AsList())
        texts.append(element.AsString());
    return texts;
}

ValueList Value::MapElements() const
{
    ValueList maps = AsList();
    maps.removeIf([](const Value& element) { return !element.IsMap(); });
    return maps;
}

std::optional<int> Value::ConvertToInt32() const
{
    if (IsBool())
        return int(AsBool());
    if (IsString()) {
        bool ok = false;
        // The whole text must be an integer: "12.5" gives nothing, though the double 12.5 gives
        // 12.
        const int number = AsString().toInt(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    // Kinds that are no number become NAN, which fails both comparisons below. Rounding comes
    // before the range check, so 2147483647.4 still fits; the check must precede the cast, which
    // is undefined for a double out of range.
    const double rounded = std::nearbyint(AsDouble(NAN));
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return int(rounded);
    return std::nullopt;
}

QString Value::ToText() const
{
    return IsString() || IsNull() ? AsString() : ToJsonText(*this);
}

qsizetype Value::Size() const
{
    return IsMap() ? AsMap().Size() : AsList().size();
}

bool Value::Contains(QAnyStringView key) const
{
    return AsMap().Contains(key);
}

Value Value::operator[](QAnyStringView key) const
{
    return AsMap()[key];
}

Value Value::operator[](qsizetype index) const
{
    // An index outside the list, negative ones included, gives a null Value.
    return AsList().value(index);
}

void Value::Set(QString key, Value value) &
{
    // Whatever another kind held is dropped here, and std::get below then cannot throw.
    if (!IsMap())
        m_data = ValueMap();
    std::get<ValueMap>(m_data).Set(std::move(key), std::move(value));
}

void Value::Append(Value value) &
{
    if (!IsList())
        m_data = ValueList();
    std::get<ValueList>(m_data).append(std::move(value));
}

bool Value::Remove(QAnyStringView key) &
{
    // The kind is tested first because std::get throws on another alternative; unlike Set, this
    // leaves such a value as it is.
    return IsMap() && std::get<ValueMap>(m_data).Remove(key);
}

bool operator==(const Value& left, const Value& right)
{
    return left.m_data == right.m_data;
}

// Null list elements stay, as dropping them would shift the others, and so do maps that end up
// empty: {"a": null, "b": [null, {"c": null}]} becomes {"b": [null, {}]}.
Value WithoutNulls(const Value& value)
{
    if (value.IsList()) {
        ValueList list;
        for (const Value& element : value.AsList())
            list.append(WithoutNulls(element));
        return list;
    }
    if (!value.IsMap())
        return value;
    ValueMap map;
    for (const auto& [key, entry] : value.AsMap()) {
        if (!entry.IsNull())
            map.Set(key, WithoutNulls(entry));
    }
    return map;
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    return stream << ToJson(value).toStdString();
}

} // namespace Velmora
