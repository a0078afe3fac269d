/*
 * Answers queries about the signed-in user's account, kids and centers, and fills the world with
 * the sample families that other features build on. `Offer` registers the resolvers; nested ones
 * work on the parent object, whose type mark from `Typed` selects them. `Seed` has a fixed order:
 * catalogues first, then accounts, then kids, since each step reads records of the one before. It
 * also reads "rankLevels", which must be filled by then.
 */
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"

namespace Velmora::LocalBackend {
namespace {

Value Account(const Call& call)
{
    // A missing id means the caller's own account; any other id than the caller's is refused.
    if (call.args["id"].AsString(call.userId) != call.userId)
        throw Refusal("permission_denied", "You can only see your own account.");
    const Value account = call.world.Get("accounts", call.userId);
    if (account.IsNull())
        throw Refusal("resource_not_found", "No account belongs to this sign-in.");
    return Typed("Account", account);
}

// Goes by the access records and not by a kid's "ownerId", so users also see kids they do not own.
// The order is that in which access was recorded.
Value Kids(const Call& call)
{
    ValueList kids;
    for (const Value& access : call.world.Where("access", "userId", call.userId))
        kids << call.world.Get("kids", access["kidId"].AsString());
    return Typed("Kid", kids);
}

// Serves both accounts and kids, as both records carry a "centerId".
Value Center(const Call& call)
{
    return call.world.Get("centers", call.parent["centerId"].AsString());
}

void Offer(Registry& registry)
{
    registry.Query("account", Account);
    registry.Field("Account", "center", Center);
    registry.Field("Account", "kids", Kids);
    registry.Field("Account", "kid", [](const Call& call) { return Typed("Kid", call.Kid(call.Text("id"))); });
    registry.Field("Kid", "center", Center);
    registry.Field("Kid", "permissions", [](const Call& call) -> Value {
        return PermissionsOf(call.world, call.userId, call.parent["id"].AsString());
    });
    // Each query is named after the table it returns whole. The lambda copies the pointer, which
    // stays valid because it points to a string literal.
    for (const char* table : {"centers", "programs", "jerseySizes"})
        registry.Query(table, [table](const Call& call) -> Value { return call.world.All(table); });
    registry.Function("apiSetMessagingTokenForUser", [](const Call& call) -> Value {
        call.world.Update("users", call.userId, {{"messagingToken", call.Text("token")}});
        return ValueMap();
    });
}

// The id is used for both the user and the account record, and is what `SampleKid::ownerId` refers
// to.
struct SampleAccount {
    const char* id;
    const char* firstName;
    const char* lastName;
    // Must be one of the ids in `SeedCatalogues`, or the account's center resolves to null.
    const char* centerId;
    // Says what the sample is good for; it is stored with the account.
    const char* purpose;
};

constexpr SampleAccount SampleAccounts[] = {
    {"parent", "Elena", "Rivera", "riverside", "three kids at different ranks"},
    {"viewer", "Rosa", "Rivera", "riverside", "may only view two of those kids"},
    {"nokids", "Sam", "Porter", "riverside", "no kids"},
    {"glofox", "Dana", "Okafor", "harbor", "a center that moved to another member platform"},
    {"developer", "Alex", "Lindqvist", "northgate", "has the developer options"},
    {"large", "Jordan", "Bennett", "northgate", "eleven kids and a long history"},
};

struct SampleKid {
    const char* firstName;
    const char* ownerId;
    int age;
    /// Classes attended in all, from which rank, level and progress follow.
    int classes;
    // Picks the avatar here, and the scene and picture of the latest class photo in the
    // attendances.
    int look;
    // Null for a kid without a jersey size.
    const char* jerseySizeId;
};

// A kid's id is the first name in lower case, so two kids with the same name would overwrite each
// other. Other seeds refer to some of these ids, such as "mia" and "sofia", and expect them to
// exist.
constexpr SampleKid SampleKids[] = {
    {"Mia", "parent", 6, 131, 0, "youth-s"},
    {"Leo", "parent", 4, 22, 1, nullptr},
    {"Sofia", "parent", 9, 169, 2, "youth-l"},
    {"Zuri", "glofox", 7, 40, 6, "youth-m"},
    {"Finn", "developer", 8, 60, 5, "youth-m"},
    {"Ava", "large", 11, 380, 4, "youth-xl"},
    {"Noah", "large", 10, 300, 5, "youth-l"},
    {"Isla", "large", 9, 240, 2, "youth-l"},
    {"Theo", "large", 8, 200, 7, "youth-m"},
    {"Ruby", "large", 8, 150, 4, "youth-m"},
    {"Amir", "large", 7, 120, 3, "youth-m"},
    {"Nora", "large", 6, 75, 6, "youth-s"},
    {"Eli", "large", 5, 50, 1, "youth-s"},
    {"June", "large", 4, 30, 0, "youth-xs"},
    {"Maximiliano-Alexander", "large", 4, 9, 3, nullptr},
    {"Kit", "large", 3, 0, 7, nullptr},
};

void SeedCatalogues(World& world)
{
    const std::array<const char*, 3> centers[] = {{"riverside", "Riverside", "DAXKO_EXTENSION"},
                                                  {"northgate", "Northgate", "DAXKO_EXTENSION"},
                                                  {"harbor", "Harbor Point", "GLOFOX_EXTENSION"}};
    for (const auto& [id, name, vendor] : centers)
        world.Put("centers", {{"id", id}, {"displayName", name}, {"vendorExtension", vendor}});

    // Youngest first, with no age missing between 3 and 11: `SeedKid` takes the first program
    // whose upper age fits and relies on this order.
    const std::tuple<const char*, const char*, int, int> programs[]
        = {{"sprouts", "Sprouts", 3, 4}, {"explorers", "Explorers", 5, 7}, {"champions", "Champions", 8, 11}};
    for (const auto& [id, name, minAge, maxAge] : programs)
        world.Put("programs",
                  {{"id", id}, {"namePattern", id}, {"displayName", name}, {"minAge", minAge}, {"maxAge", maxAge}});

    // Makes ids such as "youth-xs", which `SampleKid::jerseySizeId` must match.
    for (const QString size : {"XS", "S", "M", "L", "XL"})
        world.Put("jerseySizes",
                  {{"id", QString("youth-" + size.toLower())}, {"displayName", QString("Youth " + size)}});
}

void SeedAccount(World& world, const SampleAccount& sample)
{
    // The shared part gives both records the same id, so the signed-in user's id also finds the
    // account.
    const Value identity{{"id", sample.id}, {"email", QString(sample.id) + "@example.com"}};
    world.Put("users", With(identity, {{"displayName", QString(sample.firstName) + ' ' + sample.lastName}}));
    world.Put("accounts", With(identity, {{"firstName", sample.firstName},
                                          {"lastName", sample.lastName},
                                          {"centerId", sample.centerId},
                                          {"purpose", sample.purpose},
                                          {"access", true},
                                          {"settings", DefaultSettings()}}));
}

// Spends the classes level by level until one is not completed; what is left is the progress
// within it. If the first two levels took 10 and 20, 22 classes would give the second level with
// progress 12, and exactly 10 would give it with progress 0. Beyond the last level the kid stays
// there with all the remaining classes as progress. Without any levels the result is null.
Value ProgressionAfter(const World& world, qint64 classes)
{
    Value progression;
    for (const Value& level : world.All("rankLevels")) {
        progression = Value{{"rank", level["rank"]}, {"level", level["level"]}, {"progress", classes}};
        classes -= level["progressToNext"].AsInt();
        if (classes < 0)
            break;
    }
    return progression;
}

void SeedKid(World& world, const SampleKid& sample)
{
    const Value owner = world.Get("accounts", sample.ownerId);
    const ValueList programs = world.All("programs");
    // Age 4 gives Sprouts, 6 Explorers and 9 Champions. The result is used without a check, so no
    // sample kid may be older than the last program's upper age, 11.
    const Value program = *std::ranges::find_if(
        programs, [&](const Value& candidate) { return sample.age <= candidate["maxAge"].AsInt(); });
    // The kid gets its own copy of the catalogue entry, with the date it was chosen.
    const Value jerseySize = sample.jerseySizeId
                                 ? With(world.Get("jerseySizes", sample.jerseySizeId), {{"updatedAt", DaysAgo(45)}})
                                 : Value();
    // The 140 extra days keep the age right despite leap days: Mia, 6, was born 2330 days ago.
    // Four days per class is more than the three and a half between seeded bookings, so those fall
    // after the start date. Award counts round down: Mia's 131 classes give 14, 5 and 2.
    const QString id = world.Put("kids", {
                                             {"id", QString(sample.firstName).toLower()},
                                             {"ownerId", sample.ownerId},
                                             {"centerId", owner["centerId"]},
                                             {"programId", program["id"]},
                                             {"firstName", sample.firstName},
                                             {"lastName", owner["lastName"]},
                                             {"birthDate", DaysAgo(sample.age * 365 + 140)},
                                             {"startDate", DaysAgo(sample.classes * 4 + 6)},
                                             {"look", sample.look},
                                             {"avatarUrl", Pictures::Avatar(sample.look)},
                                             {"classesAttended", sample.classes},
                                             {"progression", ProgressionAfter(world, sample.classes)},
                                             {"numMilestoneAwards", sample.classes / 9},
                                             {"numCoachAwards", sample.classes / 22},
                                             {"numParentAwards", sample.classes / 45},
                                             {"jerseySize", jerseySize},
                                         });
    SetPermissions(world, sample.ownerId, id, {"OWNER"});
}

void Seed(World& world)
{
    SeedCatalogues(world);
    for (const SampleAccount& account : SampleAccounts)
        SeedAccount(world, account);
    for (const SampleKid& kid : SampleKids)
        SeedKid(world, kid);
    // Nora has done the classes for her next rank, but has not been given it yet.
    world.Update("kids", "nora", {{"progression", {{"rank", "orange"}, {"level", 3}, {"progress", 11}}}});
    for (const char* kidId : {"mia", "leo"})
        SetPermissions(world, "viewer", kidId, {"VIEW"});
}

} // namespace

// Builds the list anew for each account. The bare id, such as "afterClass", goes out as
// "internalId", while the setting and its value get the prefixed ids "setting-afterClass" and
// "value-afterClass". The value is marked with its type so that inline fragments can select it.
ValueList DefaultSettings()
{
    const std::tuple<QString, const char*, const char*, bool> switches[] = {
        {"afterClass", "After class", "A note when photos and awards from a class are ready.", true},
        {"classReminders", "Class reminders", "A reminder an hour before each class.", true},
        {"centerNews", "Center news", "Camps, events and holiday hours.", false},
    };
    ValueList settings;
    for (const auto& [id, title, description, isOn] : switches) {
        const Value value = Typed("BooleanValueComponent", {{"id", QString("value-" + id)}, {"booleanValue", isOn}});
        settings << Value{{"id", QString("setting-" + id)},
                          {"internalId", id},
                          {"title", title},
                          {"description", description},
                          {"defaultValue", value}};
    }
    return settings;
}

Feature Accounts()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
