#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"

namespace Velmora::LocalBackend {
namespace {

Value StaffWithPin(const World& world, const QString& pin)
{
    return world.Find("staff", "samplePin", pin);
}

Value AuthenticatePin(const Call& call)
{
    const Value staff = StaffWithPin(call.world, call.Text("plainPin"));
    if (staff.IsNull())
        return {{"validPin", false}};

    const QString centerId = staff["centerId"].AsString();
    const QString role = staff["role"].AsString();
    return {{"validPin", true},
            {"userInfo", {{"userId", staff["id"]}, {"email", staff["email"]}, {"displayName", staff["displayName"]}}},
            {"roles", {{centerId, ValueList{role}}}},
            {"commonPermissions", {{"email", staff["email"]}, {"roles", {{centerId, {{role, true}}}}}}}};
}

/// A kid as the shared library reads one.
Value ChildFields(const Value& kid)
{
    const QDate birth = kid["birthDate"].TryTimestamp().value_or(Timestamp()).ToLocalTime().date();
    const QDate start = kid["startDate"].TryTimestamp().value_or(Timestamp()).ToLocalTime().date();
    return With(kid["progression"], {{"firstName", kid["firstName"]},
                                     {"lastName", kid["lastName"]},
                                     {"avatarUrl", kid["avatarUrl"]},
                                     {"ownerId", kid["ownerId"]},
                                     {"studioCode", kid["centerId"]},
                                     {"birthYear", birth.year()},
                                     {"birthMonth", birth.month()},
                                     {"birthDate", birth.day()},
                                     {"startYear", start.year()},
                                     {"startMonth", start.month()}});
}

/// A parent gets the kids they have access to, a member of staff with a PIN those of their centre.
Value FetchKids(const Call& call)
{
    const Value staff = StaffWithPin(call.world, call.args["pin"].AsString());
    if (call.args.Contains("pin") && staff.IsNull())
        throw Refusal("invalid_pin", "The PIN is not valid.");

    ValueMap kids;
    for (const QString& id : call.args["docIds"].AsStringList()) {
        const Value kid = call.world.Get("kids", id);
        if (!kid.IsNull()
            && (kid["centerId"] == staff["centerId"] || !PermissionsOf(call.world, call.userId, id).isEmpty()))
            kids.Set(id, ChildFields(kid));
    }
    return {{"kids", kids}};
}

Value FetchClassView(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"));
    const QString sessionId = call.Text("classSessionId");
    const ValueList bookings = call.world.Where("attendances", "classSessionId", sessionId);
    if (std::ranges::none_of(bookings, [&](const Value& booking) { return booking["kidId"] == kid["id"]; }))
        throw Refusal("resource_not_found", "The kid was not booked for this class.");

    const int look = kid["look"].AsInt32();
    const Value photo{{"fileGuid", QString("photo-" + sessionId)},
                      {"defaultUrlKey", "large"},
                      {"urls", {{"large", Pictures::Photo("jump", look, look)}}}};
    const Value session = call.world.Get("classSessions", sessionId);
    return {{"classSessionView",
             With(session, {{"reviewed", true}, {"reviewedBy", session["coach"]}, {"classPhotos", ValueList{photo}}})}};
}

Value StudioName(const Call& call)
{
    const Value account = call.world.Get("accounts", call.Text("userId"));
    return {{"studioName", call.world.Get("centers", account["centerId"].AsString())["displayName"]}};
}

void Offer(Registry& registry)
{
    registry.Function("httpsApiAuthenticatePin", AuthenticatePin);
    registry.Function("httpsApiFetchKid", FetchKids);
    registry.Function("apiMemberFetchClassView", FetchClassView);
    registry.Function("apiGetStudioNameForUser", StudioName);
}

void Seed(World& world)
{
    world.Put("staff", {{"id", "marcus"},
                        {"email", "marcus@example.com"},
                        {"displayName", "Coach Marcus"},
                        {"centerId", "northgate"},
                        {"role", "coach"},
                        {"samplePin", "2468"}});
}

} // namespace

Feature Lookups()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
