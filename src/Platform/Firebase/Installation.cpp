/*
 * Registers this copy of the app with the Firebase installations service and keeps its auth token
 * current. Token settles for the first that works of three steps: the cached record, a new token
 * for the known id, a new registration. The record lives in memory and in the secret store, and Id
 * and Post read it too, so its contents decide both the id and the authorization of the next
 * request.
 */
#include "Platform/Firebase/Installation.h"

#include "Platform/Async/Clock.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Secrets.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Firebase/FirebaseException.h"
#include "Platform/Net/Http.h"

#include <QUuid>

namespace Velmora::Firebase {
namespace {

// A cached token is handed out only while it has more than an hour left.
constexpr int RenewalMarginSeconds = 3600;

// 22 characters of base64url, the first of them from "c" to "f".
QString NewId()
{
    // The 16 bytes make 22 digits and two padding signs. The first 21 digits are kept, which with
    // the leading 'c' gives 22 characters.
    return 'c' + QUuid::createUuid().toRfc4122().toBase64(QByteArray::Base64UrlEncoding).left(21);
}

} // namespace

Installation::Installation(App* app)
    : QObject(app)
    , m_app(app)
{
}

Task<QString> Installation::Token(double timeoutSeconds)
{
    // The store is read only while no record is in memory. A missing or unreadable secret leaves
    // the record null, which leads to a registration below.
    if (m_record.IsNull())
        m_record = TryParseJson((co_await Secrets::Read(SecretKey())).value_or(QString())).value_or(Value());
    const qint64 now = Clock::UtcNow().toSecsSinceEpoch();
    if (now + RenewalMarginSeconds < m_record["expiresAt"].AsInt())
        co_return m_record["token"].AsString();

    Value client{{"appId", m_app->Options().appId}, {"sdkVersion", SdkVersion}};
    HttpResponse response;
    Value grant;
    if (!Id().isEmpty()) {
        const QString path = '/' + Http::Encode(Id()) + "/authTokens:generate";
        response = co_await Post(path, {{"installation", client}}, timeoutSeconds);
        grant = response.Json();
    }
    // With 401 or 404 the service rejects the known id, so a new one is registered. Another
    // failure, such as 500, keeps the record and throws below, so the id outlasts an outage.
    if (Id().isEmpty() || response.status == 401 || response.status == 404) {
        // Must come before Post, which would otherwise send the old refresh token along with the
        // registration.
        m_record = ValueMap();
        client.Set("fid", NewId());
        client.Set("authVersion", "FIS_v2");
        response = co_await Post({}, client, timeoutSeconds);
        const Value created = response.Json();
        m_record = Value{{"fid", created["fid"]}, {"refreshToken", created["refreshToken"]}};
        grant = created["authToken"];
    }
    if (!response.Succeeded() || !grant["token"].IsString())
        throw FirebaseException::FromResponse(response);

    m_record.Set("token", grant["token"]);
    // The lifetime is text such as "604800s", so the unit is removed before the seconds are added.
    // Counting from before the request makes the expiry err on the early side.
    m_record.Set("expiresAt", now + grant["expiresIn"].AsString().remove('s').toLongLong());
    Secrets::Write(SecretKey(), ToJsonText(m_record));
    co_return grant["token"].AsString();
}

// An ordinary function, not a coroutine: the referenced path and body are used up before the task
// is returned, so callers may pass temporaries.
Task<HttpResponse> Installation::Post(const QString& path, const Value& body, double timeoutSeconds) const
{
    const QString installations = "/v1/projects/" + Http::Encode(m_app->Options().projectId) + "/installations";
    HttpRequest request
        = HttpRequest::PostJson(Environment::Url("firebase.endpoints.installations", installations + path), body);
    request.timeoutSeconds = timeoutSeconds;
    request.headers.Set("x-goog-api-key", m_app->Options().apiKey.toUtf8());
    if (const auto refreshToken = m_record["refreshToken"].TryString())
        request.headers.Set("Authorization", "FIS_v2 " + refreshToken->toUtf8());
    return Http::Send(std::move(request));
}

QString Installation::SecretKey() const
{
    return "installation." + m_app->Options().projectId;
}

} // namespace Velmora::Firebase
