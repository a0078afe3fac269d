#include "QEV/UI/Dialog/Focus/ActivitySurveyDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Focus/RateMyActivityDialog.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Common::Manager;
using namespace Util;

namespace {

constexpr double FadeSeconds = 0.5;

bool HasId(const std::optional<Model::SubmittedActivity>& completion)
{
    return completion && !completion->id.trimmed().isEmpty();
}

} // namespace

void ActivitySurveyDialog::Init(const std::shared_ptr<Model::FocusActivity>& activity)
{
    m_dialogTitle = activity->Type == Model::ActivityType::Class ? "How did they do?" : "Practice complete?";
    m_activityTitle = activity->Title;
    m_activitySubtitle = activity->Subtitle;
    ShowSurvey(activity, activity->Survey.value_or(Model::Survey()), CurrentKidId());
    SetSubmissionState(SurveySubmissionStatus::NotSubmitted);
}

void ActivitySurveyDialog::SubmitSurveyButton()
{
    if (canSubmit() && !Manager::DataManager::Instance()->FocusPreviewToolOn)
        SubmitAndMoveOn();
}

Task<> ActivitySurveyDialog::SubmitAndMoveOn()
{
    SetSubmitting(true);
    const std::function<Task<>()> submit = [this] { return SubmitSurvey(); };
    co_await TweenUtils::FadeReplaceAsync(m_contentCanvas, FadeSeconds, TweenUtils::TweenParams(), submit);
    if (!submissionComplete()) {
        SetSubmitting(false);
        co_return;
    }
    if (m_activity->RatingSurvey) {
        QevAnalyticUtils::LogDialogEvent("rate_my_activity_dialog", "activity_survey_dialog");
        if (auto* rating = DialogManager::QueueDialog<RateMyActivityDialog>())
            rating->Init(m_activity, m_kidId);
    }
    CloseDialog(true);
}

Task<> ActivitySurveyDialog::SubmitSurvey()
{
    SetSubmissionState(SurveySubmissionStatus::Loading);
    const Model::SurveyAnswerInput answer = Answer();
    Model::ActivitySurveySubmission submission;
    submission.kidId = m_kidId;
    submission.focusActivityId = m_activity->Id;
    submission.monthlyFocusId = m_activity->FocusId.isNull() ? QString("") : m_activity->FocusId;
    submission.contentScheduleEntryId = m_activity->ContentScheduleEntryId;
    submission.surveyAnswers = {answer};
    const QString mutation = m_activity->Type == Model::ActivityType::Class ? GraphQlQueries::SubmitInClassActivity
                                                                            : GraphQlQueries::SubmitHomeworkActivity;

    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::ActivityCompletionSubmissionResponse>(
        mutation, ToValue(submission));
    if (reply && !reply->Errors.isEmpty())
        Log::Warning(reply->Errors.join(','));
    if (!reply || !reply->Succeeded()
        || !(HasId(reply->Data->submitHomeworkActivityCompletion)
             || HasId(reply->Data->submitInClassActivityCompletion))) {
        SetSubmissionState(SurveySubmissionStatus::Failed);
        co_return;
    }
    ++m_activity->RepsCompleted;
    EventManager::Publish(Event::ActivityUpdatedEvent(m_activity));
    SetSubmissionState(SurveySubmissionStatus::Completed);
    QevAnalyticUtils::LogFocusActivityCompleted(m_activity.get(), DisplayValue(answer));
}

void ActivitySurveyDialog::SetSubmissionState(SurveySubmissionStatus status)
{
    m_loader->SetLoading(status == SurveySubmissionStatus::Loading);
    m_surveyShown = status == SurveySubmissionStatus::NotSubmitted;
    m_submissionComplete = status == SurveySubmissionStatus::Completed;
    m_submissionFailed = status == SurveySubmissionStatus::Failed;
}

void ActivitySurveyDialog::EditAnswers()
{
    if (Tweens::IsTweening(m_contentCanvas))
        return;
    TweenUtils::FadeReplace(m_contentCanvas, FadeSeconds, {},
                            [this] { SetSubmissionState(SurveySubmissionStatus::NotSubmitted); });
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_ActivitySurveyDialog.cpp"
