/*
 * Builds a report as nested items: a card for each activity report, and in it a row for each
 * answer. The containers are emptied before they are filled, so new reports replace the earlier
 * items instead of adding to them.
 */
#include "QEV/UI/Widget/FocusReport/ClassReportWidget.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

using Common::Util::TransformExtensions::DestroyAllChildren;

void SurveyReportAnswerWidget::Init(const Model::UserAnswer& answer, QColor tint, const QString& label)
{
    m_indexLabel = label;
    m_answerText = answer.GetAnswerAsString();
    // An alpha of 111 out of 255 makes the tint about 44 percent opaque.
    tint.setAlpha(111);
    m_color = tint;
}

void ClassReportActivitySurveyCard::Init(const Model::ClassSurveyReport& report, const Util::PillarColorSet& colors)
{
    m_summaryText = report.ActivitySummaryText;
    DestroyAllChildren(m_answerContainer);
    for (const Model::UserAnswer& answer : report.UserAnswers) {
        Instantiate<SurveyReportAnswerWidget>(m_answerPrefab, m_answerContainer)
            ->Init(answer, colors.Secondary, Format("Week {0}:", answer.WeekIndex));
    }
    // This is also true of an empty list, so a report without any answers sets the flag too.
    // Answers of type None still get their row above.
    m_noAnswers = std::ranges::all_of(report.UserAnswers,
                                      [](const auto& answer) { return answer.AnswerType == Model::AnswerType::None; });
}

void ClassReportWidget::Init(const QString& temporalText, const std::vector<Model::ClassSurveyReport>& reports,
                             const Util::PillarColorSet& colors)
{
    if (reports.empty())
        return;
    m_temporalDescription = temporalText;
    DestroyAllChildren(m_surveyCardContainer);
    for (const Model::ClassSurveyReport& report : reports)
        Instantiate<ClassReportActivitySurveyCard>(m_surveyCardPrefab, m_surveyCardContainer)->Init(report, colors);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ClassReportWidget.cpp"
