#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"

namespace Velmora::LocalBackend {
namespace {

/// The "access" records of other adults, owners aside, for the kids to whom the caller may invite.
ValueList GuestAccess(const Call& call)
{
    ValueList guests;
    for (const Value& access : call.world.All("access")) {
        const QStringList own = PermissionsOf(call.world, call.userId, access["kidId"].AsString());
        const bool mayInvite = own.contains("OWNER") || own.contains("INVITE");
        if (mayInvite && access["userId"].AsString() != call.userId
            && !access["permissions"].AsStringList().contains("OWNER"))
            guests << access;
    }
    return guests;
}

Value UsersWithKidAccess(const Call& call)
{
    OrderedMap<ValueMap> permissionsByUser;
    for (const Value& access : GuestAccess(call)) {
        ValueMap permissions = permissionsByUser[access["userId"].AsString()];
        permissions.Set(access["kidId"].AsString(), access["permissions"]);
        permissionsByUser.Set(access["userId"].AsString(), permissions);
    }
    ValueList users;
    for (const auto& [id, permissions] : permissionsByUser)
        users << Value{
            {"userId", id}, {"userEmail", call.world.Get("users", id)["email"]}, {"permissions", permissions}};
    return {{"userPermissions", users}};
}

Value Grant(const Call& call)
{
    const QString email = call.Text("otherUserEmail").toLower();
    const ValueMap settings = call.args["permissionSettings"].AsMap();
    if (settings.IsEmpty() || !email.contains('@'))
        throw Refusal("invalid_argument", "Name an address and at least one kid.");
    for (const auto& [kidId, permissions] : settings) {
        const QStringList names = permissions.AsStringList();
        call.Kid(kidId, names.contains("OWNER") || names.contains("INVITE") ? "OWNER" : "INVITE");
    }

    QString userId = call.world.Find("users", "email", email)["id"].AsString();
    if (userId == call.userId)
        throw Refusal("invalid_argument", "You already have access.");
    if (userId.isEmpty())
        userId = CreateAccount(call.world, email, call.world.Get("accounts", call.userId)["centerId"].AsString());
    for (const auto& [kidId, permissions] : settings) {
        QStringList held = PermissionsOf(call.world, userId, kidId) + permissions.AsStringList();
        held.removeDuplicates();
        SetPermissions(call.world, userId, kidId, held);
    }
    return {{"success", true}, {"granteeUserId", userId}};
}

Value Revoke(const Call& call)
{
    const QString userId = call.Text("otherUserId");
    ValueList revoked = GuestAccess(call);
    revoked.removeIf([&](const Value& access) { return access["userId"].AsString() != userId; });
    if (revoked.isEmpty())
        throw Refusal("permission_denied", "You cannot change this adult's access.");
    for (const Value& access : std::as_const(revoked))
        SetPermissions(call.world, userId, access["kidId"].AsString(), {});
    return {{"success", true}};
}

Value UpdateAccountSettings(const Call& call)
{
    const Value input = call.args["input"];
    ValueList settings = call.world.Get("accounts", call.userId)["settings"].AsList();
    const auto setting = std::ranges::find(settings, input["internalSettingId"],
                                           [](const Value& known) { return known["internalId"]; });
    if (setting == settings.end() || !input["booleanValue"].IsBool())
        throw Refusal("invalid_argument", "There is no such switch.");
    *setting = With(*setting,
                    {{"defaultValue", With((*setting)["defaultValue"], {{"booleanValue", input["booleanValue"]}})}});
    call.world.Update("accounts", call.userId, {{"settings", settings}});
    return Typed("Account", call.world.Get("accounts", call.userId));
}

Value UpdateJerseySize(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"), "OWNER");
    const Value size = call.world.Get("jerseySizes", call.Text("jerseySizeId"));
    if (size.IsNull())
        throw Refusal("resource_not_found", "There is no such size.");
    call.world.Update("kids", kid["id"].AsString(), {{"jerseySize", With(size, {{"updatedAt", Now()}})}});
    return true;
}

void Offer(Registry& registry)
{
    registry.Function("apiMemberGetUsersWithKidAccess", UsersWithKidAccess);
    registry.Function("apiMemberGrantKidAccess", Grant);
    registry.Function("apiMemberRevokeKidAccess", Revoke);
    registry.Mutation("updateAccountSettings", UpdateAccountSettings);
    registry.Mutation("updateJerseySize", UpdateJerseySize);
}

} // namespace

Feature Family()
{
    return {Offer, nullptr};
}

} // namespace Velmora::LocalBackend
