/*
 * Converts between plain values and the typed JSON of Firestore's REST interface, where an
 * object's single key names the type of what it holds. Encode and Decode handle maps through
 * EncodeFields and DecodeFields, which call back for every entry, and recurse directly into lists,
 * so nesting is followed all the way down. The root is handed along while encoding because
 * references need it, and PathOf cuts it off again when they are decoded.
 */
#include "Platform/Firebase/FirestoreValues.h"

#include <cmath>

namespace Velmora::Firebase::FirestoreValues {
namespace {

// JSON numbers have no spelling for NaN or the infinities, so these three travel as strings.
Value EncodeDouble(double number)
{
    if (std::isfinite(number))
        return number;
    if (std::isnan(number))
        return "NaN";
    return number > 0 ? "Infinity" : "-Infinity";
}

double DecodeDouble(const Value& number)
{
    return number.AsDouble(number.AsString().replace("Infinity", "inf").toDouble());
}

} // namespace

Value Encode(const Value& value, const QString& root)
{
    using enum Value::Kind;
    switch (value.GetKind()) {
    case Null:
        break;
    case Bool:
        return {{"booleanValue", value}};
    case Int:
        return {{"integerValue", QString::number(value.AsInt())}};
    case Double:
        return {{"doubleValue", EncodeDouble(value.AsDouble())}};
    case String:
        return {{"stringValue", value}};
    case Timestamp:
        return {{"timestampValue", value.TryTimestamp()->ToText()}};
    case Reference:
        return {{"referenceValue", QString(root + '/' + value.TryReference()->path)}};
    case Map:
        return {{"mapValue", {{"fields", EncodeFields(value, root)}}}};
    case List:
        ValueList values;
        for (const Value& element : value.AsList())
            values << Encode(element, root);
        return {{"arrayValue", {{"values", values}}}};
    }
    // Only Null reaches this line, since the other cases return.
    return {{"nullValue", nullptr}};
}

Value EncodeFields(const Value& map, const QString& root)
{
    ValueMap fields;
    for (const auto& [name, value] : map.AsMap())
        fields.Set(name, Encode(value, root));
    return fields;
}

Value Decode(const Value& typed)
{
    // An object without keys gives an empty type here instead of an index failure, and then
    // matches none of the names below.
    const QString type = typed.AsMap().Keys().value(0);
    const Value content = typed[type];
    if (type == "nullValue")
        return {};
    // The digits arrive as a string to keep all 64 bits, so "3" becomes 3.
    if (type == "integerValue")
        return content.ToText().toLongLong();
    if (type == "doubleValue")
        return DecodeDouble(content);
    if (type == "timestampValue")
        return Timestamp::FromText(content.AsString());
    if (type == "referenceValue")
        return DocumentReference{PathOf(content.AsString())};
    if (type == "mapValue")
        return DecodeFields(content["fields"]);
    if (type != "arrayValue")
        return content;
    ValueList list;
    for (const Value& element : content["values"].AsList())
        list << Decode(element);
    return list;
}

Value DecodeFields(const Value& fields)
{
    ValueMap map;
    for (const auto& [name, typed] : fields.AsMap())
        map.Set(name, Decode(typed));
    return map;
}

// Sections count from 0, so "projects/P/databases/D/documents/users/7" gives "users/7", and a name
// of five sections or fewer gives an empty path.
QString PathOf(const QString& name)
{
    // projects/P/databases/D/documents/PATH
    return name.section('/', 5);
}

} // namespace Velmora::Firebase::FirestoreValues
