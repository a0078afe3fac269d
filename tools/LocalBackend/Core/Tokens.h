#pragma once

#include "LocalBackend/Core/Exchange.h"

#include <optional>

/// Signed web tokens. Their key is made on first use and kept in the world, so that they outlast a restart.
namespace Velmora::LocalBackend::Tokens {

enum class Kind { Custom, Identity, Refresh };

inline constexpr int LifetimeSeconds = 3600;

struct Claims {
    QString userId;
    /// Past its lifetime, or older than the user's password.
    bool isExpired = false;
};

QString Issue(World& world, Kind kind, const QString& userId);
/// Nothing for a token that this backend did not issue as that kind.
std::optional<Claims> Read(World& world, Kind kind, const QString& token);
/// A value that only this backend can derive from `text`.
QString Signature(World& world, const QString& text);

/// The id of the user whose identity token the request carries; refuses the request with 401 otherwise.
QString Authenticate(World& world, const Request& request);
/// Makes every token issued so far to that user expire.
void Revoke(World& world, const QString& userId);

} // namespace Velmora::LocalBackend::Tokens
