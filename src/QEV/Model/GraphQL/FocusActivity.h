#pragma once

#include "QEV/Model/GraphQL/Program.h"
#include "QEV/Model/GraphQL/Survey.h"

/// An activity of the monthly focus, and the mutations that complete and rate it.
namespace Velmora::QEV::Model {

enum class ActivityType { Class, Homework };
EnumTable Describe(ActivityType);

enum class ActivityState { NotAvailable, InProgress, Completed };
EnumTable Describe(ActivityState);

struct FocusSubpillar {
    static FieldTable Fields();

    QString DisplayName;
    std::optional<FocusPillar> Pillar;
};

struct FocusActivity {
    static FieldTable Fields();
    static QString GetTypeDisplayName(ActivityType type);

    QString GetTypeDisplayName() const { return GetTypeDisplayName(Type); }

    QString Id;
    QString Title;
    QString Subtitle;
    QString Content;
    QString ContentScheduleEntryId;
    std::optional<QString> CoachTips;
    std::optional<FocusPillar> Pillar;
    std::optional<FocusSubpillar> Subpillar;
    /// The completion survey.
    std::optional<Model::Survey> Survey;
    std::optional<int> RepsRequested;
    int RepsCompleted = 0;
    std::optional<Model::Survey> RatingSurvey;

    // The gateway does not send these; the focus screen fills them in.
    QString FocusId;
    int WeekIndex = 0;
    ActivityType Type = ActivityType::Class;
};

struct ActivitySurveySubmission {
    static FieldTable Fields();

    std::optional<QString> surveyId;
    QString kidId;
    QString focusActivityId;
    QString monthlyFocusId;
    QString contentScheduleEntryId;
    std::vector<SurveyAnswerInput> surveyAnswers;
};

struct SubmittedActivity {
    static FieldTable Fields();

    QString id;
};

/// Only the member of the mutation that was sent is present.
struct ActivityCompletionSubmissionResponse {
    static FieldTable Fields();

    std::optional<SubmittedActivity> submitHomeworkActivityCompletion;
    std::optional<SubmittedActivity> submitInClassActivityCompletion;
};

struct ActivityRatingSurveySubmission {
    static FieldTable Fields();

    QString surveyId;
    QString kidId;
    QString focusActivityId;
    QString contentScheduleEntryId;
    SurveyAnswerInput answer;
};

struct ActivityRatingSubmissionResponse {
    static FieldTable Fields();

    bool submitActivityRatingAnswer = false;
    bool finalizeActivityRating = false;
};

} // namespace Velmora::QEV::Model
