#include "Common/Network/NetPayloads.h"

#include "Platform/Data/Record.h"

// A kid has no field table; it travels in its own JSON form.
namespace Velmora::Common::Model {

static void ReadValue(const Value& value, Child& out, Binding)
{
    if (!value.IsMap())
        throw DataError("A kid must be an object, not " + value.KindName());
    out.FromJsonNode(value);
}

static Value WriteValue(const Child& child, Binding)
{
    return child.ToJsonNode();
}

} // namespace Velmora::Common::Model

namespace Velmora::Common::Network {

ENUM_TABLE(ClassEvent, ENUM_ENTRY(Started), ENUM_ENTRY(Cancelled), ENUM_ENTRY(Finished))

FIELD_TABLE(CastingClassChild, FIELD(ChildByChild), FIELD(childById), FIELD(checkedIn), FIELD(FirstName),
            FIELD(LastName), FIELD(AvatarUrl), FIELD(Rank))
FIELD_TABLE(CastingClassData, FIELD(classStartTime), FIELD(className), FIELD(classId), FIELD(programName),
            FIELD(classStartDateTime), FIELD(coaches), FIELD(kids))
FIELD_TABLE(ClassAward, FIELD(firstName), FIELD(childId), FIELD(avatarURL), FIELD(rank), FIELD(level), FIELD(progress),
            FIELD(awardType), FIELD(awardSubType))
FIELD_TABLE(ServerInfoPayload, FIELD(deviceId), FIELD(displayName))
FIELD_TABLE(StartClassPayload, FIELD(className), FIELD(range), FIELD(sourceIP), FIELD(castingData))
FIELD_TABLE(ClassNamePayload, FIELD(classNames))
FIELD_TABLE(GenerateClassInfoPayload, FIELD(sourceIP))
FIELD_TABLE(StartClassConfirmationPayload, FIELD(accepted), FIELD(className), FIELD(dateRange))
FIELD_TABLE(ClassEventPayload, FIELD(classEvent))
FIELD_TABLE(CheckInChildPayload, FIELD(child), FIELD(childId), FIELD(className))
FIELD_TABLE(ClassAwardsPayload, FIELD(classAwards), FIELD(className), FIELD(classStartDateRange), FIELD(sourceIP))
FIELD_TABLE(CurrentAwardPayload, FIELD(childID), FIELD(awardType))

} // namespace Velmora::Common::Network
