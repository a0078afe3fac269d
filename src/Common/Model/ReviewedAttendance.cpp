/*
 * Ties the members of a review and of its advancement to the names under which Firestore stores
 * them.
 */
#include "Common/Model/ReviewedAttendance.h"

#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

// The quoted names are the stored ones. A member can be renamed without touching them, but a
// changed quoted name no longer matches the documents already written. A new member needs an entry
// here to be part of the record.
FIELD_TABLE(ReviewedAttendanceAdvancement, FIRESTORE_FIELD(Rank, "rank"), FIRESTORE_FIELD(Level, "level"),
            FIRESTORE_FIELD(AdvanceType, "advanceType"))
FIELD_TABLE(ReviewedAttendance, FIRESTORE_FIELD(PersonId, "personId"), FIRESTORE_FIELD(AttendanceId, "attendanceId"),
            FIRESTORE_FIELD(WoreJersey, "woreJersey"), FIRESTORE_FIELD(AwardedMental, "awardedMental"),
            FIRESTORE_FIELD(AwardedCharacter, "awardedCharacter"), FIRESTORE_FIELD(AwardedPhysical, "awardedPhysical"),
            FIRESTORE_FIELD(CoachAwards, "coachAwards"), FIRESTORE_FIELD(Milestones, "milestones"),
            FIRESTORE_FIELD(ParentAwards, "parentAwards"), FIRESTORE_FIELD(Confirmed, "confirmed"),
            FIRESTORE_FIELD(GrantedAdvancement, "grantedAdvancement"), FIRESTORE_FIELD(Advancement, "advancement"),
            FIRESTORE_FIELD(QueuedForCloseOut, "queuedForCloseOut"))

} // namespace Velmora::Common::Model
