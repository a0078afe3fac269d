/*
 * Implements the header list, the builders for common requests and the reading of a response. The
 * builders rest on one another: `PostJson` and `PostForm` encode their body and call `Post`, which
 * starts from `Get`.
 */
#include "Platform/Net/HttpMessage.h"

#include "Platform/Data/Json.h"

#include <algorithm>

namespace Velmora {
namespace {

auto Named(const QByteArray& name)
{
    // The predicate refers to `name` without copying it, so it must not outlive the caller's
    // argument.
    return [&name](const HttpHeaders::Field& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

void HttpHeaders::Set(const QByteArray& name, const QByteArray& value)
{
    // Keeps one field per name in any case: setting "accept" after "Accept" leaves only the new
    // one, at the end.
    Remove(name);
    m_fields.append({name, value});
}

void HttpHeaders::Remove(const QByteArray& name)
{
    m_fields.removeIf(Named(name));
}

bool HttpHeaders::Contains(const QByteArray& name) const
{
    return std::ranges::any_of(m_fields, Named(name));
}

QByteArray HttpHeaders::Get(const QByteArray& name) const
{
    const auto field = std::ranges::find_if(m_fields, Named(name));
    // An absent field and an empty one both read as empty; `Contains` tells them apart.
    return field == m_fields.end() ? QByteArray() : field->second;
}

bool HttpHeaders::IsValidValue(const QByteArray& value)
{
    // The byte must be unsigned: as a signed char, 0xC3 would be negative and refused as a control
    // character.
    return std::ranges::none_of(value,
                                [](unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7f; });
}

HttpRequest HttpRequest::Get(const QUrl& url)
{
    HttpRequest request;
    request.url = url;
    return request;
}

HttpRequest HttpRequest::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body)
{
    HttpRequest request = Get(url);
    request.method = "POST";
    request.headers.Set("Content-Type", contentType);
    request.body = body;
    return request;
}

HttpRequest HttpRequest::PostJson(const QUrl& url, const Value& body)
{
    return Post(url, "application/json", ToJson(body));
}

HttpRequest HttpRequest::PostForm(const QUrl& url, const FormFields& fields)
{
    // QUrlQuery would leave "+" as it is, which the server reads as a blank.
    QByteArrayList pairs;
    // The value "a+b c" under the name "q" becomes "q=a%2Bb%20c".
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return Post(url, "application/x-www-form-urlencoded", pairs.join('&'));
}

bool HttpResponse::IsConnectionFailure() const
{
    return result == Result::ConnectionError || result == Result::TimedOut || result == Result::Aborted;
}

Value HttpResponse::Json() const
{
    // A body that does not parse gives a null value, just as the JSON text "null" does.
    return TryParseJson(body).value_or(Value());
}

} // namespace Velmora
