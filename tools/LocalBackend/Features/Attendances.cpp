/*
 * Pages through a kid's bookings and invents a believable past for each seeded kid. `Seed` walks
 * the kids already in the world, decides how many bookings and what streak each has, and writes a
 * class session and an attendance per booking. It then sets the streak and latest photo on the
 * kid. Kids and programs must therefore be seeded before.
 */
#include "LocalBackend/Art/Art.h"
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {
namespace {

Value Page(const Call& call)
{
    const Value pagination = call.args["pagination"];
    // `Where` keeps the order of arrival, and `Seed` adds the latest booking first, so seeded
    // pages start with the most recent.
    const ValueList all = call.world.Where("attendances", "kidId", call.parent["id"]);
    // Without "first" the length is -1, which takes everything after the skipped ones. A negative
    // "skip" counts as 0.
    return Typed("Attendance", all.mid(std::max(0, pagination["skip"].AsInt32()), pagination["first"].AsInt32(-1)));
}

void Offer(Registry& registry)
{
    registry.Field("Kid", "attendances", Page);
    registry.Field("Attendance", "classSession", [](const Call& call) {
        return Typed("ClassSession", call.world.Get("classSessions", call.parent["classSessionId"].AsString()));
    });
}

struct History {
    int bookings;
    int streak;
};

History HistoryOf(const Value& kid)
{
    // These kids have set histories; the others get at most 12 bookings and a streak of at most 2.
    // Kit, with no classes, gets neither.
    const QHash<QString, History> special{{"mia", {60, 8}}, {"leo", {22, 3}}, {"sofia", {40, 0}}, {"ava", {200, 26}}};
    const int classes = kid["classesAttended"].AsInt32();
    return special.value(kid["id"].AsString(), {std::min(classes, 12), std::min(classes, 2)});
}

/// `age` counts bookings back from the latest. The one just before the streak is the one that was missed.
const char* StatusOf(int age, int streak)
{
    if (age == streak)
        return "NO_SHOW";
    // Older bookings are canceled at every 13th place. Mia's streak of 8 means 0 to 7 attended, 8
    // missed, and 13, 26, 39 and 52 canceled. With a streak of 0 the latest booking itself is the
    // missed one.
    return age > streak && age % 13 == 0 ? "CANCELED" : "ATTENDED";
}

Value FeedbackOn(const QString& attendanceId, int age, int daysAgo)
{
    const QStringList messages{"Came home and showed us every move!", "Loved the obstacle course.",
                               "A little crowded today, but still fun."};
    // Every third message is the lukewarm one, so score, text and tags all turn on the same
    // remainder. At 19:15 even the latest class, from 17:30 to 18:15, is over.
    return {{"id", QString("feedback-" + attendanceId)},
            {"submittedAt", DaysAgo(daysAgo, QTime(19, 15))},
            {"overallScore", age % 3 == 2 ? 4 : 5},
            {"message", messages[age % 3]},
            {"tags", age % 3 == 2 ? ValueList{"class_size"} : ValueList{"coaching", "activities"}}};
}

void SeedBooking(World& world, const Value& kid, int age, const QString& status)
{
    // Twice a week, the latest yesterday.
    const int daysAgo = 1 + age * 7 / 2;
    const Value program = world.Get("programs", kid["programId"].AsString());
    // Older programs start later: lower ages 3, 5 and 8 divide to 0, 1 and 2 hours after 15:30.
    const Timestamp begin = DaysAgo(daysAgo, QTime(15, 30).addSecs(program["minAge"].AsInt32() / 4 * 3600));
    const QString id = Format("{0}-{1}", kid["id"].AsString(), age);
    const QString sessionId = world.Put("classSessions", {{"id", QString("class-" + id)},
                                                          {"name", program["displayName"]},
                                                          {"beginDateTime", begin},
                                                          {"durationMins", 45},
                                                          {"centerId", kid["centerId"]},
                                                          {"coach", age % 2 ? "Coach Marcus" : "Coach Priya"}});
    const bool attended = status == "ATTENDED";
    // Jersey and feedback are null unless the kid attended. Of those classes, every fifth was
    // without the jersey, and only odd ages have feedback.
    world.Put("attendances", {{"id", id},
                              {"kidId", kid["id"]},
                              {"classSessionId", sessionId},
                              {"beginAt", begin},
                              {"status", status},
                              {"woreJersey", attended ? Value(age % 5 != 4) : Value()},
                              {"parentFeedback", attended && age % 2 == 1 ? FeedbackOn(id, age, daysAgo) : Value()}});
}

Value LatestPhoto(const Value& kid)
{
    const int look = kid["look"].AsInt32();
    // The remainder keeps the index within the scenes, however many there are.
    const QString scene = Art::SceneNames().value(look % Art::SceneNames().size());
    const Value url{{"photoType", "large"}, {"uri", Pictures::Photo(scene, look, look)}};
    return {{"fileGuid", QString("photo-" + kid["id"].AsString())},
            {"kidTags", ValueList()},
            {"defaultUrlKey", "large"},
            {"urls", ValueList{url}},
            {"liked", false}};
}

void Seed(World& world)
{
    for (const Value& kid : world.All("kids")) {
        const auto [bookings, streak] = HistoryOf(kid);
        for (int age = 0; age < bookings; ++age)
            SeedBooking(world, kid, age, StatusOf(age, streak));
        // Negative days put the deadline ahead: three days for a streak of exactly 3, six for
        // other streaks, and none without a streak.
        const Value deadline = streak > 0 ? Value(DaysAgo(streak == 3 ? -3 : -6, QTime(23, 59))) : Value();
        // The best streak is never below the current one: Mia gets 12 from her 60 bookings, while
        // Ava keeps her current 26.
        const int highest = std::max(streak, std::min(bookings / 4, 12));
        world.Update("kids", kid["id"].AsString(),
                     {{"attendanceStreak", {{"current", streak}, {"highest", highest}, {"deadline", deadline}}},
                      {"lastClassPhoto", bookings > 0 ? LatestPhoto(kid) : Value()}});
    }
}

} // namespace

Feature Attendances()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
