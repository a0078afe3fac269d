/*
 * Lists the fields of a booking, its streak and the parent's feedback, and gives the wire texts of
 * the booking's status. The feedback input and its wrapper spell out lower-camel-case keys,
 * whereas the types read back are listed by member name.
 */
#include "QEV/Model/GraphQL/Attendance.h"

#include "Platform/Data/Record.h"
#include "QEV/Model/GraphQL/Kid.h"

namespace Velmora::QEV::Model {

// The quoted texts are the wire forms, so NoShow travels as NO_SHOW. They must match the gateway's
// spelling, whatever the enumerators are called.
ENUM_TABLE(AttendanceStatus, ENUM_ENTRY(Attended, "ATTENDED"), ENUM_ENTRY(Canceled, "CANCELED"),
           ENUM_ENTRY(NoShow, "NO_SHOW"), ENUM_ENTRY(Reserved, "RESERVED"))
FIELD_TABLE(GraphQL::ParentFeedback, FIELD(Id), FIELD(SubmittedAt), FIELD(OverallScore), FIELD(Message), FIELD(Tags))
FIELD_TABLE(Attendance, FIELD(Id), FIELD(Kid), FIELD(ClassSession), FIELD(Center), FIELD(BeginAt), FIELD(Status),
            FIELD(WoreJersey), FIELD(Streak), FIELD(ParentFeedback))
FIELD_TABLE(AttendanceStreak, FIELD(Current), FIELD(Highest), FIELD(Deadline))
FIELD_TABLE(ClassFeedbackInput, FIELD_AS(ParentEmail, "parentEmail"), FIELD_AS(KidId, "kidId"),
            FIELD_AS(KidName, "kidName"), FIELD_AS(ClassSessionId, "classSessionId"),
            FIELD_AS(OverallScore, "overallScore"), FIELD_AS(Message, "message"),
            FIELD_AS(FeedbackTags, "feedbackTags"))
FIELD_TABLE(ClassFeedbackRequest, FIELD_AS(FeedbackInput, "feedbackInput"))
FIELD_TABLE(ClassFeedbackResponse, FIELD(SubmitClassFeedback))

} // namespace Velmora::QEV::Model
