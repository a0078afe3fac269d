/*
 * Ties the class session, attendance and coach records to their Firestore keys and converts the
 * gateway's coach roles to the stored spelling. Members without an entry in a table, such as the
 * Kid of an attendance or the photos of a session, have to be set by other code.
 */
#include "Common/Model/CoachClass.h"

#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

// In the tables below, DocId is entered with plain FIELD and so is given no Firestore key, unlike
// its neighbours.
FIELD_TABLE(Daxko, FIRESTORE_FIELD(ProgramId, "programId"), FIRESTORE_FIELD(ProgramName, "programName"))
FIELD_TABLE(CoachInfo, FIRESTORE_FIELD(CoachId, "coachId"), FIRESTORE_FIELD(CoachRole, "coachRole"),
            FIRESTORE_FIELD(DisplayName, "displayName"))
FIELD_TABLE(LimitedKid, FIRESTORE_FIELD(Name, "name"))
FIELD_TABLE(CheckInError, FIRESTORE_FIELD(TimeStamp, "timestamp"), FIRESTORE_FIELD(Message, "message"))
FIELD_TABLE(Attendance, FIRESTORE_FIELD(ClassSessionId, "classSessionId"), FIRESTORE_FIELD(KidId, "kidId"),
            FIRESTORE_FIELD(CenterId, "centerId"), FIRESTORE_FIELD(Status, "status"), FIELD(DocId),
            FIRESTORE_FIELD(CheckInPending, "checkInPending"), FIRESTORE_FIELD(CheckInError, "checkInError"))
FIELD_TABLE(ClassSession, FIRESTORE_FIELD(Name, "name"), FIRESTORE_FIELD(BeginDateTime, "beginDateTime"),
            FIRESTORE_FIELD(DurationMins, "durationMins"), FIRESTORE_FIELD(Reviewed, "reviewed"),
            FIRESTORE_FIELD(ClassReviewStatus, "classReviewStatus"), FIRESTORE_FIELD(ReviewedBy, "reviewedBy"),
            FIRESTORE_FIELD(CenterId, "centerId"), FIRESTORE_FIELD(DaxkoClassSeriesId, "daxkoClassSeriesId"),
            FIELD(DocId), FIRESTORE_FIELD(AssignedCoaches, "assignedCoaches"),
            FIRESTORE_FIELD(PotentialKidsWithMissingData, "potentialKidsWithMissingData"),
            FIRESTORE_FIELD(Daxko, "daxko"))

QString CoachRole::FromGraphQLValue(const QString& value)
{
    // The match is exact: "PRIMARY" becomes "primary" and equals CoachRole::Primary, while
    // "Primary" is returned unchanged.
    return value == "PRIMARY" || value == "ROVER" ? value.toLower() : value;
}

} // namespace Velmora::Common::Model
