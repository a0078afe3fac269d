#include "Platform/Firebase/Auth.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Secrets.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Net/Http.h"

namespace Velmora::Firebase {
namespace {

constexpr int RenewalMarginSeconds = 300;

Task<Value> Exchange(HttpRequest request)
{
    const HttpResponse response = co_await Http::Send(std::move(request));
    const Value body = response.Json();
    if (response.Succeeded() && body.IsMap())
        co_return body;
    if (const auto message = body["error"]["message"].TryString(); message && response.status == 400)
        throw AuthException(message->section(" : ", 0, 0));
    throw FirebaseException::FromResponse(response);
}

} // namespace

User::User(Auth* auth)
    : m_auth(auth)
{
}

Task<QString> User::Token(bool forceRefresh)
{
    const auto validFor
        = [this](int seconds) { return !m_idToken.isEmpty() && Clock::UtcNow().addSecs(seconds) < m_expiresAt; };
    if (!forceRefresh && validFor(RenewalMarginSeconds))
        co_return m_idToken;
    if (m_refresh.IsDone())
        m_refresh = Refresh();
    try {
        co_return co_await Task(m_refresh);
    } catch (const FirebaseException& error) {
        // An early renewal that did not get through leaves a token that is still good.
        if (forceRefresh || error.Code() == ErrorCode::Unauthenticated || !validFor(0))
            throw;
    }
    co_return m_idToken;
}

Task<QString> User::Refresh()
{
    try {
        const Value reply = co_await Service().ExchangeRefreshToken(m_refreshToken);
        TakeTokens(reply["id_token"].AsString(), reply["refresh_token"].AsString(), reply["expires_in"].ToText());
    } catch (const AuthException& error) {
        // Only the service's own word that the sign-in is over ends it.
        if (error.Code() != ErrorCode::Unauthenticated)
            throw FirebaseException(ErrorCode::Internal, QString("The sign-in could not be renewed: ") + error.what());
        if (Service().m_user.get() == this)
            Service().SignOut();
        throw;
    } catch (const FirebaseException& error) {
        // No connection, a time-out, a server fault or an unreadable reply: the sign-in stays, and the call that
        // needed the token fails as a connection problem, whatever status the reply had.
        throw FirebaseException(ErrorCode::Internal, QString("The sign-in could not be renewed: ") + error.what());
    }
    co_return m_idToken;
}

Task<> User::UpdateDisplayName(QString displayName)
{
    co_await UpdateAccount("displayName", displayName);
    m_displayName = displayName;
    Service().Keep();
}

Task<> User::UpdatePassword(QString password)
{
    return UpdateAccount("password", std::move(password));
}

Task<> User::UpdateAccount(QString field, QString value)
{
    const QString token = co_await Token();
    const Value reply
        = co_await Service().CallAccounts("update", {{"idToken", token}, {field, value}, {"returnSecureToken", true}});
    if (reply.Contains("refreshToken"))
        TakeTokens(reply["idToken"].AsString(), reply["refreshToken"].AsString(), reply["expiresIn"].ToText());
}

void User::TakeTokens(const QString& idToken, const QString& refreshToken, const QString& lifetimeSeconds)
{
    if (idToken.isEmpty() || refreshToken.isEmpty())
        throw FirebaseException(ErrorCode::Internal, "The authentication service sent no token");
    const bool isRotated = std::exchange(m_refreshToken, refreshToken) != refreshToken;
    m_idToken = idToken;
    m_expiresAt = Clock::UtcNow().addSecs(lifetimeSeconds.toInt());
    if (Service().m_user.get() != this)
        return;
    if (isRotated)
        Service().Keep();
    emit Service().idTokenChanged();
}

Auth& User::Service() const
{
    if (!m_auth)
        throw FirebaseException(ErrorCode::Cancelled, "The authentication service is gone");
    return *m_auth;
}

Auth::Auth(App* app)
    : QObject(app)
    , m_app(app)
{
    m_restored = Restore();
}

QString Auth::SecretKey(const QString& projectId)
{
    return "sign-in." + projectId;
}

Task<> Auth::Restore()
{
    const std::optional<QString> secret = co_await Secrets::Read(SecretKey(m_app->Options().projectId));
    // Whoever made this service connects to it first.
    co_await NextFrame();
    if (m_decided)
        co_return;

    const Value kept = TryParseJson(secret.value_or(QString())).value_or(Value());
    if (kept["userId"].IsString() && kept["refreshToken"].IsString()) {
        m_user = std::make_shared<User>(this);
        m_user->m_userId = kept["userId"].AsString();
        m_user->m_email = kept["email"].AsString();
        m_user->m_displayName = kept["displayName"].AsString();
        m_user->m_refreshToken = kept["refreshToken"].AsString();
    }
    emit stateChanged();
    emit idTokenChanged();
}

Task<std::shared_ptr<User>> Auth::SignInWithCustomToken(QString token)
{
    return SignIn("signInWithCustomToken", {{"token", token}});
}

Task<std::shared_ptr<User>> Auth::SignInWithEmailAndPassword(QString email, QString password)
{
    return SignIn("signInWithPassword", {{"email", email}, {"password", password}});
}

Task<std::shared_ptr<User>> Auth::CreateUserWithEmailAndPassword(QString email, QString password)
{
    return SignIn("signUp", {{"email", email}, {"password", password}});
}

Task<> Auth::SendPasswordResetEmail(QString email)
{
    co_await CallAccounts("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}});
}

void Auth::SignOut()
{
    SetUser(nullptr);
}

Task<HttpResponse> Auth::SendAuthorized(HttpRequest request, QByteArray scheme)
{
    if (!m_decided)
        co_await m_restored;
    if (const std::shared_ptr<User> user = m_user)
        request.headers.Set("Authorization", scheme + ' ' + (co_await user->Token()).toUtf8());
    co_return co_await Http::Send(std::move(request));
}

Task<std::shared_ptr<User>> Auth::SignIn(QString method, Value body)
{
    body.Set("returnSecureToken", true);
    const Value tokens = co_await CallAccounts(method, body);
    const auto user = std::make_shared<User>(this);
    user->TakeTokens(tokens["idToken"].AsString(), tokens["refreshToken"].AsString(), tokens["expiresIn"].ToText());

    const Value found = co_await CallAccounts("lookup", {{"idToken", user->m_idToken}});
    const Value profile = found["users"].AsList().value(0);
    user->m_userId = profile["localId"].AsString();
    user->m_email = profile["email"].AsString();
    user->m_displayName = profile["displayName"].AsString();
    if (user->m_userId.isEmpty())
        throw AuthException("USER_NOT_FOUND");
    SetUser(user);
    co_return user;
}

Task<Value> Auth::CallAccounts(const QString& method, const Value& body) const
{
    const QString path = "/v1/accounts:" + method + "?key=" + Http::Encode(m_app->Options().apiKey);
    return Exchange(HttpRequest::PostJson(Environment::Url("firebase.endpoints.auth", path), body));
}

Task<Value> Auth::ExchangeRefreshToken(const QString& refreshToken) const
{
    const QUrl url
        = Environment::Url("firebase.endpoints.token", "/v1/token?key=" + Http::Encode(m_app->Options().apiKey));
    return Exchange(HttpRequest::PostForm(url, {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}}));
}

void Auth::SetUser(std::shared_ptr<User> user)
{
    const bool isNews = user != m_user || (!m_decided && m_restored.IsRunning());
    m_decided = true;
    m_user = std::move(user);
    Keep();
    if (!isNews)
        return;
    emit stateChanged();
    emit idTokenChanged();
}

void Auth::Keep()
{
    const QString key = SecretKey(m_app->Options().projectId);
    if (!m_user) {
        Secrets::Delete(key);
        return;
    }
    Secrets::Write(key, ToJsonText({{"userId", m_user->m_userId},
                                    {"email", m_user->m_email},
                                    {"displayName", m_user->m_displayName},
                                    {"refreshToken", m_user->m_refreshToken}}));
}

} // namespace Velmora::Firebase

#include "moc_Auth.cpp"
