/*
 * Leads a parent from an intro through the questions for the selected kid and submits the answers.
 * The assessment starts loading on activation, and the begin button waits for that same task. Each
 * answer either fades to the next question or, on the last one, sends them all. m_index is the
 * shared position: it picks the question, cuts the answer list and sets the progress. An accepted
 * submission is stored on the kid before the results screen opens.
 */
#include "QEV/UI/Screen/Assessment/AssessmentScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/AppPermissionUtils.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Common::Model;
using namespace Util;
using Common::Manager::AppStateManager;
using Common::UI::Dialog::ErrorDialog;
using Manager::NetworkManager;

namespace {

using Submission = Common::Manager::CloudResult<std::optional<Manager::SubmitAssessmentResponse>>;

/// Gives a response only when the answers were accepted. It belongs to no screen, so that the kid gets the result even
/// when the parent has moved on.
Task<Submission> SubmitFor(std::shared_ptr<Model::Kid> kid, std::shared_ptr<Assessment> assessment,
                           std::vector<AssessmentAnswer> answers)
{
    // The parameters are taken by value, so the coroutine keeps its own hold on the kid and the
    // assessment. An exception leaves this reply empty, and it then counts as a refusal like one
    // from the backend.
    Submission reply;
    try {
        reply = co_await NetworkManager::Instance()->SubmitAssessment(assessment->Id, assessment->VersionName,
                                                                      assessment->VersionName, kid, answers);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    // An accepted reply needs no error, an id and a timestamp. Otherwise the value is dropped and
    // the kid's last result stays untouched, so callers need to test only the value.
    if (reply.error || !reply.value || reply.value->AssessmentId.isEmpty() || !reply.value->Timestamp)
        reply.value.reset();
    else
        kid->LastAssessmentResult = Model::AssessmentResult{
            reply.value->AssessmentId, QDateTime::fromSecsSinceEpoch(qint32(*reply.value->Timestamp), Qt::UTC)};
    co_return reply;
}

} // namespace

// A null kid gives false, and so does an id of nothing but spaces, which trimming makes empty.
bool HasAssessmentResult(const std::shared_ptr<Model::Kid>& kid)
{
    return kid && kid->LastAssessmentResult && !kid->LastAssessmentResult->Id.trimmed().isEmpty();
}

void AssessmentScreen::Activate(Common::App::AbstractAppState*)
{
    m_loader->ForceLoading(false);
    // Loading begins behind the intro, and the task is kept so that Button_Begin can await it.
    m_loadAssessmentTask = LoadAssessment();
    ListenForKidSelection();
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    SetLayout(Layout::Intro);
}

// The answers and the age-based questions belong to the kid chosen before, so the questionnaire is
// left.
bool AssessmentScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    AppStateManager::SwitchToState<AppState::HomeScreenState>();
    return Common::Manager::EventManager::ContinueProcessing;
}

// The permission is read again at each change of layout. Only the Assessment layout hands BtnBack
// to the header, so that back steps through the questions; the intro passes no handler, and
// Loading leaves the header as it was.
void AssessmentScreen::SetLayout(Layout layout)
{
    m_canBegin = AppPermissionUtils::UserHasPermissionForActive(AppPermission::SubmitAssessment);
    m_beginText = m_canBegin ? m_buttonEnabledText : m_buttonDisabledText;
    m_loader->SetLoading(layout == Layout::Loading);
    m_introShown = layout == Layout::Intro;
    m_assessmentShown = layout == Layout::Assessment;

    if (layout == Layout::Assessment) {
        NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::Assessment,
                                           Guarded(this, [this] { BtnBack(); }), HeaderState::TitleWithBack);
        m_assessmentFadeIn->FadeInContent(true);
    } else if (layout == Layout::Intro) {
        NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::Assessment, m_introHeaderColor,
                                           m_introHeaderTextColor, {}, HeaderState::TitleWithBack);
        m_introFadeIn->FadeInContent(true);
    }
}

// A kid of 3 years gives 36, and one without a full year falls through to the month count. Without
// a kid it gives 0.
int AssessmentScreen::GetAgeInMonths() const
{
    constexpr int MonthsInYear = 12;
    if (!m_kid)
        return 0;
    if (const int years = m_kid->AgeInYears(); years != 0)
        return years * MonthsInYear;
    // Adding 12 before the remainder keeps the count from going negative over a new year: born in
    // November and seen in February, 2 - 11 + 12 gives 3.
    return (Clock::UtcNow().date().month() - m_kid->BirthDate.date().month() + MonthsInYear) % MonthsInYear;
}

