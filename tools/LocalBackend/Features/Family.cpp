/*
 * Lets a caller share a kid with other adults, take that access back, and change their own account
 * settings or a kid's jersey size. Access is held per user and kid as a list of permission names,
 * read with `PermissionsOf` and written with `SetPermissions`. `ManagedKids` sets the limits for
 * listing and revoking, while `Grant` asks for INVITE on each kid it is given. Operations refuse
 * by throwing `Refusal`, and their checks come before the permissions are changed.
 */
#include "LocalBackend/Features/Features.h"

namespace Velmora::LocalBackend {
namespace {

/// The kids whose access the caller may manage.
QStringList ManagedKids(const Call& call)
{
    QStringList kidIds;
    for (const Value& access : call.world.Where("access", "userId", call.userId)) {
        const QString kidId = access["kidId"].AsString();
        // An access row alone is not enough: the caller must hold OWNER or INVITE for the kid to
        // count as managed.
        const QStringList held = PermissionsOf(call.world, call.userId, kidId);
        if (held.contains("OWNER") || held.contains("INVITE"))
            kidIds << kidId;
    }
    return kidIds;
}

// Compares each user with the caller's managed kids. The caller is left out, and so is anyone who
// shares none of those kids; access to kids that the caller does not manage is not shown.
Value UsersWithAccess(const Call& call)
{
    const QStringList kidIds = ManagedKids(call);
    ValueList records;
    for (const Value& user : call.world.All("users")) {
        const QString userId = user["id"].AsString();
        ValueMap permissions;
        for (const QString& kidId : kidIds) {
            // Kids without permissions stay out of the map, so an empty map means that the user
            // shares no kid with the caller.
            if (const QStringList held = PermissionsOf(call.world, userId, kidId); !held.isEmpty())
                permissions.Set(kidId, held);
        }
        if (userId != call.userId && !permissions.IsEmpty())
            records << Value{{"userId", userId}, {"userEmail", user["email"]}, {"permissions", permissions}};
    }
    return {{"userPermissions", records}};
}

/// An address that is new gets an account at the caller's centre.
QString FindOrInvite(const Call& call, const QString& email)
{
    // The address must already be trimmed and in lower case, as `Grant` passes it, or a known
    // adult could be taken for a new one.
    if (const Value user = call.world.Find("users", "email", email); !user.IsNull())
        return user["id"].AsString();
    const QString id = call.world.Put("users", {{"email", email}, {"displayName", email.section('@', 0, 0)}});
    call.world.Put("accounts", {{"id", id},
                                {"email", email},
                                {"firstName", email.section('@', 0, 0)},
                                {"lastName", ""},
                                {"centerId", call.world.Get("accounts", call.userId)["centerId"]},
                                {"purpose", "invited by another adult"},
                                {"access", true},
                                {"settings", DefaultSettings()}});
    return id;
}

Value Grant(const Call& call)
{
    const ValueMap settings = call.args["permissionSettings"].AsMap();
    if (settings.IsEmpty() || settings.Size() > 10)
        throw Refusal("invalid_argument", "Choose between one and ten kids.");
    // Checks the whole request before anything is written. If the second kid's list asks for
    // OWNER, the first kid's grant has not been saved and no account has been created.
    for (const auto& [kidId, permissions] : settings) {
        call.Kid(kidId, "INVITE");
        if (permissions.AsStringList().contains("OWNER"))
            throw Refusal("permission_denied", "Ownership cannot be granted.");
    }
    const QString userId = FindOrInvite(call, call.Text("otherUserEmail").trimmed().toLower());
    if (userId == call.userId)
        throw Refusal("invalid_argument", "You already have access.");
    for (const auto& [kidId, permissions] : settings) {
        // A grant adds to what is held and takes nothing away: RATE_CLASS plus a grant of
        // RATE_CLASS and INVITE gives RATE_CLASS and INVITE.
        QStringList held = PermissionsOf(call.world, userId, kidId) + permissions.AsStringList();
        held.removeDuplicates();
        SetPermissions(call.world, userId, kidId, held);
    }
    return {{"success", true}, {"granteeUserId", userId}};
}

Value Revoke(const Call& call)
{
    const QString userId = call.Text("otherUserId");
    QStringList kidIds = ManagedKids(call);
    // Leaves the kids where the other adult has something to lose. An owner's access cannot be
    // revoked here, even by another owner.
    kidIds.removeIf([&](const QString& kidId) {
        const QStringList held = PermissionsOf(call.world, userId, kidId);
        return held.isEmpty() || held.contains("OWNER");
    });
    // Also the answer when the other adult only owns the kids they share with the caller.
    if (kidIds.isEmpty())
        throw Refusal("permission_denied", "This adult has no access that you can revoke.");
    // Revoking clears the whole list for a kid; there is no partial revoke.
    for (const QString& kidId : kidIds)
        SetPermissions(call.world, userId, kidId, {});
    return {{"success", true}};
}

Value UpdateSettings(const Call& call)
{
    const Value input = call.args["input"];
    // A copy of the list. The change made through `setting` reaches the account only with the
    // `Update` below.
    ValueList settings = call.world.Get("accounts", call.userId)["settings"].AsList();
    const auto setting = std::ranges::find_if(
        settings, [&](const Value& other) { return other["internalId"] == input["internalSettingId"]; });
    if (setting == settings.end())
        throw Refusal("resource_not_found", "There is no such setting.");
    // A setting holds a boolean or a text, and the type of the input decides which field is
    // replaced.
    const char* field = input["booleanValue"].IsBool() ? "booleanValue" : "stringValue";
    setting->Set("defaultValue", With((*setting)["defaultValue"], {{field, input[field]}}));
    call.world.Update("accounts", call.userId, {{"settings", settings}});
    // Read again after the update, so that the answer carries the new settings.
    return Typed("Account", call.world.Get("accounts", call.userId));
}

Value UpdateJerseySize(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"));
    const Value size = call.world.Get("jerseySizes", call.Text("jerseySizeId"));
    if (size.IsNull())
        throw Refusal("resource_not_found", "There is no such size.");
    // The kid keeps a copy of the size, stamped with the time of the change, and not just its id.
    call.world.Update("kids", kid["id"].AsString(), {{"jerseySize", With(size, {{"updatedAt", Now()}})}});
    return true;
}

void Offer(Registry& registry)
{
    registry.Function("apiMemberGetUsersWithKidAccess", UsersWithAccess);
    registry.Function("apiMemberGrantKidAccess", Grant);
    registry.Function("apiMemberRevokeKidAccess", Revoke);
    registry.Mutation("updateAccountSettings", UpdateSettings);
    registry.Mutation("updateJerseySize", UpdateJerseySize);
}

} // namespace

Feature Family()
{
    return {Offer, nullptr};
}

} // namespace Velmora::LocalBackend
