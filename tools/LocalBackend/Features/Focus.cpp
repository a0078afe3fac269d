/*
 * Builds the monthly focus of a programme from the constant table `Foci` and adds a kid's progress
 * from the world. `MonthlyFoci`, `FocusByProgram` and `CurrentFocusOf` choose the programme, date,
 * active week and kid, and `FocusOf` then assembles the four weeks through `Activities`. Progress
 * is not stored as a number: each submitted completion is a row, and `RepsOf` counts the rows. The
 * ids from `ActivityId` tie those rows to the activities, so the table, the seeded log and the
 * submissions have to agree on them.
 */
#include "LocalBackend/Features/Features.h"

#include <QLocale>

namespace Velmora::LocalBackend {

namespace {

// Sets the size of both activity arrays, the number of weeks in an answer and the highest active
// week.
constexpr int Weeks = 4;
/// The sample kids are always in the second week, so that past, present and locked weeks all show.
constexpr int SampleWeek = 2;
// Sent with home activities as their target. Nothing here stops a kid from logging more.
constexpr int RepsRequested = 3;

// The null defaults let `{}` in the table stand for a week without an activity; `Activities` looks
// at `title` alone to tell.
struct SampleActivity {
    const char* title = nullptr;
    const char* subtitle = nullptr;
    const char* content = nullptr;
};

// One programme's month. `programId` is matched against the requested programme and is also used
// to look up the row in "programs", so it has to equal an id there.
struct SampleFocus {
    const char* programId;
    const char* title;
    const char* description;
    const char* pillar;
    const char* subpillar;
    const char* coachTip;
    /// By week. A week without a title has no activity of that kind.
    std::array<SampleActivity, Weeks> atHome;
    // Indexed like `atHome`: week 1 is element 0.
    std::array<SampleActivity, Weeks> inClass;
};

// A programme that is not listed here has no focus. The gaps are deliberate cases for the weekly
// view: explorers have no class activity in week 3, sprouts no home activity in week 3, and
// champions none at home in week 4. The extra pair of braces around each set of weeks belongs to
// `std::array`.
const SampleFocus Foci[] = {
    {"explorers",
     "Balance and Landing",
     "This month we learn to jump, land softly and hold still on one foot.",
     "Physical",
     "Body Control",
     "Wobbles are how balance grows. Pick a spot on the wall to look at, and cheer every restart.",
     {{{"Tightrope Walk", "Walk a line of tape, heel to toe, without stepping off.",
        "1. Stick three metres of tape to the floor.\n2. Walk it heel to toe with arms out wide.\n3. Come back with a "
        "soft toy on your head."},
       {"Flamingo Freeze", "Stand on one leg and count to ten together, then swap legs.",
        "1. Find a clear spot and take off your socks.\n2. Lift one knee and spread your wings.\n3. Count to ten out "
        "loud, then swap legs.\n4. Too easy? Try it on a cushion."},
       {"Quiet Landings", "Jump off the bottom step so softly that nobody hears.",
        "1. One of you closes their eyes and listens.\n2. The other jumps, and lands with bent knees.\n3. Every silent "
        "landing scores a point. Play to five."},
       {"Living Room Islands", "Hop from cushion to cushion and stick every landing.",
        "1. Lay five cushions on a rug.\n2. Jump across, freezing for three seconds on each.\n3. Move them a little "
        "further apart and go again."}}},
     {{{"Low Beam Crossing", "Eyes up, arms out, all the way across.",
        "Kids cross the low beam forwards and sideways. Watch for a steady pace and a lifted chin."},
       {"Box Jump and Stick", "Two feet off, two feet on, and a quiet landing.",
        "Kids jump from a knee-high box onto a target. Watch for bent knees and a three-second freeze."},
       {},
       {"Balance Course", "Beam, box and stepping stones in one run.",
        "The month's skills come together in one course. Watch how your kid recovers from a wobble."}}}},
    {"sprouts",
     "Brave Beginnings",
     "This month we try new things, ask for help and cheer for our friends.",
     "Character",
     "Courage",
     "Praise the trying, not the result. \"You had a go!\" is the sentence of the month.",
     {{{"Superhero Hello", "Stand tall and say your name in a big voice.",
        "1. Put your hands on your hips.\n2. Take a big breath.\n3. Say hello to everyone in the house."},
       {"Blanket Tunnel", "Crawl through the dark and out the other side.",
        "1. Hang a blanket over two chairs.\n2. Wait at the far end with a torch.\n3. Add a chair each time."},
       {},
       {"One New Thing", "Pick something you have never tried, and try it.",
        "1. Offer two new things to choose from.\n2. Try the chosen one together.\n3. Talk about how it felt."}}},
     {{{"Circle Time Names", "Every kid greets the group.",
        "Kids take turns to step into the circle. Watch for eye contact with the coach."},
       {"Climb the Mountain", "Up the foam wedge and down the slide.",
        "Kids climb as high as they choose. Watch whether they go further on the second turn."},
       {"Cheer Squad", "Clap a friend across the finish line.",
        "Half the class runs while the other half cheers. Watch who your kid encourages."},
       {"Show and Go", "Lead the class in a favourite move.",
        "Each kid shows one move for everyone to copy. Watch how readily they step forward."}}}},
    {"champions",
     "Eyes on the Goal",
     "This month we set a goal, shut out distractions and see it through.",
     "Mental",
     "Concentration",
     "Keep it short. Five focused minutes do more than twenty distracted ones.",
     {{{"Goal Card", "Write down one thing to master this month.",
        "1. Choose a skill that is just out of reach.\n2. Write three steps towards it.\n3. Read the card aloud before "
        "you practice."},
       {"Wall Ball Twenty", "Twenty catches in a row, whatever goes on around you.",
        "1. Throw a ball against a wall and catch it.\n2. A parent tries to make you laugh.\n3. After a drop, breathe "
        "and start again."},
       {"Box Breathing", "In for four, hold for four, out for four.",
        "1. Sit tall and close your eyes.\n2. Trace a square in the air as you breathe.\n3. Go round five times."},
       {}}},
     {{{"Memory Relay", "Remember five moves, then run them in order.",
        "The coach shows a sequence once. Watch how your kid listens before starting."},
       {"Target Throw", "The same routine before every throw.",
        "Kids build a short routine and use it ten times. Watch whether it survives a miss."},
       {"Noisy Course", "Stay on task while the room gets loud.",
        "Kids run a course to music and calls. Watch where their eyes go."},
       {"Goal Day", "Show the skill from your goal card.",
        "Each kid attempts their goal for the group. Watch how they prepare."}}}},
};

// The component's id is derived from the question's, so "minutes" gets "minutes-input". A caller
// supplies just the fields peculiar to the component type.
Value Question(const QString& id, const char* text, const QString& type, const Value& component, bool asRating = false)
{
    return {{"id", id},
            {"text", text},
            {"style", {{"displayAsRating", asRating}}},
            {"component", Typed(type, With(component, {{"id", QString(id + "-input")}}))}};
}

// `most` is the number of choices that may be ticked together, one unless the caller says
// otherwise.
Value ChoiceQuestion(const QString& id, const char* text, const QStringList& texts, int most = 1, bool asRating = false)
{
    ValueList choices;
    for (const QString& choice : texts)
        choices << Value{{"id", QString("%1-%2").arg(id).arg(choices.size() + 1)}, {"text", choice}};
    return Question(id, text, "MultipleChoiceComponent", {{"choices", choices}, {"maxSelectionCount", most}}, asRating);
}

// The title is the text of the last question, which makes "How many minutes did it take?" the
// title of the practice log. The list must not be empty, since `last()` needs an element.
Value Survey(const QString& id, const ValueList& questions)
{
    return {{"id", id}, {"title", questions.last()["text"]}, {"questions", questions}};
}

// Picks one of three surveys, so that the sample data shows single and multiple choice, a
// signature and a number. The choice depends on the place first and on the week second.
Value CompletionSurvey(bool atHome, int week)
{
    // Class activities get the same one-question rating in each week.
    if (!atHome) {
        return Survey("in-class", {ChoiceQuestion("performance", "How did it go in class?",
                                                  {"Not so well", "Okay", "Good", "Great"}, 1, true)});
    }
    // At home, the active sample week has a short survey, and the other weeks fall through to the
    // long one.
    if (week == SampleWeek) {
        return Survey("practice", {ChoiceQuestion("help", "How much help did they need?",
                                                  {"None at all", "A little help", "We did it together"})});
    }
    // Both companions may be chosen, hence the limit of 2. The signature has no fields of its own,
    // so it passes an empty map and `Question` adds the id.
    return Survey("practice-log",
                  {ChoiceQuestion("company", "Who joined in?", {"A parent", "A sibling or friend"}, 2),
                   Question("sign-off", "Did you watch the practice?", "SignatureComponent", ValueMap()),
                   Question("minutes", "How many minutes did it take?", "NumericalComponent",
                            {{"minimum", 1}, {"maximum", 60}})});
}

// The type is the upper-case form of the display name: "Physical" gives "PHYSICAL".
Value PillarOf(const SampleFocus& focus)
{
    return {{"type", QString(focus.pillar).toUpper()}, {"displayName", focus.pillar}};
}

// Gives ids such as "explorers-home-1". They are stored with completions, so a change of format
// would cut existing rows off from their activities.
QString ActivityId(const QString& programId, bool atHome, int week)
{
    return QString("%1-%2-%3").arg(programId, atHome ? "home" : "class").arg(week);
}

// Rows of all kids share the table, so those of the activity are filtered by kid. One row is one
// repetition.
qsizetype RepsOf(const World& world, const QString& kidId, const QString& activityId)
{
    return std::ranges::count_if(world.Where("activityCompletions", "activityId", activityId),
                                 [&](const Value& completion) { return completion["kidId"].AsString() == kidId; });
}

// Returns a list of one activity, or an empty list for a week without one. Class activities lack
// the coach tip, the target and the rating survey that home activities carry.
ValueList Activities(const World& world, const SampleFocus& focus, bool atHome, int week, const QString& kidId)
{
    // Weeks count from 1 and the arrays from 0, so `week` has to lie between 1 and `Weeks`; there
    // is no bounds check. Week 3 in class for explorers reads element 2, which is empty.
    const SampleActivity& sample = (atHome ? focus.atHome : focus.inClass)[week - 1];
    if (!sample.title)
        return {};
    const QString id = ActivityId(focus.programId, atHome, week);
    Value activity{{"id", id},
                   {"title", sample.title},
                   {"subtitle", sample.subtitle},
                   {"content", sample.content},
                   {"contentScheduleEntryId", QString("entry-" + id)},
                   {"subpillar", {{"displayName", focus.subpillar}, {"pillar", PillarOf(focus)}}},
                   {"survey", CompletionSurvey(atHome, week)},
                   {"repsCompleted", RepsOf(world, kidId, id)}};
    // A class activity is complete without these fields, so a reader must not expect them there.
    if (atHome) {
        activity.Set("coachTips", focus.coachTip);
        activity.Set("repsRequested", RepsRequested);
        activity.Set("ratingSurvey",
                     Survey("rating", {ChoiceQuestion("fun", "How did you like this activity?",
                                                      {"Not for us", "Okay", "Good", "Loved it"}, 1, true)}));
    }
    return ValueList(1, activity);
}

/// Null for a programme without a focus.
Value FocusOf(const World& world, const QString& programId, QDate date, int activeWeek, const QString& kidId)
{
    // Compares a `QString` with a C string, which compares the characters and not the pointers.
    const auto* focus
        = std::ranges::find_if(Foci, [&](const SampleFocus& each) { return programId == each.programId; });
    if (focus == std::end(Foci))
        return {};
    ValueList weeks;
    // Each week is included, even one whose lists are empty, so `weekIndex` runs from 1 to 4
    // without gaps. Weeks after the active one are sent as well; `activeWeekIndex` tells them
    // apart.
    for (int week = 1; week <= Weeks; ++week) {
        weeks << Value{{"weekIndex", week},
                       {"homeActivities", Activities(world, *focus, true, week, kidId)},
                       {"classActivities", Activities(world, *focus, false, week, kidId)}};
    }
    // The date supplies nothing but the month's name, and the content is the same all year. The C
    // locale keeps that name in English whatever the system's language.
    return {{"id", QString("focus-" + programId)},
            {"title", focus->title},
            {"description", focus->description},
            {"pillar", PillarOf(*focus)},
            {"temporalDescription", QLocale::c().monthName(date.month())},
            {"programs", ValueList(1, world.Get("programs", programId))},
            {"weeklyContent", weeks},
            {"activeWeekIndex", activeWeek}};
}

// Resolves a field of a kid, so the kid comes from `call.parent` and not from the arguments.
Value MonthlyFoci(const Call& call)
{
    const QString kidId = call.parent["id"].AsString();
    const Value enrolment = call.world.Get("focusEnrolments", kidId);
    // An enrolment row replaces the kid's own programme, even when its list is empty. Mia gets two
    // foci, Sofia none, and a kid without a row gets the one of their `programId`.
    const QStringList programIds = enrolment.IsNull() ? QStringList{call.parent["programId"].AsString()}
                                                      : enrolment["programIds"].AsStringList();
    ValueList foci;
    for (const QString& programId : programIds)
        foci << FocusOf(call.world, programId, Now().ToLocalTime().date(), SampleWeek, kidId);
    return foci;
}

// Looks a focus up without a kid, so no repetitions are counted. Despite the argument's name, the
// text is compared with programme ids as a whole and not as a pattern.
Value FocusByProgram(const Call& call)
{
    const QDateTime asked = QDateTime::fromString(call.args["date"].AsString(), Qt::ISODate);
    // A date that cannot be parsed falls back to today. Both are turned into local time first,
    // because the day decides the month and the week.
    const QDate date = (asked.isValid() ? asked.toLocalTime() : Now().ToLocalTime()).date();
    // Rounds the day up to whole weeks: days 1 to 7 give 1 and day 8 gives 2. Day 29 would give 5,
    // which `std::min` holds at 4.
    return FocusOf(call.world, call.Text("programNamePattern"), date, std::min(Weeks, (date.day() + 6) / 7), {});
}

// Writes a row without an id and returns the one the table assigns. Sending the same activity
// again therefore adds another row, which is how repetitions add up.
QString Record(const Call& call, const QString& table, const Value& answers)
{
    const Value kid = call.Kid(call.Text("kidId"));
    return call.world.Put(table,
                          {{"kidId", kid["id"]}, {"activityId", call.Text("focusActivityId")}, {"answers", answers}});
}

Value Complete(const Call& call)
{
    // Refused before the write, so an unanswered survey does not count as a repetition.
    if (call.args["surveyAnswers"].Size() == 0)
        throw Refusal("missing_answer", "The survey has not been answered.");
    // Serves home and class submissions alike, since the activity's id already says which of the
    // two it is.
    return {{"id", Record(call, "activityCompletions", call.args["surveyAnswers"])}};
}

void Offer(Registry& registry)
{
    registry.Field("Kid", "monthlyFoci", MonthlyFoci);
    registry.Query("monthlyFocusByProgram", FocusByProgram);
    registry.Mutation("submitHomeworkActivityCompletion", Complete);
    registry.Mutation("submitInClassActivityCompletion", Complete);
    // Each answer is stored as it arrives, and the result is true once the row has an id.
    registry.Mutation("submitActivityRatingAnswer", [](const Call& call) -> Value {
        return !Record(call, "activityRatings", call.args["answer"]).isEmpty();
    });
    // Nothing is left to store at this point, as the answer was saved on submission. This looks up
    // the kid and confirms.
    registry.Mutation("finalizeActivityRating",
                      [](const Call& call) -> Value { return !call.Kid(call.Text("kidId")).IsNull(); });
}

void Seed(World& world)
{
    // Every other kid follows the programme of their age.
    world.Put("focusEnrolments", {{"id", "mia"}, {"programIds", QStringList{"explorers", "champions"}}});
    // An empty list differs from a missing row: it leaves Sofia without a focus, where no row
    // would give her that of her programme.
    world.Put("focusEnrolments", {{"id", "sofia"}, {"programIds", QStringList()}});

    // At home or in class, the week, and the repetitions. Week 1 at home has all 3 requested, week
    // 2 has 2 of 3 and so is still open.
    const std::tuple<bool, int, int> miasLog[] = {{true, 1, 3}, {false, 1, 1}, {true, 2, 2}};
    for (const auto& [atHome, week, reps] : miasLog) {
        const QString activityId = ActivityId("explorers", atHome, week);
        for (int rep = 0; rep < reps; ++rep) {
            // The repetition is part of the id, as in "mia-explorers-home-1-0", which keeps the
            // rows distinct so that `RepsOf` can count them.
            world.Put(
                "activityCompletions",
                {{"id", QString("mia-%1-%2").arg(activityId).arg(rep)}, {"kidId", "mia"}, {"activityId", activityId}});
        }
    }
}

} // namespace

// Passes no kid, so the activities come without progress. The active week is the fixed sample
// week, as in `MonthlyFoci`, and not the week of the date.
Value CurrentFocusOf(const World& world, const QString& programId)
{
    return FocusOf(world, programId, Now().ToLocalTime().date(), SampleWeek, {});
}

Feature Focus()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
