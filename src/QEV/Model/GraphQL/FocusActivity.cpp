/*
 * Lists the fields of focus activities and of the submissions that complete and rate them, and
 * supplies the label for each activity type. The activity's table also covers FocusId, WeekIndex
 * and Type, which the focus screen sets.
 */
#include "QEV/Model/GraphQL/FocusActivity.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

// These entries carry no separate text. Labels for users come from GetTypeDisplayName, where
// Homework becomes At-home Practice.
ENUM_TABLE(ActivityType, ENUM_ENTRY(Class), ENUM_ENTRY(Homework))
ENUM_TABLE(ActivityState, ENUM_ENTRY(NotAvailable), ENUM_ENTRY(InProgress), ENUM_ENTRY(Completed))
FIELD_TABLE(FocusSubpillar, FIELD(DisplayName), FIELD(Pillar))
FIELD_TABLE(FocusActivity, FIELD(Id), FIELD(Title), FIELD(Subtitle), FIELD(Content), FIELD(ContentScheduleEntryId),
            FIELD(CoachTips), FIELD(Pillar), FIELD(Subpillar), FIELD(Survey), FIELD(RepsRequested),
            FIELD(RepsCompleted), FIELD(RatingSurvey), FIELD(FocusId), FIELD(WeekIndex), FIELD(Type))
FIELD_TABLE(ActivitySurveySubmission, FIELD(surveyId), FIELD(kidId), FIELD(focusActivityId), FIELD(monthlyFocusId),
            FIELD(contentScheduleEntryId), FIELD(surveyAnswers))
FIELD_TABLE(SubmittedActivity, FIELD(id))
FIELD_TABLE(ActivityCompletionSubmissionResponse, FIELD(submitHomeworkActivityCompletion),
            FIELD(submitInClassActivityCompletion))
FIELD_TABLE(ActivityRatingSurveySubmission, FIELD(surveyId), FIELD(kidId), FIELD(focusActivityId),
            FIELD(contentScheduleEntryId), FIELD(answer))
FIELD_TABLE(ActivityRatingSubmissionResponse, FIELD(submitActivityRatingAnswer), FIELD(finalizeActivityRating))

QString FocusActivity::GetTypeDisplayName(ActivityType type)
{
    // Without a default case, a compiler that warns about unhandled enumerators can point here
    // when a type is added.
    switch (type) {
    case ActivityType::Class:
        return "In-Class";
    case ActivityType::Homework:
        return "At-home Practice";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the result is then
    // a null QString.
    return {};
}

} // namespace Velmora::QEV::Model
