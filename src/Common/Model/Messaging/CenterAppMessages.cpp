/*
 * Describes how the messages between a centre's devices are stored, and stamps the part that they
 * share. Each message table starts with the key "common", under which the time and the type's name
 * stand, followed by the message's own fields. Smaller records, such as coaches, children and
 * awards, have tables of their own because messages hold lists of them.
 */
#include "Common/Model/Messaging/CenterAppMessages.h"

#include "Platform/Async/Clock.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

// No entry has a separate text, so the enumerator's name is what identifies a message. Renaming
// one changes the text that Create writes, and devices that still use the old name would no longer
// agree with it.
ENUM_TABLE(CenterAppMessageType, ENUM_ENTRY(ServerInfo), ENUM_ENTRY(CheckInChild), ENUM_ENTRY(ClassNames),
           ENUM_ENTRY(RequestClassNames), ENUM_ENTRY(RequestServerInfo), ENUM_ENTRY(StartClass), ENUM_ENTRY(StopClass),
           ENUM_ENTRY(CancelClass), ENUM_ENTRY(ClassAwards), ENUM_ENTRY(CurrentAward), ENUM_ENTRY(CastingStatus))

CenterAppMessageCommon CenterAppMessageCommon::Create(CenterAppMessageType type)
{
    // The values follow the order of the members: time, text, type. Text and type come from the
    // same argument and so agree at first, but a later change to one does not carry over to the
    // other.
    return {Timestamp::FromDateTime(Clock::UtcNow()), EnumName(type), type};
}

// Type has no entry, so reading a stored record sets MessageType and leaves Type as it was. Keys
// keep one spelling even where members differ: both ChildId and ChildID are stored as "childId",
// and AvatarURL as "avatarUrl".
FIELD_TABLE(CenterAppMessageCommon, FIRESTORE_FIELD(UpdateTimeStamp, "updateTimeStamp"),
            FIRESTORE_FIELD(MessageType, "messageType"))
FIELD_TABLE(ClassNamesEntry, FIRESTORE_FIELD(DateRange, "dateRange"), FIRESTORE_FIELD(ClassNames, "classNames"))
FIELD_TABLE(CastedCoachInfo, FIRESTORE_FIELD(Primary, "primary"), FIRESTORE_FIELD(DisplayName, "displayName"))
FIELD_TABLE(CastedClassChild, FIRESTORE_FIELD(ChildId, "childId"), FIRESTORE_FIELD(CheckedIn, "checkedIn"),
            FIRESTORE_FIELD(FirstName, "firstName"), FIRESTORE_FIELD(LastName, "lastName"),
            FIRESTORE_FIELD(AvatarUrl, "avatarUrl"), FIRESTORE_FIELD(Rank, "rank"))
FIELD_TABLE(ClassAward, FIRESTORE_FIELD(FirstName, "firstName"), FIRESTORE_FIELD(ChildId, "childId"),
            FIRESTORE_FIELD(AvatarURL, "avatarUrl"), FIRESTORE_FIELD(Rank, "rank"), FIRESTORE_FIELD(Level, "level"),
            FIRESTORE_FIELD(Progress, "progress"), FIRESTORE_FIELD(AwardType, "awardType"),
            FIRESTORE_FIELD(AwardSubType, "awardSubType"), FIRESTORE_FIELD(BatchID, "batchId"))

FIELD_TABLE(ServerInfoMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(DeviceId, "deviceId"),
            FIRESTORE_FIELD(DisplayName, "displayName"))
FIELD_TABLE(CheckInChildMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(ChildId, "childId"),
            FIRESTORE_FIELD(ClassName, "className"))
FIELD_TABLE(ClassNamesMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(ClassDatedNames, "classDatedNames"))
FIELD_TABLE(RequestClassNamesMessage, FIRESTORE_FIELD(Common, "common"))
FIELD_TABLE(RequestServerInfoMessage, FIRESTORE_FIELD(Common, "common"))
FIELD_TABLE(StartClassMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(CoachDeviceId, "coachDeviceId"),
            FIRESTORE_FIELD(TvClassName, "tvClassName"), FIRESTORE_FIELD(TvClassDateRange, "tvClassDateRange"),
            FIRESTORE_FIELD(ClassName, "className"), FIRESTORE_FIELD(ClassId, "classId"),
            FIRESTORE_FIELD(ProgramName, "programName"), FIRESTORE_FIELD(ClassStartDateTime, "classStartDateTime"),
            FIRESTORE_FIELD(Coaches, "coaches"), FIRESTORE_FIELD(Kids, "kids"))
FIELD_TABLE(StopClassMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(StopForDeviceId, "stopForDeviceId"))
FIELD_TABLE(ClassAwardsMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(ClassAwards, "classAwards"))
FIELD_TABLE(CurrentAwardMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(ChildID, "childId"),
            FIRESTORE_FIELD(AwardType, "awardType"), FIRESTORE_FIELD(BatchID, "batchId"),
            FIRESTORE_FIELD(Reveal, "reveal"))
FIELD_TABLE(CastingStatusMessage, FIRESTORE_FIELD(Common, "common"), FIRESTORE_FIELD(CasterId, "casterId"),
            FIRESTORE_FIELD(IsCasting, "isCasting"))

} // namespace Velmora::Common::Model
