/*
 * Builds the text of the gateway operations, some as plain literals and the others by splicing
 * shared pieces into numbered places with QString::arg. These are ordinary objects set up at
 * program start in the order written, so a piece must stand above each text that uses it, and
 * initialisers of globals in other source files cannot count on them. Changing a piece changes
 * each operation that contains it, and with it the shape of the replies that the models have to
 * read. All gathers the finished texts by name.
 */
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::Util::GraphQlQueries {

// Pieces that recur. They are spliced in as text, since the operations use no named fragments.
namespace {

const QString Center = "{ id displayName vendorExtension }";

const QString Pillar = "{ type displayName }";

// The two value types are told apart by field name, booleanValue or stringValue. The id is asked
// for inside each fragment, so a value of a third type would come back as an empty object.
const QString Setting = R"({
    id internalId title description
    defaultValue { ... on BooleanValueComponent { id booleanValue } ... on StringValueComponent { id stringValue } }
})";

// Here __typename says which kind of component came back. One that matches none of the three
// fragments would arrive with its __typename and nothing else.
const QString Survey = R"({
    id title
    questions {
        id text style { displayAsRating }
        component {
            __typename
            ... on MultipleChoiceComponent { id choices { id text } maxSelectionCount }
            ... on NumericalComponent { id minimum maximum }
            ... on SignatureComponent { id }
        }
    }
})";

// Has no braces of its own, unlike the pieces above, so that a user can add fields next to it.
// Both arguments go in with one call: %1 is filled twice with the pillar fields and %2 twice with
// the survey, and a percent sign inside an inserted text would not be taken for a place.
const QString ActivityFields = QString(R"(
    id title subtitle content contentScheduleEntryId
    pillar %1 subpillar { displayName pillar %1 }
    coachTips survey %2 ratingSurvey %2)")
                                   .arg(Pillar, Survey);

// Activities at home carry repsRequested besides repsCompleted, those in class only the latter.
// ActivityFields is already expanded when it goes in at %2, so its own numbers cannot clash with
// the ones here.
const QString Focus = QString(R"({
    id title description pillar %1 temporalDescription
    programs { displayName namePattern }
    weeklyContent {
        weekIndex
        classActivities { %2 repsCompleted }
        homeActivities { %2 repsRequested repsCompleted }
    }
    activeWeekIndex
})")
                          .arg(Pillar, ActivityFields);

// Goes together with CompletionArguments: GraphQL rejects an operation that uses an undeclared
// variable or declares one it does not use, so a name added to one must be added to the other. The
// answers are a required list, which may be empty but may not hold null.
const QString CompletionVariables = "$contentScheduleEntryId: ID!, $monthlyFocusId: ID!, $focusActivityId: ID!, "
                                    "$surveyAnswers: [SurveyAnswerInput!]!, $kidId: ID!";

const QString CompletionArguments = "contentScheduleEntryId: $contentScheduleEntryId, monthlyFocusId: $monthlyFocusId, "
                                    "focusActivityId: $focusActivityId, surveyAnswers: $surveyAnswers, kidId: $kidId";

const QString AnswerVariables
    = "$surveyId: ID!, $answer: SurveyAnswerInput!, $kidId: ID!, $contentScheduleEntryId: ID!, $focusActivityId: ID!";

// Covers three of the five names in AnswerVariables. The operations write `answer` and `surveyId`
// themselves, since each of their two fields takes just one of these.
const QString ActivityArguments
    = "kidId: $kidId, contentScheduleEntryId: $contentScheduleEntryId, focusActivityId: $focusActivityId";

} // namespace

// Asks for the settings in the same shape that SubmitAccountSettings returns, as both splice in
// the same piece.
const QString GetAccountById = QString(R"(query account($id: String) {
    account(id: $id) { id access center %1 settings %2 }
})")
                                   .arg(Center, Setting);

// The pagination applies to each kid's attendances, not to the list of kids. A trophy carries only
// the id of its definition here, while the name and picture are part of GetAllTrophyDefinitions.
const QString GetKidsForAccount = QString(R"(query account($id: String, $pagination: PaginationInput) {
    account(id: $id) {
        id
        kids {
            id
            center %1
            firstName lastName birthDate startDate avatarUrl numCoachAwards numParentAwards numMilestoneAwards
            progression { rank level progress }
            lastClassPhoto { fileGuid kidTags { tags } defaultUrlKey urls { uri photoType } liked }
            lastAssessmentResult { id completionTime }
            attendanceStreak { current highest deadline }
            trophies { id definition { id } unlockedAt unlocked }
            attendances(pagination: $pagination) {
                id beginAt
                classSession { id name beginDateTime }
                status woreJersey
                parentFeedback { id submittedAt overallScore message tags }
            }
            permissions
            jerseySize { id displayName updatedAt }
        }
    }
})")
                                      .arg(Center);

// The kid's id is used twice, once to find the classes and once to ask of each whether check-in is
// open for that kid.
const QString GetFutureClassInformation = R"(query futureClassInformation($kidId: String!) {
    futureClassInformation(kidId: $kidId) { id name beginDateTime checkInAvailable(kidId: $kidId) }
})";

// The timestamp is nullable, so it may be left out. The kid is looked up beneath the account, so
// the reply is nested one level deeper than that of GetFocusByProgram, though both give the focus
// in the same shape.
const QString GetFocusForKid
    = QString(R"(query getFocusForKid($accountId: String, $kidId: String!, $timestamp: DateTimeUtc) {
    account(id: $accountId) { kid(id: $kidId) { id monthlyFoci(timestamp: $timestamp) %1 } }
})")
          .arg(Focus);

