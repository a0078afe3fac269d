/*
 * Converts between JSON text and `Value`. Parsing checks the length, then lets the library send
 * its events to `Reader`, which keeps a stack of open containers and puts each finished value into
 * the one above it. The first refusal stops the parser, and `Result` throws it as a `DataError`.
 * Writing copies the `Value` into an ordered document, which keeps the entries of a map in the
 * order they are visited, and dumps that.
 */
#include "Platform/Data/Json.h"

#include "Platform/Core/Log.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Velmora {
namespace {

using Document = nlohmann::ordered_json;

/// Builds the Value as the text is read, in one pass: no tree of the library's own, and no search per key.
class Reader {
public:
    using Json = nlohmann::json;

    // The parser goes on while these handlers return true and stops at the first false.
    bool null() { return Add(Value()); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(Json::number_integer_t number) { return Add(qint64(number)); }
    bool number_unsigned(Json::number_unsigned_t number)
    {
        // Numbers above 9223372036854775807 do not fit and become doubles, which are less exact:
        // 18446744073709551615 is kept as about 1.8e19.
        return std::in_range<qint64>(number) ? Add(qint64(number)) : Add(double(number));
    }
    bool number_float(Json::number_float_t number, const Json::string_t&) { return Add(number); }
    bool string(Json::string_t& text) { return Add(QString::fromStdString(text)); }
    bool binary(Json::binary_t&) { return Refuse("The JSON text holds binary data"); }

    bool start_object(std::size_t) { return Open(ValueMap()); }
    bool start_array(std::size_t) { return Open(ValueList()); }
    bool key(Json::string_t& text)
    {
        // The key waits here until its value is complete. A container as the value gets a `Nest`
        // of its own, so the keys inside it leave this one alone.
        m_open.back().key = QString::fromStdString(text);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error)
    {
        // The library's own message quotes the text, which may hold a token.
        constexpr int outOfRange = 406;
        return Refuse(error.id == outOfRange ? QString("The JSON text holds a number that is out of range")
                                             : QString("The text is not valid JSON (at byte %1)").arg(byte));
    }

    Value Result()
    {
        if (m_error)
            throw DataError(*m_error);
        return std::move(m_root);
    }

private:
    // A container still being filled, and the key for its next entry, which stays unused in a
    // list.
    struct Nest {
        Value container;
        QString key;
    };

    bool Open(Value container)
    {
        // The new container would be level `size() + 1`, so exactly `MaxDocumentDepth` levels are
        // allowed.
        if (m_open.size() >= MaxDocumentDepth) {
            Log::Warning(QString("Refused a JSON text nested deeper than %1 levels").arg(MaxDocumentDepth));
            return Refuse("The JSON text is nested too deeply");
        }
        if (!Count())
            return false;
        m_open.push_back({std::move(container), {}});
        return true;
    }

    bool Close()
    {
        // The container leaves the stack first, so that `Place` sees its parent on top. For [[1]]
        // the inner list is appended to the outer one, which then finds the stack empty and
        // becomes the root.
        Value done = std::move(m_open.back().container);
        m_open.pop_back();
        return Place(std::move(done));
    }

    // Containers are counted when they open, and closing them goes straight to `Place`, so nothing
    // counts twice: [1, 2] makes three values.
    bool Add(Value value) { return Count() && Place(std::move(value)); }

    bool Place(Value value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (Nest& parent = m_open.back(); parent.container.IsList()) {
            parent.container.Append(std::move(value));
        } else {
            parent.container.Set(std::move(parent.key), std::move(value));
        }
        return true;
    }

    bool Count()
    {
        if (++m_values <= MaxJsonValues)
            return true;
        Log::Warning(QString("Refused a JSON text of more than %1 values").arg(MaxJsonValues));
        return Refuse("The JSON text holds too many values");
    }

    bool Refuse(const QString& error)
    {
        // The first error is the one reported.
        if (!m_error)
            m_error = error;
        return false;
    }

    std::vector<Nest> m_open;
    Value m_root;
    qsizetype m_values = 0;
    std::optional<QString> m_error;
};

// Calls itself for nested lists and maps, so the stack it needs grows with the depth of the value.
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
        // The keys are known to differ, so they go in without the library's search for each.
        Document map = Document::object();
        // The library's ordered object is a vector of pairs underneath, and the cast reaches the
        // vector's plain `emplace_back`. Searching before each insertion would take some 500000
        // key comparisons for 1000 entries.
        auto& entries = static_cast<Document::object_t::Container&>(map.get_ref<Document::object_t&>());
        entries.reserve(size_t(value.Size()));
        for (const auto& [key, entry] : value.AsMap())
            entries.emplace_back(key.toStdString(), ToDocument(entry));
        return map;
    }
    case Value::Kind::Timestamp:
        // Timestamps and references do not survive a round trip: `ParseJson` reads them back as a
        // plain map and a string.
        return ToDocument(value.TryTimestamp()->ToMap());
    case Value::Kind::Reference:
        return value.TryReference()->path.toStdString();
    }
    return nullptr;
}

} // namespace

Value ParseJson(QAnyStringView text)
{
    const std::string utf8 = text.toString().toStdString();
    // The limit counts UTF-8 bytes, not characters, so "é" takes two.
    if (qsizetype(utf8.size()) > MaxJsonBytes) {
        Log::Warning(
            QString("Refused a JSON text of %1 bytes, over the limit of %2").arg(utf8.size()).arg(MaxJsonBytes));
        throw DataError("The JSON text is too long");
    }
    Reader reader;
    // The returned flag is not needed: a handler that returns false has gone through `Refuse`,
    // which leaves the error for `Result`.
    Document::sax_parse(utf8, &reader);
    return reader.Result();
}

std::optional<Value> TryParseJson(QAnyStringView text)
{
    // Only a `DataError` becomes an empty result; other exceptions pass through.
    try {
        return ParseJson(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

QByteArray ToJson(const Value& value, JsonLayout layout)
{
    // A negative indent makes the library write everything on one line.
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    // Invalid UTF-8 in a string is written as the replacement character, where the library's
    // default would throw.
    return QByteArray::fromStdString(ToDocument(value).dump(indent, ' ', false, Document::error_handler_t::replace));
}

QString ToJsonText(const Value& value, JsonLayout layout)
{
    return QString::fromUtf8(ToJson(value, layout));
}

} // namespace Velmora
