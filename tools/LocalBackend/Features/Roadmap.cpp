#include "LocalBackend/Features/Features.h"

namespace Velmora::LocalBackend {
namespace {

constexpr int MonthsBack = 4;
constexpr int MonthsAhead = 7;

struct Theme {
    const char* title;
    const char* pillar;
    const char* description;
};

// One for each month from `MonthsBack` before this one, which itself is the programme's current focus.
constexpr Theme Themes[MonthsBack + MonthsAhead] = {
    {"Ready, Set, Listen", "Mental", "We follow two-step directions and learn to wait for the signal."},
    {"Better Together", "Character", "We take turns, share the equipment and cheer for our team."},
    {"Quick Feet", "Physical", "We sprint, stop and change direction without losing our footing."},
    {"Patterns in Motion", "Mental", "We remember a sequence of moves, and then make up our own."},
    {"Try, Try Again", "Character", "We find out that a miss is only the start of the next attempt."},
    {"Throw and Catch", "Physical", "We aim, step and throw, and watch the ball all the way into our hands."},
    {"Puzzle Courses", "Mental", "We look at an obstacle, make a plan and test it."},
    {"Kind Leaders", "Character", "We take a turn at the front and help others to do their best."},
    {"Climb and Hang", "Physical", "We build a strong grip and a strong core on ropes, rings and bars."},
    {"Calm and Ready", "Mental", "We use our breath to settle down before a big moment."},
    {"Proud Finishers", "Character", "We finish what we start, and celebrate how far we have come."},
};

Value Entry(const QString& programId, QDate month, const Value& focus)
{
    // The middle of the month is in that month in every time zone.
    return With(focus, {{"id", programId + month.toString("-yyyy-MM")},
                        {"temporalDescription", QLocale::c().monthName(month.month())},
                        {"focusDate", Timestamp::FromDateTime(QDateTime(month.addDays(14), QTime(12, 0), Qt::UTC))}});
}

Value FocusOf(const Theme& theme)
{
    return {{"title", theme.title},
            {"description", theme.description},
            {"pillar", {{"type", QString(theme.pillar).toUpper()}, {"displayName", theme.pillar}}}};
}

/// The months from the one in which the kid started, as far as the plan reaches.
Value RoadMapEntries(const Call& call)
{
    const QString programId = call.Text("programId");
    const Value current = CurrentFocusOf(call.world, programId);
    if (current.IsNull())
        return ValueList();

    const QDate today = Now().ToLocalTime().date();
    const QDate start = Timestamp::FromText(call.Text("queryDate")).value_or(Now()).ToLocalTime().date();
    ValueList entries;
    for (int offset = -MonthsBack; offset <= MonthsAhead; ++offset) {
        const QDate month = QDate(today.year(), today.month(), 1).addMonths(offset);
        if (month.addMonths(1) > start)
            entries << Entry(programId, month,
                             offset == 0 ? current : FocusOf(Themes[MonthsBack + offset - (offset > 0)]));
    }
    return entries;
}

void Offer(Registry& registry)
{
    registry.Query("roadMapEntries", RoadMapEntries);
}

} // namespace

Feature Roadmap()
{
    return {Offer, nullptr};
}

} // namespace Velmora::LocalBackend
