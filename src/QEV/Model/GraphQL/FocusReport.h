/*
 * Holds a kid's report for the current and the previous focus, either of which may be absent. Home
 * results are repetition counts and class results are survey answers, both marked with a week
 * index.
 */
#pragma once

#include "QEV/Model/GraphQL/Program.h"

#include <QStringList>

/// How a kid did in a month's focus, at home and in class.
namespace Velmora::QEV::Model {

enum class AnswerType { Numeric, String, None };
EnumTable Describe(AnswerType);

struct UserAnswer {
    static FieldTable Fields();

    QString GetAnswerAsString() const;

    int WeekIndex = 0;
    // Says which of StringValues and NumericValue counts; with None, neither does. A default-made
    // answer is Numeric and so reads as "0", not as "Not Completed".
    Model::AnswerType AnswerType = Model::AnswerType::Numeric;
    QStringList StringValues;
    int NumericValue = 0;
};

struct ClassSurveyReport {
    static FieldTable Fields();

    QString ActivitySummaryText;
    std::vector<UserAnswer> UserAnswers;
};

struct HomeworkReport {
    static FieldTable Fields();

    // Turns a missing count into 0, so read RepsCompleted itself where unreported must differ from
    // none done.
    int RepsCompletedNonNullable() const { return RepsCompleted.value_or(0); }

    int WeekIndex = 0;
    std::optional<int> RepsCompleted;
    int RepsRequested = 0;
};

struct FocusReport {
    static FieldTable Fields();

    QString Id;
    QString Title;
    QString TemporalDescription;
    QString Description;
    std::optional<FocusPillar> Pillar;
    int HomeworkRanking = 0;
    std::vector<HomeworkReport> HomeworkReports;
    std::vector<ClassSurveyReport> ClassReports;
};

struct FocusReportResponse {
    static FieldTable Fields();

    std::optional<FocusReport> CurrentReport;
    std::optional<FocusReport> PreviousReport;
};

} // namespace Velmora::QEV::Model
