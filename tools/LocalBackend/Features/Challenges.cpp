/*
 * Serves the monthly challenge from the world's tables. A fetch reports the challenges with a
 * kid's progress, and a submission adds one task key to that kid's entry. Both find the entry
 * through `EntryId`, and just the completed keys are stored: points and tier are worked out afresh
 * on each fetch. `Seed` supplies one challenge whose medals match the points of its tasks.
 */
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"

#include <QImage>

namespace Velmora::LocalBackend {
namespace {

// One entry per kid and challenge, such as "mia balance". Reading and writing must build the key
// the same way, or progress is lost.
QString EntryId(const QString& kidId, const Value& challenge)
{
    return kidId + ' ' + challenge["id"].AsString();
}

// A kid who has not started has no entry, and `FetchChallenge` relies on that reading as an empty
// list.
QStringList CompletedTasks(const World& world, const QString& kidId, const Value& challenge)
{
    return world.Get("challengeEntries", EntryId(kidId, challenge))["completedTasks"].AsStringList();
}

Value InfoOn(const Value& challenge, const QStringList& completedTasks)
{
    qint64 points = 0;
    // Walking the challenge's tasks, not the completed keys, means an unknown key earns nothing
    // and a repeated one counts once.
    for (const Value& task : challenge["tasks"].AsList())
        points += completedTasks.contains(task["uniqueKey"].AsString()) ? task["points"].AsInt() : 0;
    // The tier is the number of medals within reach. Two seeded tasks give 20 points, which meets
    // the requirements 10 and 20 but not 30, so the tier is 2.
    const auto tier = std::ranges::count_if(
        challenge["medals"].AsList(), [&](const Value& medal) { return medal["pointsRequirement"].AsInt() <= points; });
    return {{"challenge", challenge},
            {"completedTasks", completedTasks},
            {"achievedPoints", points},
            {"achievedTier", tier}};
}

Value FetchChallenge(const Call& call)
{
    const QString kidId = call.Kid(call.Text("kidId"))["id"].AsString();
    // Outlives the loop on purpose: the last challenge visited becomes `requested`, with or
    // without progress, and it stays null when there are no challenges.
    Value current;
    ValueList participated;
    for (const Value& challenge : call.world.All("challenges")) {
        current = InfoOn(challenge, CompletedTasks(call.world, kidId, challenge));
        if (current["completedTasks"].Size() > 0)
            participated << current;
    }
    return {{"requested", current}, {"allParticipated", participated}};
}

Value SubmitTaskCompleted(const Call& call)
{
    const QString kidId = call.Kid(call.Text("kidId"), "OWNER")["id"].AsString();
    const QString taskId = call.Text("taskId");
    const Value challenge = call.world.Get("challenges", call.Text("challengeId"));
    // Checked before the write, so that an entry holds nothing but keys of the challenge's own
    // tasks.
    if (std::ranges::none_of(challenge["tasks"].AsList(),
                             [&](const Value& task) { return task["uniqueKey"].AsString() == taskId; }))
        throw Refusal("resource_not_found", "There is no such task.");

    QStringList completed = CompletedTasks(call.world, kidId, challenge) << taskId;
    // Submitting a task again leaves the entry as it was.
    completed.removeDuplicates();
    call.world.Put("challengeEntries", {{"id", EntryId(kidId, challenge)}, {"completedTasks", completed}});

    // The task is already recorded here, so an unreadable image changes just the answer. The
    // images are decoded but not kept, and an empty list counts as readable.
    const bool allReadable = std::ranges::all_of(call.args["imageData"].AsStringList(), [](const QString& image) {
        return !QImage::fromData(QByteArray::fromBase64(image.toLatin1()), "JPEG").isNull();
    });
    return {{"allImagesUploaded", allReadable}};
}

void Offer(Registry& registry)
{
    registry.Function("apiMemberFetchChallenge", FetchChallenge);
    registry.Function("apiMemberSubmitTaskCompleted", SubmitTaskCompleted);
}

void Seed(World& world)
{
    const std::pair<const char*, const char*> requirements[] = {
        {"flamingo", "Stand on one leg for twenty seconds."},
        {"tightrope", "Walk a line of tape from heel to toe."},
        {"landing", "Jump off the bottom stair and land without a sound."},
    };
    ValueList tasks;
    ValueList medals;
    for (const auto& [key, requirement] : requirements) {
        tasks << Value{{"uniqueKey", key}, {"requirement", requirement}, {"points", 10}};
        // The task has just been appended, so the tiers run 1, 2, 3 and the requirements 10, 20,
        // 30: one more medal per finished task.
        medals << Value{{"tier", tasks.size()}, {"pointsRequirement", 10 * tasks.size()}};
    }
    world.Put("challenges", {{"id", "balance"},
                             {"name", "Balance Month"},
                             {"month", DaysAgo(0)},
                             {"summary", "Three ways to stay on your feet."},
                             {"tasks", tasks},
                             {"medals", medals}});
}

} // namespace

Feature Challenges()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
