/*
 * Reads the arguments of a call and checks the caller's rights before handing out a kid's record.
 * The rights live in one "access" record per user and kid, which SetPermissions writes and
 * PermissionsOf reads.
 */
#include "LocalBackend/Core/Call.h"

#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {

Refusal::Refusal(QString type, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_type(std::move(type))
{
}

QString Call::Text(const QString& name) const
{
    if (!args[name].IsString())
        throw StatusError(ErrorCode::InvalidArgument, Format(R"("{0}" must be a text.)", name));
    return args[name].AsString();
}

// The check runs before the record is read, so without any access a missing kid and a stranger's
// kid end in the same refusal.
Value Call::Kid(const QString& kidId, const QString& permission) const
{
    const QStringList held = PermissionsOf(world, userId, kidId);
    // Any access to a kid includes seeing them.
    const bool isAllowed = permission == "VIEW" ? !held.isEmpty() : held.contains("OWNER") || held.contains(permission);
    if (!isAllowed)
        throw Refusal("permission_denied", "You do not have permission to do that for this kid.");
    return world.Get("kids", kidId);
}

QStringList PermissionsOf(const World& world, const QString& userId, const QString& kidId)
{
    return world.Get("access", userId + ':' + kidId)["permissions"].AsStringList();
}

void SetPermissions(World& world, const QString& userId, const QString& kidId, const QStringList& permissions)
{
    // Must match the key in PermissionsOf: user u1 and kid k2 share "u1:k2".
    const QString id = userId + ':' + kidId;
    if (permissions.isEmpty())
        world.Remove("access", id);
    else
        world.Put("access", {{"id", id}, {"userId", userId}, {"kidId", kidId}, {"permissions", permissions}});
}

} // namespace Velmora::LocalBackend
