#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"

#include <QPasswordDigestor>

namespace Velmora::LocalBackend {
namespace {

using Tokens::Kind;

constexpr qsizetype MinPasswordLength = 6;

[[noreturn]] void Reject(const QString& reason)
{
    throw StatusError(ErrorCode::InvalidArgument, reason);
}

void CheckKey(const Request& request)
{
    if (request.Query("key") != ApiKey)
        throw StatusError(ErrorCode::PermissionDenied, "The request is missing a valid API key.");
}

QString Address(const Value& body)
{
    static const QRegularExpression form(R"(^[^@\s]+@[^@\s]+$)");
    const QString address = body["email"].AsString().toLower();
    if (!form.match(address).hasMatch())
        Reject("INVALID_EMAIL");
    return address;
}

QString Password(const Value& body)
{
    if (body["password"].AsString().isEmpty())
        Reject("MISSING_PASSWORD");
    return body["password"].AsString();
}

QString Digest(const QString& password, const QString& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), 10000, 32)
        .toHex();
}

Value NewPassword(const Value& body)
{
    if (Password(body).size() < MinPasswordLength)
        Reject("WEAK_PASSWORD : Password should be at least 6 characters");
    const QString salt = NewId();
    return {{"salt", salt}, {"passwordDigest", Digest(Password(body), salt)}};
}

Value Enabled(const Value& user, const char* reasonWhenMissing)
{
    if (user.IsNull())
        Reject(reasonWhenMissing);
    if (user["disabled"].AsBool())
        Reject("USER_DISABLED");
    return user;
}

Value Holder(World& world, Kind kind, const QString& token, const char* reasonWhenInvalid)
{
    const auto claims = Tokens::Read(world, kind, token);
    if (!claims)
        Reject(reasonWhenInvalid);
    if (claims->isExpired)
        Reject("TOKEN_EXPIRED");
    return Enabled(world.Get("users", claims->userId), "USER_NOT_FOUND");
}

Value Caller(World& world, const Value& body)
{
    return Holder(world, Kind::Identity, body["idToken"].AsString(), "INVALID_ID_TOKEN");
}

Value Profile(const Value& user)
{
    return WithoutNulls({{"localId", user["id"]},
                         {"email", user["email"]},
                         {"emailVerified", false},
                         {"displayName", user["displayName"]}});
}

Value Grant(World& world, const Value& user)
{
    const QString id = user["id"].AsString();
    return {{"idToken", Tokens::Issue(world, Kind::Identity, id)},
            {"refreshToken", Tokens::Issue(world, Kind::Refresh, id)},
            {"expiresIn", QString::number(Tokens::LifetimeSeconds)}};
}

Value SignUp(World& world, const Value& body)
{
    const Value record = With({{"email", Address(body)}}, NewPassword(body));
    if (!world.Find("users", "email", record["email"]).IsNull())
        Reject("EMAIL_EXISTS");
    const Value user = world.Get("users", world.Put("users", record));
    return With(Profile(user), Grant(world, user));
}

Value SignInWithPassword(World& world, const Value& body)
{
    const QString address = Address(body);
    const QString password = Password(body);
    const Value user = Enabled(world.Find("users", "email", address), "EMAIL_NOT_FOUND");
    if (Digest(password, user["salt"].AsString()) != user["passwordDigest"].AsString())
        Reject("INVALID_PASSWORD");
    return With(Profile(user), Grant(world, user));
}

Value SignInWithCustomToken(World& world, const Value& body)
{
    const Value user = Holder(world, Kind::Custom, body["token"].AsString(), "INVALID_CUSTOM_TOKEN");
    return With(Grant(world, user), {{"isNewUser", false}});
}

Value Lookup(World& world, const Value& body)
{
    return {{"users", ValueList{Profile(Caller(world, body))}}};
}

Value Update(World& world, const Value& body)
{
    const QString id = Caller(world, body)["id"].AsString();
    if (body.Contains("password")) {
        world.Update("users", id, NewPassword(body));
        Tokens::Revoke(world, id);
    }
    if (body["displayName"].IsString())
        world.Update("users", id, {{"displayName", body["displayName"]}});
    const Value user = world.Get("users", id);
    return With(Profile(user), body.Contains("password") ? Grant(world, user) : Value());
}

Value SendOobCode(World& world, const Value& body)
{
    if (body["requestType"].AsString() != "PASSWORD_RESET")
        Reject("INVALID_REQ_TYPE");
    return {{"email",
             Enabled(world.Find("users", "email", body["email"].AsString().toLower()), "EMAIL_NOT_FOUND")["email"]}};
}

Response Refresh(World& world, const Request& request)
{
    CheckKey(request);
    if (request.Form("grant_type") != "refresh_token")
        Reject("INVALID_GRANT_TYPE");
    const QString token = request.Form("refresh_token");
    const Value user = Holder(world, Kind::Refresh, token, "INVALID_REFRESH_TOKEN");
    const Value grant = Grant(world, user);
    return Response::Json({{"id_token", grant["idToken"]},
                           {"refresh_token", token},
                           {"expires_in", grant["expiresIn"]},
                           {"user_id", user["id"]}});
}

} // namespace

void ServeAuth(Registry& registry)
{
    const std::pair<QString, Value (*)(World&, const Value&)> methods[] = {
        {"signUp", SignUp},
        {"signInWithPassword", SignInWithPassword},
        {"signInWithCustomToken", SignInWithCustomToken},
        {"lookup", Lookup},
        {"update", Update},
        {"sendOobCode", SendOobCode},
    };
    for (const auto& [name, method] : methods) {
        Route& route = registry.Serve("POST", "/auth/v1/accounts:" + name, "auth",
                                      [method](World& world, const Request& request) {
                                          CheckKey(request);
                                          return Response::Json(method(world, request.JsonObject()));
                                      });
        route.describe = [name](const Request& request) { return Operation{{name}, request.JsonObject()}; };
    }
    registry.Serve("POST", "/auth/v1/token", "token", Refresh);
}

} // namespace Velmora::LocalBackend
