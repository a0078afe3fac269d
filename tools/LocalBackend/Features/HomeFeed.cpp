/*
 * Serves the home screen: its list of cards, the next class with its check-in, and the rating of
 * past classes. The next class is not stored but worked out from a weekly start time, and its id
 * ties a check-in to one week's class. Ratings arrive through two operations with different field
 * names and meet in `Rate`, which stores them on the attendance row; `FeedbackCard` reads that row
 * to decide whether to ask for one. The kids must have been seeded before this feature, because
 * `Seed` gives them their weekly classes.
 */
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {
namespace {

// Check-in opens this long before the class begins.
constexpr qint64 CheckInOpensSeconds = 15LL * 60;
// A class counts as the current one until this long after its start.
constexpr qint64 ClassSeconds = 45LL * 60;
constexpr qint64 WeekSeconds = 7LL * 24 * 3600;

// Used for both the feedback card and the remote config, so that the identifiers agree in the two
// places.
constexpr std::pair<const char*, const char*> FeedbackTags[] = {{"coaching", "Coaching"},
                                                                {"activities", "Activities"},
                                                                {"energy", "Energy"},
                                                                {"class_size", "Class size"},
                                                                {"facility", "Facility"}};

// Check-in

/// The kid's weekly class that has not ended yet; null for a kid without one.
Value NextClassOf(const World& world, const Value& kid)
{
    const QString kidId = kid["id"].AsString();
    std::optional<Timestamp> begin = world.Get("weeklyClasses", kidId)["beginDateTime"].TryTimestamp();
    if (!begin)
        return {};
    // Moves the start on by whole weeks until the class is not over. A class that began at 16:00
    // is still the current one at 16:45:00, and a second later next week's takes its place. The
    // stored start time is left alone.
    while (begin->seconds + ClassSeconds < Now().seconds)
        begin->seconds += WeekSeconds;

    // The day is part of the id, so a check-in holds for that week's class and next week starts
    // without one.
    const QString id = Format("class-{0}-{1}", kidId, begin->ToLocalTime().toString("yyyyMMdd"));
    // An existing check-in wins over the clock. Otherwise the remaining time decides: 12 minutes
    // are 720 seconds, within the 900 allowed. Once the class has begun the difference is
    // negative, so check-in stays open until the class ends.
    const char* status = !world.Get("checkIns", id).IsNull()                     ? "CHECKED_IN"
                         : begin->seconds - Now().seconds <= CheckInOpensSeconds ? "CAN_CHECK_IN"
                                                                                 : "CANNOT_CHECK_IN";
    return {{"id", id},
            {"name", world.Get("programs", kid["programId"].AsString())["displayName"]},
            {"beginDateTime", *begin},
            {"checkInAvailable", status}};
}

Value CheckIn(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"));
    const Value next = NextClassOf(call.world, kid);
    // The class is worked out again and compared with what the caller sent, so an id from an
    // earlier week or another centre gives false. "CHECKED_IN" passes, which lets a repeated
    // check-in succeed.
    if (next["id"] != call.args["classSessionId"] || kid["centerId"] != call.args["centerId"]
        || next["checkInAvailable"] == "CANNOT_CHECK_IN")
        return false;
    // Stored under the id of the class, where `NextClassOf` looks for it.
    call.world.Put("checkIns", {{"id", next["id"]}, {"kidId", kid["id"]}, {"at", Now()}});
    return true;
}

// Ratings

void Rate(const Call& call, const QString& kidId, const Value& classSessionId, const Value& rating)
{
    // Asks for the RATE_CLASS permission, where check-in asks for none by name.
    const Value kid = call.Kid(kidId, "RATE_CLASS");
    // Scores 1 to 5 pass; 0 and 6 are refused before anything is looked up or written.
    if (const qint64 score = rating["overallScore"].AsInt(); score < 1 || score > 5)
        throw Refusal("invalid_score", "Pick one to five stars.");
    // The session finds the booking, and the booking must then name this kid, so a class booked
    // for another kid cannot be rated.
    const Value booking = call.world.Find("attendances", "classSessionId", classSessionId);
    if (booking["kidId"] != kid["id"])
        throw Refusal("resource_not_found", "The kid was not booked for this class.");

    const QString id = booking["id"].AsString();
    // Once `parentFeedback` is set, `FeedbackCard` no longer offers this class. A second rating
    // replaces the first.
    call.world.Update("attendances", id,
                      {{"parentFeedback", With(rating, {{"id", QString("feedback-" + id)}, {"submittedAt", Now()}})}});
}

// Brings the feed's field names into the shape that `Rate` stores, with `feedbackMessage` becoming
// `message`. Success is an empty map.
Value RateFromFeed(const Call& call)
{
    const Value feedback = call.args["feedback"];
    Rate(call, call.Text("childId"), call.args["classSessionId"],
         {{"overallScore", feedback["overallScore"]},
          {"message", feedback["feedbackMessage"]},
          {"tags", feedback["tags"]}});
    return ValueMap();
}

// Same as from the feed, except that the kid's id and the tags have other names and success is
// `true`.
Value RateFromHistory(const Call& call)
{
    const Value input = call.args["feedbackInput"];
    Rate(call, input["kidId"].AsString(), input["classSessionId"],
         {{"overallScore", input["overallScore"]}, {"message", input["message"]}, {"tags", input["feedbackTags"]}});
    return true;
}

// The feed

/// Null unless the latest class was attended and the caller can still rate it.
Value FeedbackCard(const Call& call, const Value& kid)
{
    const QStringList permissions = PermissionsOf(call.world, call.userId, kid["id"].AsString());
    // The one booking that `Find` returns is taken as the latest, so the card depends on which row
    // of a kid comes first in the table.
    const Value latest = call.world.Find("attendances", "kidId", kid["id"]);
    if (latest["status"] != "ATTENDED" || !latest["parentFeedback"].IsNull()
        || !(permissions.contains("OWNER") || permissions.contains("RATE_CLASS")))
        return {};

    ValueList tags;
    // The identifier is sent under two keys, `identifier` and `uniqueKey`, with the same value.
    for (const auto& [identifier, label] : FeedbackTags)
        tags << Value{{"displayName", label}, {"identifier", identifier}, {"uniqueKey", identifier}};
    const Value session = call.world.Get("classSessions", latest["classSessionId"].AsString());
    return {{"cardType", "feedback"},
            {"classSessionId", session["id"]},
            {"classSessionView", {{"name", session["name"]}, {"timestamp", session["beginDateTime"]}}},
            {"tags", tags}};
}

Value Feed(const Call& call)
{
    const Value kid = call.Kid(call.Text("childId"));
    const qint64 classes = kid["classesAttended"].AsInt();
    // Treats a kid as newly ranked up after more than 10 classes, at level 1 with progress below
    // 3. With 12 classes and progress 2 the card is `rank_up`; at progress 3 it is `rank_info`.
    // The list below always holds exactly one of the two.
    const bool hasRankedUp
        = classes > 10 && kid["progression"]["level"] == 1 && kid["progression"]["progress"].AsInt() < 3;
    // A card that is not due becomes null, so the list can spell out the full order in one place
    // and drop the gaps afterwards.
    const auto card = [](const char* type, bool isDue = true) { return isDue ? Value{{"cardType", type}} : Value(); };
    const Value news{
        {"cardType", "managed_content"},
        {"title", "Bring a friend week"},
        {"message",
         "Next week every kid may bring a friend to class for free. Just tell the front desk who is coming."}};

    // The order here is the order in the answer. The mail card is for kids with fewer than 25
    // classes.
    ValueList cards{card("checkin"),
                    card("rank_up", hasRankedUp),
                    card("attendance_streak"),
                    card("jersey"),
                    card("rank_info", !hasRankedUp),
                    FeedbackCard(call, kid),
                    card("timeline", !kid["lastClassPhoto"].IsNull()),
                    card("class_info"),
                    card("trophy"),
                    card("assessment"),
                    news,
                    card("latest_video"),
                    card("mail", classes < 25),
                    card("store")};
    // Also removes the feedback card when `FeedbackCard` returns null.
    cards.removeIf([](const Value& candidate) { return candidate.IsNull(); });
    return {{"sharedCardData", {{"childId", kid["id"]}}}, {"cards", cards}};
}

void Offer(Registry& registry)
{
    registry.Function("appQevHomeScreenFeed", Feed);
    registry.Function("apiMemberSubmitFeedback", RateFromFeed);
    registry.Mutation("submitClassFeedback", RateFromHistory);
    // The result is null for a kid without a weekly class.
    registry.Query("futureClassInformation",
                   [](const Call& call) { return NextClassOf(call.world, call.Kid(call.Text("kidId"))); });
    registry.Mutation("parentCheckIn", CheckIn);
}

void SeedFeedbackConfig(World& world)
{
    ValueList tags;
    // The config spells its keys with capitals, unlike the tags on the card, but the values are
    // the same.
    for (const auto& [identifier, label] : FeedbackTags)
        tags << Value{{"Identifier", identifier}, {"DisplayName", label}};
    PutRemoteConfig(world, "QevClassFeedbackConfig",
                    {{"ClassFeedbackTags", tags},
                     {"LowFeedbackTitle", "Help us do better"},
                     {"LowFeedbackText", "What could we improve for next time?"},
                     {"HighFeedbackTitle", "Great to hear!"},
                     {"HighFeedbackText", "What stood out the most?"},
                     {"LowSubmittedTitle", "We're on it!"},
                     {"LowSubmittedText", "Your center director reads every rating, and is happy to talk after class."},
                     {"HighSubmittedTitle", "Thank you!"},
                     {"HighSubmittedText", "We will pass your kind words on to the coaches."}});
}

void Seed(World& world)
{
    SeedFeedbackConfig(world);
    // Mia's class is about to begin whenever the backend starts, and Sofia is booked for none.
    for (const Value& kid : world.All("kids")) {
        // Rounds the time down to the minute and adds 12, so at 10:07:40 the class starts at
        // 10:19:00. That is inside the 15 minutes before a class, and check-in is open at once.
        // The negative `DaysAgo` puts the other kids' classes three days ahead, where check-in is
        // still closed.
        const Timestamp begin
            = kid["id"] == "mia" ? Timestamp{(Now().seconds / 60 + 12) * 60} : DaysAgo(-3, QTime(16, 30));
        // Without a row, `NextClassOf` returns null, which gives the sample data a kid with no
        // class to come.
        if (kid["id"] != "sofia")
            world.Put("weeklyClasses", {{"id", kid["id"]}, {"beginDateTime", begin}});
    }
}

} // namespace

Feature HomeFeed()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
