/*
 * Shows one activity, handed over in the state arguments, with its tags, texts, coach tip and
 * footer. The header is queued in either case, but the rest of the setup needs an activity and is
 * skipped without one. Later updates to that activity rebuild the footer, and choosing another kid
 * leaves the screen.
 */
#include "QEV/UI/Screen/Focus/ActivityDetailsScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/UI/Dialog/Focus/ActivitySurveyDialog.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Common::Manager;
using namespace Util;

void ActivityDetailsScreen::Activate(Common::App::AbstractAppState* state)
{
    m_activity = state->Argument<std::shared_ptr<Model::FocusActivity>>("activity").value_or(nullptr);
    // Without the argument the state held so far is kept.
    m_activityState = state->Argument<Model::ActivityState>("activityState").value_or(m_activityState);
    m_noActivityData = !m_activity;

    const QString heading
        = m_activity ? Format("<b>Week {0}</b>: {1}", m_activity->WeekIndex, m_activity->GetTypeDisplayName())
                     : QString("Activity Details");
    NavLayerUtils::QueueNewScreenEvent(heading, Model::ScreenName::ActivityDetails, {}, HeaderState::TitleWithBack);
    NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    // SetLayout and GenerateContent dereference the activity unchecked, so activation must end
    // here without one. The header is queued by now, so the empty screen still has its title and
    // back button.
    if (!m_activity) {
        Log::Warning("Screen activated without activity data.");
        return;
    }

    ListenForKidSelection();
    EventManager::Instance()->AddListener(this, &ActivityDetailsScreen::OnActivityUpdated);
    QevAnalyticUtils::LogFocusActivityDetailViewed(m_activity.get());
    SetLayout();
    GenerateContent();
    m_footer->Init(m_activity, m_activityState, true);
}

// Needs a non-null m_activity. The instruction text is for homework only, and the submission card
// only for a class with at least one completed rep: a class with 0 reps does not show it.
void ActivityDetailsScreen::SetLayout()
{
    m_tagWidget->SetState(m_activityState, Format("<b>Available:</b> Week {0}", m_activity->WeekIndex));
    m_instructionTextShown = m_activity->Type == Model::ActivityType::Homework;
    m_subPillarTagWidget->SetPillar(m_activity->Subpillar);
    m_title = m_activity->Title;
    m_subTitle = m_activity->Subtitle;
    m_instructions = m_activity->Content;
    m_submissionCardShown = m_activity->Type == Model::ActivityType::Class && m_activity->RepsCompleted > 0;
}

void ActivityDetailsScreen::GenerateContent()
{
    // Clears the tip of an earlier activation, so that tips do not pile up.
    Common::Util::TransformExtensions::DestroyAllChildren(m_generatedContentContainer);
    // A missing tip is read as an empty one, and a tip of only spaces is treated likewise, so no
    // blank tip widget is made.
    if (const QString tip = m_activity->CoachTips.value_or(""); !tip.trimmed().isEmpty())
        Instantiate<Widget::CoachTipWidget>(m_tipPrefab, m_generatedContentContainer)->Init(tip);
}

void ActivityDetailsScreen::OnLogPractice()
{
    QevAnalyticUtils::LogDialogEvent("activity_survey_dialog", "save_feedback_error");
    if (auto* dialog = DialogManager::QueueDialog<Dialog::ActivitySurveyDialog>())
        dialog->Init(m_activity);
}

// Compares pointers, not contents: the event must carry the very object this screen holds, and
// updates to other activities change nothing here.
bool ActivityDetailsScreen::OnActivityUpdated(const Event::ActivityUpdatedEvent& evt)
{
    if (evt.activity == m_activity)
        m_footer->Init(m_activity, m_activityState, true);
    return EventManager::ContinueProcessing;
}

// The activity was opened for the kid chosen before, so the screen goes back to where it came
// from.
bool ActivityDetailsScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    AppStateManager::SwitchToPreviousState();
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_ActivityDetailsScreen.cpp"
