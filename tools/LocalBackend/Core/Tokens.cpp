/*
 * Issues and checks tokens of three dot-separated parts: header, claims and an HMAC-SHA256
 * signature over the first two. The signing key and each user's token generation live in the
 * world. `Issue` stamps the current generation into the claims, `Revoke` raises the stored one,
 * and `Read` compares the two, so no list of issued tokens is needed.
 */
#include "LocalBackend/Core/Tokens.h"

#include "Platform/Data/Json.h"

#include <QMessageAuthenticationCode>

namespace Velmora::LocalBackend::Tokens {
namespace {

constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString Segment(const Value& value)
{
    return QString::fromLatin1(ToJson(value).toBase64(Base64Url));
}

qint64 Generation(const World& world, const QString& userId)
{
    return world.Get("users", userId)["tokenGeneration"].AsInt();
}

} // namespace

QString Signature(World& world, const QString& text)
{
    // Replacing this record would invalidate every signature made before.
    if (world.Get("keys", "signing").IsNull())
        world.Put("keys", {{"id", "signing"}, {"key", QString(NewId() + NewId())}});
    const QByteArray key = world.Get("keys", "signing")["key"].AsString().toLatin1();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), key, QCryptographicHash::Sha256).toBase64(Base64Url));
}

QString Issue(World& world, Kind kind, const QString& userId)
{
    Value claims{{"sub", userId},
                 {"kind", static_cast<int>(kind)},
                 {"generation", Generation(world, userId)},
                 {"iat", Now().seconds}};
    // A refresh token gets no "exp", so time alone never ends it; `Revoke` does.
    if (kind != Kind::Refresh)
        claims.Set("exp", Now().seconds + LifetimeSeconds);
    const QString content = Segment({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' + Segment(claims);
    return content + '.' + Signature(world, content);
}

std::optional<Claims> Read(World& world, Kind kind, const QString& token)
{
    // Section 2 runs to the end of the text, so a token with a fourth part fails here too. The
    // claims are parsed only after the signature matches.
    if (token.section('.', 2) != Signature(world, token.section('.', 0, 1)))
        return std::nullopt;
    const Value claims
        = TryParseJson(QByteArray::fromBase64(token.section('.', 1, 1).toLatin1(), Base64Url)).value_or(Value());
    if (claims["kind"] != Value(static_cast<int>(kind)))
        return std::nullopt;
    const QString userId = claims["sub"].AsString();
    // The last second is already too late: issued at 1000, a token is expired from 4600 on.
    const bool isPastLifetime = claims.Contains("exp") && claims["exp"].AsInt() <= Now().seconds;
    return Claims{userId, isPastLifetime || claims["generation"].AsInt() != Generation(world, userId)};
}

QString Authenticate(World& world, const Request& request)
{
    const std::optional<Claims> claims = Read(world, Kind::Identity, request.Credential());
    // A removed user's token can still read as valid, so the record is looked up as well.
    if (!claims || claims->isExpired || world.Get("users", claims->userId).IsNull())
        throw StatusError(ErrorCode::Unauthenticated, "Unauthenticated");
    return claims->userId;
}

void Revoke(World& world, const QString& userId)
{
    world.Update("users", userId, {{"tokenGeneration", Generation(world, userId) + 1}});
}

} // namespace Velmora::LocalBackend::Tokens
