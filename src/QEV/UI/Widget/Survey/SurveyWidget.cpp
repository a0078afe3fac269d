/*
 * Builds a survey as one widget per question and reads the answer back from them. Each question
 * gets the input template for its type and keeps a pointer to the input only if there is something
 * to read from it. A question without that pointer counts as answered, so signatures and questions
 * of type None do not hold up completion.
 */
#include "QEV/UI/Widget/Survey/SurveyWidget.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

using Model::QuestionType;

QQmlComponent* SurveyWidgetStyleOptions::InputFor(QuestionType type) const
{
    switch (type) {
    case QuestionType::MultipleChoice:
        return m_multipleChoice;
    case QuestionType::Rate:
        return m_rate;
    case QuestionType::Numerical:
        return m_numerical;
    case QuestionType::Signature:
        return m_signature;
    case QuestionType::None:
        break;
    }
    return nullptr;
}

void SurveyQuestionWidget::Init(const Model::SurveyQuestion& question, QQmlComponent* inputPrefab,
                                const std::optional<QString>& previousAnswer, bool locked)
{
    m_question = question;
    m_questionText = question.Text;
    const QuestionType type = question.QuestionType();
    m_isRating = type == QuestionType::Rate;
    const auto component = question.AnswerComponent().value_or(Model::AnswerComponent());

    // Has to be ruled out first, because InputFor gives no template for this type.
    if (type == QuestionType::None) {
        Log::Warning("Unhandled question type given: None");
    } else if (type == QuestionType::Signature) {
        // Not kept in m_answerInputWidget, so the question counts as answered and its answer
        // carries just the question id.
        Instantiate<MultipleChoiceAnswerInputWidget>(inputPrefab, m_answersContainer)->Init();
    } else if (type == QuestionType::Numerical) {
        auto* input = Instantiate<NumericInputWidget>(inputPrefab, m_answersContainer);
        input->Init(component);
        m_answerInputWidget = input;
    } else {
        auto* input = Instantiate<MultipleChoiceAnswerInputWidget>(inputPrefab, m_answersContainer);
        input->Init(component, previousAnswer, locked);
        m_answerInputWidget = input;
    }
}

Model::SurveyAnswerInput SurveyQuestionWidget::GetSelectedValue() const
{
    Model::SurveyAnswerInput answer;
    answer.questionId = m_question.Id.isNull() ? QString("") : m_question.Id;
    if (!m_answerInputWidget)
        return answer;

    const auto values = m_answerInputWidget->GetSelectedValue();
    // Without a value, the answer still goes back with its question id.
    if (values.empty()) {
        Log::Error("Answer widget did not return a selected value");
    } else if (m_question.QuestionType() == QuestionType::Numerical) {
        answer.answerNumber = values.front().Text.toInt();
    } else {
        answer.answerId = values.front().Id;
        answer.answerText = values.front().Text;
    }
    return answer;
}

void SurveyWidget::Init(const Model::Survey& survey, const QStringList& previousAnswers, bool locked)
{
    // Init can run again for another survey. The list is cleared along with the items, or it would
    // point to destroyed widgets and the index below would start too high.
    Common::Util::TransformExtensions::DestroyAllChildren(m_questionsContainer);
    m_questionWidgets.clear();
    for (const Model::SurveyQuestion& question : survey.Questions) {
        const qsizetype index = m_questionWidgets.size();
        // With two earlier answers and three questions, the third question gets none.
        const auto previous = index < previousAnswers.size() ? std::optional(previousAnswers[index]) : std::nullopt;
        auto* widget = Instantiate<SurveyQuestionWidget>(m_questionPrefab, m_questionsContainer);
        widget->Init(question, m_styleOptions->InputFor(question.QuestionType()), previous, locked);
        m_questionWidgets.append(widget);
    }
}

bool SurveyWidget::IsComplete() const
{
    // all_of is true of an empty list, so a survey without questions has to be ruled out
    // separately.
    return !m_questionWidgets.isEmpty() && std::ranges::all_of(m_questionWidgets, &SurveyQuestionWidget::IsAnswered);
}

Model::SurveyAnswerInput SurveyWidget::GetAnswers() const
{
    return m_questionWidgets.isEmpty() ? Model::SurveyAnswerInput() : m_questionWidgets.last()->GetSelectedValue();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SurveyWidget.cpp"
