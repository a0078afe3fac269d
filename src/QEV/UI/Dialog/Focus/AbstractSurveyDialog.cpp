#include "QEV/UI/Dialog/Focus/AbstractSurveyDialog.h"

#include "Common/Manager/EventManager.h"
#include "QEV/Manager/DataManager.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Manager::EventManager;

QString AbstractSurveyDialog::DisplayValue(const Model::SurveyAnswerInput& answer)
{
    if (answer.answerText && !answer.answerText->isEmpty())
        return *answer.answerText;
    return answer.answerNumber ? QString::number(*answer.answerNumber) : answer.answerId.value_or("");
}

QString AbstractSurveyDialog::CurrentKidId()
{
    const auto kid = Manager::DataManager::SelectedKid();
    return kid ? kid->Id : QString();
}

void AbstractSurveyDialog::ShowSurvey(std::shared_ptr<Model::FocusActivity> activity, const Model::Survey& survey,
                                      const QString& kidId)
{
    m_activity = std::move(activity);
    m_kidId = kidId;
    m_surveyId = survey.Id;
    m_hasQuestions = !survey.Questions.empty();
    EventManager::Instance()->AddListener(this, &AbstractSurveyDialog::OnQuestionAnswered);
    m_surveyWidget->Init(survey);
    SetSubmitting(false);
}

Model::SurveyAnswerInput AbstractSurveyDialog::Answer() const
{
    Model::SurveyAnswerInput answer = m_surveyWidget->GetAnswers();
    answer.surveyId = m_surveyId;
    return answer;
}

void AbstractSurveyDialog::SetSubmitting(bool submitting)
{
    m_isSubmitting = submitting;
    m_canSubmit = !submitting && m_surveyWidget->IsComplete();
}

bool AbstractSurveyDialog::OnQuestionAnswered(const Event::SurveySelectedEvent&)
{
    SetSubmitting(isSubmitting());
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_AbstractSurveyDialog.cpp"
