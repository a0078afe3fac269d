#include "Platform/Data/Json.h"

#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using Document = nlohmann::ordered_json;

Value FromDocument(const Document& node)
{
    if (node.is_object()) {
        ValueMap map;
        for (const auto& [key, entry] : node.get_ref<const Document::object_t&>())
            map.Set(QString::fromStdString(key), FromDocument(entry));
        return map;
    }
    if (node.is_array()) {
        ValueList list;
        for (const Document& element : node)
            list.append(FromDocument(element));
        return list;
    }
    if (node.is_string())
        return QString::fromStdString(node.get_ref<const std::string&>());
    if (node.is_boolean())
        return node.get<bool>();
    if (node.is_number_float() || (node.is_number_unsigned() && !std::in_range<qint64>(node.get<quint64>())))
        return node.get<double>();
    return node.is_number() ? Value(node.get<qint64>()) : Value();
}

Document ToDocument(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Int:
        return value.AsInt();
    case Value::Kind::Double:
        return value.AsDouble();
    case Value::Kind::String:
        return value.AsString().toStdString();
    case Value::Kind::List: {
        Document list = Document::array();
        for (const Value& element : value.AsList())
            list.push_back(ToDocument(element));
        return list;
    }
    case Value::Kind::Map: {
        Document map = Document::object();
        for (const auto& [key, entry] : value.AsMap())
            map[key.toStdString()] = ToDocument(entry);
        return map;
    }
    case Value::Kind::Timestamp:
        return ToDocument(value.TryTimestamp()->ToMap());
    case Value::Kind::Reference:
        return value.TryReference()->path.toStdString();
    }
    return nullptr;
}

bool LimitDepth(int depth, Document::parse_event_t, Document&)
{
    if (depth > MaxDocumentDepth)
        throw DataError("The JSON text is nested too deeply");
    return true;
}

} // namespace

Value ParseJson(QAnyStringView text)
{
    try {
        return FromDocument(Document::parse(text.toString().toStdString(), LimitDepth));
    } catch (const Document::parse_error& error) {
        // The library's own message quotes the text, which may hold a token.
        throw DataError(QString("The text is not valid JSON (at byte %1)").arg(error.byte));
    } catch (const Document::exception&) {
        throw DataError("The JSON text holds a number that is out of range");
    }
}

std::optional<Value> TryParseJson(QAnyStringView text)
{
    try {
        return ParseJson(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

QByteArray ToJson(const Value& value, JsonLayout layout)
{
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    return QByteArray::fromStdString(ToDocument(value).dump(indent, ' ', false, Document::error_handler_t::replace));
}

QString ToJsonText(const Value& value, JsonLayout layout)
{
    return QString::fromUtf8(ToJson(value, layout));
}

} // namespace Velmora