const QString GetFocusByProgram
    = QString(R"(query getFocusByProgram ($programNamePattern: String!, $date: DateTimeUtc) {
    monthlyFocusByProgram (programNamePattern: $programNamePattern, date: $date) %1
})")
          .arg(Focus);

// Leaves out the weekly content and programs that Focus asks for and adds focusDate, so an entry
// cannot stand in for a full focus. Both variables are required.
const QString GetRoadMapEntries = QString(R"(query GetRoadMapEntries($programId: String!, $queryDate: DateTimeUtc!) {
    roadMapEntries(programId: $programId, queryDate: $queryDate) {
        id title description pillar %1 temporalDescription focusDate
    }
})")
                                      .arg(Pillar);

const QString GetAllTrophyDefinitions = R"(query getTrophyDefinitions {
    trophyDefinitions {
        id groupId tags
        appearance { displayName detailText imageUrl backgroundColor }
        unlockCriteria { criteria { metric { id } constantValue } connective }
    }
})";

const QString GetPrograms = "query programs { programs { namePattern displayName } }";

const QString GetJerseySizes = "query jerseySizes { jerseySizes { id displayName } }";

const QString GetCentersMap = "query getCentersMap { centers { id displayName } }";

const QString GetAccountSettings = GetCentersMap;

// There is no selection set, so the answer is a plain value and not an object. The ids are
// declared as String here and as ID in other mutations: a variable's type has to fit the schema's
// argument, so the two are not interchangeable.
const QString ParentCheckIn = R"(mutation parentCheckIn($kidId: String!, $classSessionId: String!, $centerId: String!) {
    parentCheckIn(kidId: $kidId, classSessionId: $classSessionId, centerId: $centerId)
})";

const QString SubmitClassFeedback = R"(mutation submitClassFeedback($feedbackInput: ClassFeedbackInput!) {
    submitClassFeedback(feedbackInput: $feedbackInput)
})";

// Differs from SubmitInClassActivity only in the operation name and the field called. Variables
// and arguments are shared, so one set of variables fits either.
const QString SubmitHomeworkActivity = QString(R"(mutation submitHomeworkActivity(%1) {
    submitHomeworkActivityCompletion(%2) { id }
})")
                                           .arg(CompletionVariables, CompletionArguments);

const QString SubmitInClassActivity = QString(R"(mutation submitInClassActivity(%1) {
    submitInClassActivityCompletion(%2) { id }
})")
                                          .arg(CompletionVariables, CompletionArguments);

// GraphQL runs the top-level fields of a mutation one after another, in the order written, so the
// answer is submitted before the rating is finalised. Swapping the two lines would finalise first.
const QString SubmitActivityRatingSurvey = QString(R"(mutation submitSurveyWithOneQuestion(%1) {
    submitActivityRatingAnswer(answer: $answer, %2)
    finalizeActivityRating(surveyId: $surveyId, %2)
})")
                                               .arg(AnswerVariables, ActivityArguments);

// Takes the same variables as the rating mutation above and keeps the same order of answer and
// finalise, but works on the activity's completion and gets an id back from each step.
const QString SubmitSurveyWithOneQuestion = QString(R"(mutation submitSurveyWithOneQuestion(%1) {
    submitActivityCompletionAnswer(answer: $answer, %2) { id }
    finalizeActivityCompletion(surveyId: $surveyId, %2) { id }
})")
                                                .arg(AnswerVariables, ActivityArguments);

// Returns the settings after the change, so the caller can take them from the reply without a
// second query.
const QString SubmitAccountSettings = QString(R"(mutation updateAccountSettings($input: AccountSettingInput!) {
    updateAccountSettings(input: $input) { id settings %1 }
})")
                                          .arg(Setting);

const QString UpdateJerseySize = R"(mutation updateJerseySize($kidId: ID!, $jerseySizeId: ID!) {
    updateJerseySize(kidId: $kidId, jerseySizeId: $jerseySizeId)
})";

// Builds a new map on each call. The list is kept by hand, so an operation added above is missing
// from it until it gets an entry here.
OrderedMap<QString> All()
{
    return {
        {"GetAccountById", GetAccountById},
        {"GetKidsForAccount", GetKidsForAccount},
        {"GetFutureClassInformation", GetFutureClassInformation},
        {"GetFocusForKid", GetFocusForKid},
        {"GetFocusByProgram", GetFocusByProgram},
        {"GetRoadMapEntries", GetRoadMapEntries},
        {"GetAllTrophyDefinitions", GetAllTrophyDefinitions},
        {"GetPrograms", GetPrograms},
        {"GetJerseySizes", GetJerseySizes},
        {"GetCentersMap", GetCentersMap},
        {"GetAccountSettings", GetAccountSettings},
        {"ParentCheckIn", ParentCheckIn},
        {"SubmitClassFeedback", SubmitClassFeedback},
        {"SubmitHomeworkActivity", SubmitHomeworkActivity},
        {"SubmitInClassActivity", SubmitInClassActivity},
        {"SubmitActivityRatingSurvey", SubmitActivityRatingSurvey},
        {"SubmitSurveyWithOneQuestion", SubmitSurveyWithOneQuestion},
        {"SubmitAccountSettings", SubmitAccountSettings},
        {"UpdateJerseySize", UpdateJerseySize},
    };
}

} // namespace Velmora::QEV::Util::GraphQlQueries
