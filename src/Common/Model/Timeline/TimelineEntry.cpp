/*
 * Reads the older timeline record from a backend map and writes it back through the field table.
 */
#include "Common/Model/Timeline/TimelineEntry.h"

#include "Common/Util/FirebaseUtils.h"

namespace Velmora::Common::Model {

FIELD_TABLE(TimelineEntry, FIRESTORE_FIELD(AtId, "atId"), FIRESTORE_FIELD(AtName, "atName"),
            FIRESTORE_FIELD(ById, "byId"), FIRESTORE_FIELD(ByName, "byName"),
            FIRESTORE_FIELD(AttendanceId, "attendanceId"), FIRESTORE_FIELD(On, "on"), FIRESTORE_FIELD(Topic, "topic"),
            FIRESTORE_FIELD(Value, "value"), FIRESTORE_FIELD(Count, "count"))

TimelineEntry::TimelineEntry(const Velmora::Value& fields)
    : AtId(fields["atId"].AsString())
    , AtName(fields["atName"].AsString())
    , ById(fields["byId"].AsString())
    , ByName(fields["byName"].AsString())
    , AttendanceId(fields["attendanceId"].AsString())
    , Topic(fields["topic"].AsString())
    , Count(fields["count"].AsString())
{
    // The time is stored as a timestamp map; without one On keeps its default, a null date.
    if (const std::optional<Timestamp> time = Timestamp::FromMap(fields["on"]))
        On = time->ToDateTime();
    // Each entry is read as a string. Value is the member here and hides the type of that name,
    // hence the qualified type of the parameter.
    for (const auto& [key, entry] : fields["value"].AsMap())
        Value.Set(key, entry.AsString());
}

ValueMap TimelineEntry::AsDictionary() const
{
    return Util::FirebaseUtils::ToFirebaseObject(*this);
}

} // namespace Velmora::Common::Model
