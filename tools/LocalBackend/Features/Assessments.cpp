/*
 * Serves one fixed questionnaire, scores what comes back and lists a kid's past results. `Topics`
 * and `Choices` feed all of it: the questions sent out, the keys accepted in answers, the scores
 * and the focus map that describes them. Submissions and the seeded sample both go through
 * `Record`, which stores the result and points the kid to it. The seed needs the kid "sofia" in
 * the world first, or that pointer is not set.
 */
#include "LocalBackend/Features/Features.h"

namespace Velmora::LocalBackend {
namespace {

constexpr auto AssessmentId = "growing-strong";

/// A focus, and the question that measures it.
struct Topic {
    // Serves as the question's id, the "qId" of its answer, and the key of the focus in scores and
    // focus map.
    const char* key;
    // The group whose score this topic counts towards.
    const char* pillar;
    const char* label;
    const char* question;
    const char* description;
};

// The order and number matter: brain, physical and character take turns, which `FocusMap` uses for
// its ordering, and each has exactly three topics, which `Record` assumes when it averages.
constexpr Topic Topics[] = {
    {"attention", "brain", "Attention", "Does your kid stay with a game until it is finished?",
     "Staying with one thing while others compete for notice. Short games with a clear finish help it grow."},
    {"balance", "physical", "Balance", "Can your kid stand on one foot while you count to ten?",
     "Keeping the body steady, still or on the move. Curbs, logs and one-legged games are all good practice."},
    {"grit", "character", "Grit", "Does your kid try again after a miss?",
     "Carrying on when something is hard. It grows fastest when the effort is praised, not the result."},
    {"memory", "brain", "Memory", "Can your kid follow three directions in a row?",
     "Holding a few steps in mind while doing them. Try an obstacle course with one more step each round."},
    {"coordination", "physical", "Coordination", "Does your kid catch a ball thrown from a few steps away?",
     "Making eyes, hands and feet work together. Start with a balloon and work down to a tennis ball."},
    {"teamwork", "character", "Teamwork", "Does your kid take turns without being reminded?",
     "Sharing, waiting and cheering for others. Games that everyone wins together are a good start."},
    {"planning", "brain", "Planning", "Does your kid look for another way when the first one fails?",
     "Thinking a step ahead. Ask what they are going to try before you offer to help."},
    {"strength", "physical", "Strength", "Can your kid hang from a bar for five seconds?",
     "Lifting, pushing and carrying their own weight. Climbing and animal walks build it through play."},
    {"courage", "character", "Courage", "Does your kid join in with a game they have never played?",
     "Having a go while feeling unsure. Small, chosen challenges make the next one easier."},
};

struct Choice {
    const char* key;
    const char* text;
    int score;
};

// `Seed` picks from these by position, so reordering them changes the sample result.
constexpr Choice Choices[] = {{"always", "Almost always", 96},
                              {"often", "Often", 78},
                              {"sometimes", "Sometimes", 52},
                              {"not-yet", "Not yet", 20}};

Value FetchAssessment(const Call&)
{
    ValueList answers;
    // Every question offers the same answers. The "uniqueKey" is what a submission has to send
    // back as "answerKey".
    for (const Choice& choice : Choices)
        answers << Value{{"uniqueKey", choice.key}, {"text", choice.text}, {"score", choice.score}};
    ValueList questions;
    for (const Topic& topic : Topics) {
        questions << Value{{"id", topic.key},
                           {"presentationType", "single"},
                           {"questionText", topic.question},
                           {"pillar", topic.pillar},
                           {"answers", answers}};
    }
    return {{"assessment",
             {{"id", AssessmentId},
              {"title", "Growing Strong"},
              {"questions", questions},
              {"versionId", "growing-strong-3"},
              {"versionNumber", "3"}}}};
}

Value FocusMap()
{
    ValueMap foci;
    for (const Topic& topic : Topics) {
        // The size is read before the topic is added, so the first three topics get order 0, the
        // next three 1 and the last three 2. As the pillars take turns, each pillar's own topics
        // are thus numbered 0, 1 and 2.
        foci.Set(topic.key, {{"label", topic.label},
                             {"order", foci.Size() / 3},
                             {"parentId", topic.pillar},
                             {"pillar", topic.pillar},
                             {"description", topic.description}});
    }
    return foci;
}

// The first answer with this topic's key and a known choice counts; later duplicates are ignored.
// An unknown choice is passed over as if the question had not been answered. `Record` calls this
// for all topics before it stores anything, so a refused submission leaves the world unchanged.
int ScoreOf(const Topic& topic, const ValueList& answers)
{
    for (const Value& answer : answers) {
        for (const Choice& choice : Choices) {
            if (answer["qId"] == topic.key && answer["answerKey"] == choice.key)
                return choice.score;
        }
    }
    throw Refusal("incomplete_assessment", "Please answer every question.");
}

/// Scores the answers and makes them the kid's last result.
Value Record(World& world, const Value& submission, Timestamp time)
{
    ValueMap scores;
    ValueMap focuses;
    for (const Topic& topic : Topics) {
        const int score = ScoreOf(topic, submission["answers"].AsList());
        // Adds a third of each of the pillar's three scores, which makes the average: 78, 52 and
        // 96 give about 75.3.
        scores.Set(topic.pillar, scores[topic.pillar].AsDouble() + score / 3.0);
        // Collects the single scores by pillar and then by topic, keeping those already there.
        focuses.Set(topic.pillar, With(focuses[topic.pillar], {{topic.key, score}}));
    }
    // The computed fields are laid over the submission. One without an id gets a new one from
    // `Put`.
    const QString id = world.Put(
        "assessmentResults",
        With(submission,
             {{"assessment", AssessmentId}, {"timestamp", time.seconds}, {"scores", scores}, {"focuses", focuses}}));
    // The kid keeps the time as a `Timestamp`, while the result holds plain seconds. The result
    // recorded last wins, whatever its time.
    world.Update("kids", submission["kid"].AsString(),
                 {{"lastAssessmentResult", {{"id", id}, {"completionTime", time}}}});
    // Read back because only the stored copy is sure to have the id.
    return world.Get("assessmentResults", id);
}

Value SubmitAssessment(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"), "SUBMIT_ASSESSMENT");
    // Only the answers are taken over as sent; the user comes from the call, and time and scores
    // are set here.
    const Value result
        = Record(call.world, {{"kid", kid["id"]}, {"userId", call.userId}, {"answers", call.args["answers"]}}, Now());
    return {{"assessmentId", result["id"]},
            {"timestamp", result["timestamp"]},
            {"assessmentResult", result},
            {"focusMap", FocusMap()}};
}

Value FetchResults(const Call& call)
{
    // Keyed by result id, and empty for a kid without results.
    ValueMap results;
    for (const Value& result : call.world.Where("assessmentResults", "kid", call.Kid(call.Text("kidId"))["id"]))
        results.Set(result["id"].AsString(), result);
    return {{"assessmentResults", results}, {"focusMap", FocusMap()}};
}

void Offer(Registry& registry)
{
    registry.Function("apiMemberFetchAssessment", FetchAssessment);
    registry.Function("apiMemberSubmitAssessment", SubmitAssessment);
    registry.Function("apiMemberFetchAssessmentResults", FetchResults);
}

void Seed(World& world)
{
    // Positions in `Choices`, in the order of `Topics`. The averages come to about 75.3 for brain,
    // 90 for physical and 50 for character. A topic added without a number here would get 0,
    // "Almost always".
    constexpr int SofiasChoices[std::size(Topics)] = {1, 0, 2, 2, 1, 1, 0, 0, 3};
    ValueList answers;
    // The number of answers so far is also the index of the current topic.
    for (const Topic& topic : Topics)
        answers << Value{{"qId", topic.key}, {"answerKey", Choices[SofiasChoices[answers.size()]].key}};
    Record(world, {{"id", "sofia-first"}, {"kid", "sofia"}, {"userId", "parent"}, {"answers", answers}}, DaysAgo(40));
}

} // namespace

Feature Assessments()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
