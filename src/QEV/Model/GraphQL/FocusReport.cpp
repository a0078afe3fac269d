/*
 * Lists the fields of the focus reports and turns a class survey answer into text, with AnswerType
 * deciding which value member is read.
 */
#include "QEV/Model/GraphQL/FocusReport.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

ENUM_TABLE(AnswerType, ENUM_ENTRY(Numeric), ENUM_ENTRY(String), ENUM_ENTRY(None))
FIELD_TABLE(UserAnswer, FIELD(WeekIndex), FIELD(AnswerType), FIELD(StringValues), FIELD(NumericValue))
FIELD_TABLE(ClassSurveyReport, FIELD(ActivitySummaryText), FIELD(UserAnswers))
FIELD_TABLE(HomeworkReport, FIELD(WeekIndex), FIELD(RepsCompleted), FIELD(RepsRequested))
FIELD_TABLE(FocusReport, FIELD(Id), FIELD(Title), FIELD(TemporalDescription), FIELD(Description), FIELD(Pillar),
            FIELD(HomeworkRanking), FIELD(HomeworkReports), FIELD(ClassReports))
FIELD_TABLE(FocusReportResponse, FIELD(CurrentReport), FIELD(PreviousReport))

QString UserAnswer::GetAnswerAsString() const
{
    // Numeric with 7 gives "7", and String with A and B gives "A, B". A String answer without
    // values gives empty text, not "Not Completed".
    switch (AnswerType) {
    case Model::AnswerType::Numeric:
        return QString::number(NumericValue);
    case Model::AnswerType::String:
        return StringValues.join(", ");
    default:
        return "Not Completed";
    }
}

} // namespace Velmora::QEV::Model
