/*
 * Plays a horn and confetti animation over a rating survey and sends the answer. Init prepares the
 * animation but leaves it paused until PlayPopIn, then shows the survey. SubmitSurveyButton starts
 * SubmitSurvey, which waits for the reply and either closes the dialog or opens it for another
 * try.
 */
#include "QEV/UI/Dialog/Focus/RateMyActivityDialog.h"

#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {

using namespace Util;

void RateMyActivityDialog::Init(const std::shared_ptr<Model::FocusActivity>& activity, const QString& kidId)
{
    // The activity itself must not be null, since only its survey is checked.
    if (!activity->RatingSurvey) {
        Log::Error("No survey to display");
        CloseDialog(true);
        return;
    }
    BuildPopIn();
    ShowSurvey(activity, *activity->RatingSurvey, kidId);
}

void RateMyActivityDialog::BuildPopIn()
{
    m_horn->setScale(0);
    m_confetti->setScale(m_confettiStartingScale);
    m_confetti->setOpacity(0);

    // The horn overshoots in one half of its time and settles in the other. With the default 0.6 a
    // step is 0.3, and both confetti tweens start at 0.27, just before the horn reaches 1.2.
    const double hornStep = m_hornScaleDuration / 2;
    // A sequence left from an earlier Init would go on moving the same items.
    m_popInSeq.Kill();
    m_popInSeq = Tweens::Sequence(this)
                     .Append(Tweens::Scale(m_horn, 1.2, hornStep).SetEase(QEasingCurve::OutCubic))
                     .Append(Tweens::Scale(m_horn, 1, hornStep).SetEase(QEasingCurve::OutElastic))
                     .Insert(0.9 * hornStep,
                             Tweens::Scale(m_confetti, 1.1, m_confettiTweenDuration).SetEase(QEasingCurve::OutElastic))
                     .Insert(0.9 * hornStep,
                             Tweens::Fade(m_confetti, 1, m_confettiTweenDuration).SetEase(QEasingCurve::OutCubic));
    m_popInSeq.Pause();
}

void RateMyActivityDialog::SubmitSurveyButton()
{
    if (canSubmit())
        SubmitSurvey();
}

Task<> RateMyActivityDialog::SubmitSurvey()
{
    SetSubmitting(true);
    m_submissionFailed = false;
    // Read once, before the wait, so that the answer logged afterwards is the one that was sent.
    const Model::SurveyAnswerInput answer = Answer();
    const Model::ActivityRatingSurveySubmission submission{answer.surveyId, m_kidId, m_activity->Id,
                                                           m_activity->ContentScheduleEntryId, answer};
    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::ActivityRatingSubmissionResponse>(
        GraphQlQueries::SubmitActivityRatingSurvey, ToValue(submission));
    // A reply is not enough: it must have succeeded and its submitActivityRatingAnswer must be
    // true too.
    if (reply && reply->Succeeded() && reply->Data->submitActivityRatingAnswer) {
        QevAnalyticUtils::LogActivityFeedback(m_activity.get(), DisplayValue(answer));
        // Forced, because an error dialog may be covering this one.
        CloseDialog(true);
        co_return;
    }
    if (reply && !reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(','));
    // Closing now would drop the rating unsent: it stays, for the parent to send again or to leave.
    m_submissionFailed = true;
    SetSubmitting(false);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_RateMyActivityDialog.cpp"
