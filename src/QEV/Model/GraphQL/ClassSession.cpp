/*
 * Maps the check-in states to wire texts and lists the fields of class sessions and check-in
 * messages. Both converter functions go through the one enum table, so a state is spelled the same
 * in either direction.
 */
#include "QEV/Model/GraphQL/ClassSession.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

ENUM_TABLE(CheckInStatus, ENUM_ENTRY(CheckedIn, "CHECKED_IN", "Checked In"),
           ENUM_ENTRY(CanCheckIn, "CAN_CHECK_IN", "Can Check In"),
           ENUM_ENTRY(CannotCheckIn, "CANNOT_CHECK_IN", "Cannot Check In"))
FIELD_TABLE(ClassSession, FIELD(Id), FIELD(Name), FIELD(BeginDateTime), FIELD(CheckInAvailable))
FIELD_TABLE(ClassSessionResponse, FIELD(FutureClassInformation))
FIELD_TABLE(Location, FIELD(Latitude), FIELD(Longitude))
FIELD_TABLE(ParentCheckInRequest, FIELD(kidId), FIELD(classSessionId), FIELD(centerId), FIELD(location))
FIELD_TABLE(ParentCheckInResponse, FIELD(ParentCheckIn))

std::optional<QString> CheckInStatusConverter::CheckInStatusToFirebaseString(CheckInStatus status)
{
    return ToWire(status);
}

CheckInStatus CheckInStatusConverter::FirebaseStringToCheckInStatus(const QString& text)
{
    // CAN_CHECK_IN gives CanCheckIn; text that the table lacks gives CannotCheckIn, the state that
    // offers nothing.
    return FromWire<CheckInStatus>(text).value_or(CheckInStatus::CannotCheckIn);
}

} // namespace Velmora::QEV::Model
