#pragma once

#include "LocalBackend/Core/Exchange.h"

namespace Velmora::LocalBackend {

/// A sound request that the backend turns down. A cloud function reports it as {"success": false, "error":
/// {errorType, errorMessage}}, the gateway as a GraphQL error without data.
class Refusal : public std::runtime_error {
public:
    Refusal(QString type, const QString& message);
    const QString& Type() const { return m_type; }

private:
    QString m_type;
};

/// One call of a cloud function or of a gateway field.
struct Call {
    /// A text argument; a call without it is malformed.
    QString Text(const QString& name) const;
    /// The "kids" record. Refuses unless the caller holds `permission`, or "OWNER", on that kid.
    Value Kid(const QString& kidId, const QString& permission = "VIEW") const;

    World& world;
    /// The caller's id, also that of their account; empty in a public function called without a sign-in.
    QString userId;
    /// The function's request map, or the field's arguments with the variables filled in.
    Value args;
    /// The object whose field is asked for; null for functions and root fields.
    Value parent;
};

/// What a user may do for a kid, in wire strings such as "OWNER"; empty without access.
QStringList PermissionsOf(const World& world, const QString& userId, const QString& kidId);
/// No permissions takes the access away.
void SetPermissions(World& world, const QString& userId, const QString& kidId, const QStringList& permissions);

} // namespace Velmora::LocalBackend
