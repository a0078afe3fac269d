/*
 * Calls a cloud function by posting its argument as JSON under "data" and unwrapping the reply.
 * The local Encode and Decode walk the argument and the result to carry 64-bit integers through
 * JSON without loss. Sending goes through Auth, and ReadResult then turns the reply into a value
 * or an exception, on a worker when the body is large.
 */
#include "Platform/Firebase/Functions.h"

#include "Platform/Async/Worker.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Net/Http.h"

namespace Velmora::Firebase {
namespace {

constexpr double TimeoutSeconds = 70;
// The longest replies are timelines of thousands of events.
constexpr qsizetype MaxReplyBytes = 64 << 20;
constexpr auto SignedType = "type.googleapis.com/google.protobuf.Int64Value";
constexpr auto UnsignedType = "type.googleapis.com/google.protobuf.UInt64Value";

// Converts only the direct children. Encode and Decode pass themselves as `convert`, so the mutual
// calls cover the whole tree, and a scalar ends the recursion by coming back unchanged.
Value MapChildren(const Value& value, Value (*convert)(const Value&))
{
    if (value.IsList()) {
        ValueList list;
        for (const Value& element : value.AsList())
            list << convert(element);
        return list;
    }
    if (!value.IsMap())
        return value;
    ValueMap map;
    for (const auto& [key, entry] : value.AsMap())
        map.Set(key, convert(entry));
    return map;
}

// Integers that a JSON number cannot carry exactly travel as text.
Value Encode(const Value& value)
{
    // A double holds every integer up to 2^53 = 9007199254740992. That value still goes as a
    // number, while 9007199254740993 becomes a tagged object with its digits as text.
    constexpr qint64 MaxExact = qint64(1) << 53;
    if (value.AsInt() > MaxExact || value.AsInt() < -MaxExact)
        return {{"@type", SignedType}, {"value", QString::number(value.AsInt())}};
    return MapChildren(value, Encode);
}

Value Decode(const Value& value)
{
    const QString type = value["@type"].AsString();
    if (type != SignedType && type != UnsignedType)
        return MapChildren(value, Decode);
    const QString digits = value["value"].ToText();
    bool fits = false;
    const qint64 number = digits.toLongLong(&fits);
    // An unsigned value above 9223372036854775807 does not fit qint64 and comes back as the
    // nearest double, so its last digits may be lost.
    return fits ? Value(number) : Value(digits.toDouble());
}

Value ReadResult(const HttpResponse& response)
{
    const Value body = response.Json();
    // When a reply has both keys, "result" wins.
    const char* key = body.Contains("result") ? "result" : "data";
    // An error object fails the call even under a successful status, and so does a reply with
    // neither key.
    if (!response.Succeeded() || body["error"].IsMap() || !body.Contains(key))
        throw FirebaseException::FromResponse(response);
    return Decode(body[key]);
}

} // namespace

Functions::Functions(App* app)
    : QObject(app)
    , m_app(app)
{
}

Task<Value> Functions::Call(QString name, Value data)
{
    const QUrl url = Environment::Url("firebase.endpoints.functions", '/' + Http::Encode(name));
    HttpRequest request = HttpRequest::PostJson(url, {{"data", Encode(data)}});
    request.timeoutSeconds = TimeoutSeconds;
    request.maxBodyBytes = MaxReplyBytes;
    const HttpResponse response = co_await m_app->GetAuth()->SendAuthorized(std::move(request));

    // A long timeline runs to megabytes, which take longer to read than a frame lasts.
    constexpr qsizetype LargeReplyBytes = 100'000;
    if (response.body.size() < LargeReplyBytes)
        co_return ReadResult(response);
    // The lambda owns a copy of the response, and ReadResult touches nothing but its argument, so
    // the worker shares no state with this object.
    co_return co_await RunOnWorker([response] { return ReadResult(response); });
}

} // namespace Velmora::Firebase
