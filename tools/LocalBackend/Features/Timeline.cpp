#include "LocalBackend/Art/Art.h"
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {

namespace {

constexpr auto LongTimelineKid = "ava";
constexpr int LongTimelineEvents = 5000;

/// Derives a kid's events from the classes attended, newest first.
class Story {
public:
    Story(const World& world, const Value& kid)
        : m_kid(kid)
        , m_rankLevels(world.All("rankLevels"))
    {
    }

    void AddClass(const QString& sessionId, Timestamp begin)
    {
        m_sessionId = sessionId;
        m_begin = begin;
        AddAdvancement();
        AddAttendance();
        AddAwards();
        ++m_age;
    }

    const ValueList& Events() const { return m_events; }

private:
    void Add(const char* type, const char* kind, const Value& payload, const ValueList& photos = {})
    {
        const Value where{{"centerId", m_kid["centerId"]}, {"classSessionId", m_sessionId}, {"staffUserId", "marcus"}};
        m_events << With(where, {{"type", type},
                                 {"timestamp", Timestamp{m_begin.seconds + 1800, 0}},
                                 {"classStartTimestamp", m_begin},
                                 {"photos", photos},
                                 {"event", {{kind, With(where, payload)}}}});
    }

    ValueList Photos(int count, bool tagged)
    {
        const QStringList scenes = Art::SceneNames();
        const QString kidId = m_kid["id"].AsString();
        ValueList photos;
        for (; photos.size() < count; ++m_photoCount) {
            const int look = m_kid["look"].AsInt32() + (tagged ? 0 : int(photos.size()));
            const QString url = Pictures::Photo(scenes[m_photoCount % scenes.size()], look, m_photoCount % 7);
            photos << Value{{"fileGuid", Format("{0}-photo-{1}", kidId, m_photoCount)},
                            {"defaultUrlKey", "large"},
                            {"urls", {{"large", url}}},
                            {"childTags", tagged ? Value{{kidId, ValueList()}} : Value()}};
        }
        return photos;
    }

    void AddAdvancement()
    {
        const int classes = m_kid["classesAttended"].AsInt32() - m_age;
        const int perLevel = m_rankLevels.value(0)["progressToNext"].AsInt32(1);
        if (classes <= 0 || classes % perLevel != 0 || classes / perLevel >= m_rankLevels.size())
            return;
        const Value from = m_rankLevels[classes / perLevel - 1];
        const Value to = m_rankLevels[classes / perLevel];
        Add("advancement", "advancement",
            {{"oldRank", from["rank"]},
             {"oldLevel", from["level"]},
             {"oldProgress", perLevel - 1},
             {"newRank", to["rank"]},
             {"newLevel", to["level"]},
             {"newProgress", 0}},
            Photos(1, true));
    }

    void AddAttendance()
    {
        if (m_age % 6 == 1)
            Add("attendance", "classAttendance", ValueMap(), Photos(m_age % 12 == 1 ? 7 : 3, false));
        else
            Add("attendance", "classAttendance", ValueMap(), Photos(m_age % 2 == 0 ? 1 : 0, true));
        if (m_age % 16 == 5)
            Add("challenge", "challenge", ValueMap(), Photos(1, true));
        if (m_age == 9)
            Add("streak_absolute", "streakAbsolute", {{"newStreakValue", 0}, {"reason", "window_violation"}});
    }

    void AddAwards()
    {
        const QStringList coachAwards{"perseverance", "good_teammate", "bravery", "leadership"};
        const QStringList pillars{"milestone_physical", "milestone_character", "milestone_mental"};
        if (m_age % 11 == 0)
            Add("coach_award", "coachAward", {{"awardType", coachAwards[m_age % 4]}});
        if (m_age % 22 == 4)
            Add("parent_award", "parentAward", {{"awardType", m_age % 4 ? "role_model" : "encouraging_independence"}});
        if (m_age % 5 == 2)
            Add("milestone", "milestone", {{"milestoneType", pillars[m_age % 3]}});
        if (m_age % 20 == 2)
            Add("milestone", "milestone", {{"milestoneType", pillars[(m_age + 1) % 3]}});
    }

    Value m_kid;
    ValueList m_rankLevels;
    ValueList m_events;
    QString m_sessionId;
    Timestamp m_begin;
    /// Counts classes back from the latest.
    int m_age = 0;
    int m_photoCount = 0;
};

Value FetchTimeline(const Call& call)
{
    const Value kid = call.Kid(call.Text("kidId"));
    Story story(call.world, kid);
    Timestamp begin = Now();
    for (const Value& attendance : call.world.Where("attendances", "kidId", kid["id"])) {
        begin = attendance["beginAt"].TryTimestamp().value_or(begin);
        if (attendance["status"].AsString() == "ATTENDED")
            story.AddClass(attendance["classSessionId"].AsString(), begin);
    }
    while (kid["id"].AsString() == LongTimelineKid && story.Events().size() < LongTimelineEvents) {
        begin.seconds -= 12LL * 3600;
        story.AddClass(Format("class-at-{0}", begin.seconds), begin);
    }

    ValueList events = story.Events().mid(0, LongTimelineEvents);
    if (const QStringList types = call.args["eventTypeFilter"].AsStringList(); !types.isEmpty())
        events.removeIf([&](const Value& event) { return !types.contains(event["type"].AsString().remove("coach_")); });
    return {{"events", events}};
}

void Offer(Registry& registry)
{
    registry.Function("apiMemberFetchKidTimeline", FetchTimeline);
}

} // namespace

Feature Timeline()
{
    return {Offer, nullptr};
}

} // namespace Velmora::LocalBackend