// Remembers the kid for whom the questions are fetched, since SubmitAssessment later compares it
// with the selection. False stands for no kid, no assessment, no title or no questions.
Task<bool> AssessmentScreen::LoadAssessment()
{
    Log::Info("Fetching assessment");
    m_assessmentAnswers.clear();
    m_kid = Manager::DataManager::SelectedKid();
    if (!m_kid) {
        Log::Error("Selected child is null.");
        co_return false;
    }

    const int age = GetAgeInMonths();
    const auto assessment = co_await NetworkManager::Instance()->GetAssessmentForAgeInMonths(age);
    if (!assessment)
        Log::Error(Format("Assessment for age in months {0} is null.", age));
    // HandleAssessment takes the first question without a check, so an empty list must stop here.
    if (!assessment || !assessment->Title || assessment->Questions.empty())
        co_return false;

    m_index = 0;
    HandleAssessment(assessment);
    IsNavigationAllowed = true;
    co_return true;
}

void AssessmentScreen::HandleAssessment(const std::shared_ptr<Assessment>& assessment)
{
    m_cachedAssessment = assessment;
    m_progressFill = 1;
    m_questionWidget->Init(assessment->Questions.front(), this);
}

// A load still running is awaited and not started twice. A new one begins only when the last has
// finished and nothing is cached, which makes the button a retry after a failure.
Task<> AssessmentScreen::Button_Begin()
{
    SetLayout(Layout::Loading);
    if (!m_cachedAssessment && m_loadAssessmentTask.IsDone())
        m_loadAssessmentTask = LoadAssessment();
    const bool ready = co_await m_loadAssessmentTask;
    if (!ready)
        ShowPrepErrorDialog();
    SetLayout(ready ? Layout::Assessment : Layout::Intro);
}

Task<> AssessmentScreen::ShowPrepErrorDialog()
{
    return ErrorDialog::Force("Something went wrong preparing your assessment. Please try again.");
}

// Cutting the list to m_index also drops the answers to later questions. With four answers and a
// return to the second question, m_index is 1: one answer stays, the new one makes two, and the
// rest are asked again.
Task<> AssessmentScreen::Button_Answer(AssessmentAnswer answer)
{
    // A question that is answered again forgets its earlier choice.
    m_assessmentAnswers.resize(m_index);
    m_assessmentAnswers.push_back(answer);
    // Of five questions, indexes 0 to 3 move on and index 4 submits.
    if (m_index < std::ssize(m_cachedAssessment->Questions) - 1)
        return NavigateQuestions(true);
    SetLayout(Layout::Loading);
    return SubmitAssessment();
}

// Presses during a fade are ignored, or m_index could move twice for one visible change. From the
// first question back leads to the intro.
void AssessmentScreen::BtnBack()
{
    if (!IsNavigationAllowed)
        return;
    if (m_index <= 0)
        SetLayout(Layout::Intro);
    else
        NavigateQuestions(false);
}

// Locks the back button until LoadQuestion has set up the new question. The index moves inside the
// callback, together with the question it selects.
Task<> AssessmentScreen::NavigateQuestions(bool next)
{
    IsNavigationAllowed = false;
    return TweenUtils::FadeReplaceAsync(m_questionWidget, m_questionFadeDuration, {}, [this, next] {
        m_index += next ? 1 : -1;
        return LoadQuestion();
    });
}

Task<> AssessmentScreen::LoadQuestion()
{
    const auto& questions = m_cachedAssessment->Questions;
    co_await m_questionWidget->SetupQuestion(questions[m_index]);
    // The bar shrinks as questions are passed: at index 2 of 5 it stands at 0.6. The casts avoid
    // an integer division.
    m_progressFill = 1 - float(m_index) / float(questions.size());
    IsNavigationAllowed = true;
}

Task<> AssessmentScreen::SubmitAssessment()
{
    const auto [response, error] = co_await SubmitFor(m_kid, m_cachedAssessment, m_assessmentAnswers);
    // The selection may have changed during the wait. SubmitFor has already stored an accepted
    // result on the right kid, so only the move to the results is skipped.
    if (m_kid != Manager::DataManager::SelectedKid())
        co_return;
    if (!response) {
        ErrorDialog::Force(
            Format("Encountered an unexpected error when submitting your assessment. {0}",
                   Labels::Isolate(Labels::Escape(error ? error->errorMessage.value_or(QString()) : QString()))));
        // m_index still points at the last question, so the parent can answer it again, which
        // sends the whole list once more.
        co_await LoadQuestion();
        SetLayout(Layout::Assessment);
        co_return;
    }

    Common::App::StateArguments arguments;
    // Without a result in the reply the arguments stay empty, and the results screen fetches it by
    // the id now stored on the kid.
    if (response->AssessmentResult) {
        arguments["assessmentResult"] = response->AssessmentResult;
        arguments["focusMap"] = response->FocusMap.value_or(Manager::FocusById());
    }
    AppStateManager::SwitchToState<AppState::AssessmentResultsScreenState>({}, arguments);
}

Task<> AssessmentScreen::CheckKidAssessment(std::shared_ptr<Model::Kid> kid)
{
    if (!HasAssessmentResult(kid))
        co_return;
    co_await NextFrame();
    AppStateManager::SwitchToState<AppState::AssessmentResultsScreenState>({.keepOffBackStack = true});
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_AssessmentScreen.cpp"
