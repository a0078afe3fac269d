/*
 * Builds a timeline event from its backend map: the common fields first, then the one payload that
 * its type calls for. The class session id can stand on the event or in the payload, so it is
 * settled after both have been read.
 */
#include "Common/Model/Timeline/TimelineEvent.h"

#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

namespace {

// Works for payloads that derive from ClassEventPayload; an absent one gives an empty id.
template <typename Payload>
QString SessionOf(const std::optional<Payload>& payload)
{
    return payload ? payload->ClassSessionId : QString();
}

} // namespace

FIELD_TABLE(TimelineEvent, FIELD(TimelineEventType), FIELD(Timestamp), FIELD(ClassStartTimestamp), FIELD(CenterId),
            FIELD_AS(m_classSessionId, "ClassSessionId"), FIELD(StaffUserId), FIELD(Photos), FIELD(TimelineEventData))

TimelineEvent::TimelineEvent(Util::TimelineEventType type, const Value& fields, const std::optional<RankList>& ranks)
    : TimelineEventType(type)
    , Timestamp(Velmora::Timestamp::FromMap(fields["timestamp"]).value_or(Velmora::Timestamp()))
    , ClassStartTimestamp(Velmora::Timestamp::FromMap(fields["classStartTimestamp"]))
    , CenterId(fields["centerId"].AsString())
    , StaffUserId(fields["staffUserId"].AsString())
    , m_classSessionId(fields["classSessionId"].AsString())
{
    // A photos field that is present but empty gives an empty list, and a missing one gives no
    // list.
    if (fields.Contains("photos")) {
        Photos.emplace();
        // FromMap gives null for an element that is no map, so the list can hold null pointers.
        for (const Value& photo : fields["photos"].MapElements())
            Photos->push_back(ClassPhoto::FromMap(photo));
    }
    ReadEventData(fields, ranks);
    // Needs the payload read above. Storing the result lets the event's own field carry an id that
    // came only from the payload.
    m_classSessionId = ClassSessionId();
}

QString TimelineEvent::ClassSessionId() const
{
    const auto& data = TimelineEventData;
    // The event's own id comes first, so it wins over a differing one in the payload. A streak
    // change is not asked, as its payload has no session.
    for (const QString& id : {m_classSessionId, SessionOf(data.ClassAttendance), SessionOf(data.Advancement),
                              SessionOf(data.CoachAward), SessionOf(data.ParentAward), SessionOf(data.Milestone)}) {
        if (!id.isEmpty())
            return id;
    }
    return {};
}

void TimelineEvent::ReadEventData(const Value& fields, const std::optional<RankList>& ranks)
{
    using Type = Util::TimelineEventType;
    // The type alone chooses the payload; one of another kind in the map is ignored.
    switch (TimelineEventType) {
    case Type::Attendance:
        TimelineEventData.ClassAttendance.emplace(fields);
        break;
    case Type::Advancement:
        TimelineEventData.Advancement.emplace(fields, ranks);
        break;
    case Type::CoachAward:
        TimelineEventData.CoachAward.emplace(fields, "coachAward");
        break;
    case Type::ParentAward:
        TimelineEventData.ParentAward.emplace(fields, "parentAward");
        break;
    case Type::Milestone:
        TimelineEventData.Milestone.emplace(fields);
        break;
    case Type::StreakAbsolute:
        TimelineEventData.StreakAbsolute.emplace(fields);
        break;
    case Type::Challenge:
        break;
    }
}

} // namespace Velmora::Common::Model
