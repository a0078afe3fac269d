#pragma once

#include "Platform/Data/OrderedMap.h"
#include "Platform/Data/Timestamp.h"

#include <concepts>
#include <functional>
#include <iosfwd>
#include <optional>
#include <variant>

namespace Velmora {

class Value;
using ValueList = QList<Value>;
using ValueMap = OrderedMap<Value>;

/// Names a stored document by its path below the database's root, such as "fl_files/abc".
struct DocumentReference {
    QString path;

    QString Id() const { return path.section('/', -1); }
    bool operator==(const DocumentReference&) const = default;
};

/// One loosely typed value of a reply or a document. It keeps key order, and tells 3 from 3.0 and null from "".
///
///     const Value request{{"childId", id}, {"page", {{"first", 200}}}, {"tags", ValueList{"a", "b"}}};
///     const qint64 first = request["page"]["first"].AsInt(100);
///
/// Reading never fails: a missing key is null, and a value of another kind gives the fallback. Copies are cheap, so
/// everything is handed out by value and nothing can dangle.
class Value {
public:
    enum class Kind { Null, Bool, Int, Double, String, List, Map, Timestamp, Reference };

    Value();
    Value(std::nullptr_t);
    Value(std::nullopt_t);
    Value(qint64 number);
    Value(double number);
    Value(const char* text);
    Value(QString text);
    Value(const QStringList& texts);
    Value(ValueList list);
    Value(ValueMap map);
    Value(std::initializer_list<ValueMap::Entry> entries);
    Value(Timestamp time);
    Value(DocumentReference reference);

    // A template, so that pointers and enumerations do not slip in as booleans.
    template <std::integral T>
    Value(T number)
        : Value(std::same_as<T, bool> ? FromBool(number != 0) : Value(static_cast<qint64>(number)))
    {
    }

    template <typename T>
    Value(const std::optional<T>& value)
        : Value(value ? Value(*value) : Value())
    {
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    // Changing members are for named values only: `map["key"] = 1` would change a copy.
    Value& operator=(const Value& other) &;
    Value& operator=(Value&& other) & noexcept;
    ~Value();

    Kind GetKind() const;
    /// "null", "a text", "a list" and so on, for error messages.
    QString KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsTimestamp() const { return GetKind() == Kind::Timestamp; }
    bool IsReference() const { return GetKind() == Kind::Reference; }

    /// The value when it is of that very kind; only a double may also come from an integer.
    std::optional<bool> TryBool() const;
    std::optional<qint64> TryInt() const;
    std::optional<double> TryDouble() const;
    std::optional<QString> TryString() const;
    std::optional<Timestamp> TryTimestamp() const;
    std::optional<DocumentReference> TryReference() const;

    bool AsBool(bool fallback = false) const;
    qint64 AsInt(qint64 fallback = 0) const;
    /// The low 32 bits of an integer.
    int AsInt32(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    QString AsString(const QString& fallback = {}) const;
    ValueList AsList() const;
    ValueMap AsMap() const;
    /// One text for each element of a list; an element of another kind becomes a null text.
    QStringList AsStringList() const;
    /// Those elements of a list that are maps.
    ValueList MapElements() const;

    /// An integer, a double (halves go to the even neighbour), a boolean or a numeric text, if it fits 32 bits.
    std::optional<int> ConvertToInt32() const;
    /// A text as it is, null as the empty text, anything else as JSON.
    QString ToText() const;

    /// The number of elements of a list or entries of a map, else 0.
    qsizetype Size() const;
    bool Contains(QAnyStringView key) const;
    Value operator[](QAnyStringView key) const;
    Value operator[](qsizetype index) const;

    /// A value that is not yet a map, or a list, becomes an empty one first.
    void Set(QString key, Value value) &;
    void Append(Value value) &;
    bool Remove(QAnyStringView key) &;

    friend bool operator==(const Value& left, const Value& right);

private:
    static Value FromBool(bool flag);

    std::variant<std::monostate, bool, qint64, double, QString, ValueList, ValueMap, Timestamp, DocumentReference>
        m_data;
};

extern template class OrderedMap<Value>;

/// The value with every null entry of its maps left out, at any depth.
Value WithoutNulls(const Value& value);

/// The entries of a map for which `convert` gives a T; nothing when the value is no map.
template <typename T, typename Convert>
std::optional<OrderedMap<T>> TryMapOf(const Value& value, Convert convert)
{
    if (!value.IsMap())
        return std::nullopt;
    OrderedMap<T> map;
    for (const auto& [key, entry] : value.AsMap()) {
        if (std::optional<T> converted = std::invoke(convert, entry))
            map.Set(key, std::move(*converted));
    }
    return map;
}

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace Velmora
