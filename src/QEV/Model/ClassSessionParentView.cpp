/*
 * Links the plain members of a class session record to their Firestore keys, so a member can be
 * renamed without touching stored data as long as its key text stays.
 */
#include "QEV/Model/ClassSessionParentView.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(ClassSessionParentView, FIRESTORE_FIELD(Id, "id"), FIRESTORE_FIELD(Name, "name"),
            FIRESTORE_FIELD(BeginDateTime, "beginDateTime"), FIRESTORE_FIELD(DurationMins, "durationMins"),
            FIRESTORE_FIELD(Reviewed, "reviewed"), FIRESTORE_FIELD(ReviewedBy, "reviewedBy"),
            FIRESTORE_FIELD(CenterId, "centerId"), FIRESTORE_FIELD(DaxkoClassSeriesId, "daxkoClassSeriesId"))

} // namespace Velmora::QEV::Model
