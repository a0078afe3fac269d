/*
 * Ties each member of the feedback to its lower camel case key in the map.
 */
#include "QEV/Model/ParentFeedback.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(ParentFeedback, FIRESTORE_FIELD(OverallScore, "overallScore"),
            FIRESTORE_FIELD(FeedbackMessage, "feedbackMessage"), FIRESTORE_FIELD(Tags, "tags"))

} // namespace Velmora::QEV::Model
