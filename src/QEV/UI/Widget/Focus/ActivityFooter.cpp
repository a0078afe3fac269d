/*
 * Turns an activity, its state and its practice count into the texts, flags and colour of a
 * footer. Init stores the activity and hands the state to SetState, which sets the flags and then
 * has the texts and the count worked out. Those steps read the stored activity without a check and
 * rely on Init having turned a null one away.
 */
#include "QEV/UI/Widget/Focus/ActivityFooter.h"

#include "Common/Manager/AppStateManager.h"
#include "Platform/Core/Format.h"
#include "QEV/AppState/States.h"

namespace Velmora::QEV::UI::Widget {

using Model::ActivityState;
using Model::ActivityType;

namespace {

bool ActivityDetailsScreenActive()
{
    return Common::Manager::AppStateManager::IsCurrentState<AppState::ActivityDetailsScreenState>();
}

QColor Blend(const QColor& from, const QColor& to, float share)
{
    // A share of 0 gives `from` and 1 gives `to`; alpha is blended like the other channels.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

} // namespace

void ActivityFooter::Init(std::shared_ptr<Model::FocusActivity> activity, ActivityState activityState, bool showButton)
{
    if (!activity) {
        setVisible(false);
        return;
    }
    m_activity = std::move(activity);
    m_showButton = showButton;
    SetState(activityState);
}

bool ActivityFooter::CheckActivityCompleted() const
{
    // An activity without a requested number counts as complete after one practice.
    return m_activity && m_activity->Type != ActivityType::Class
           && m_activity->RepsCompleted >= m_activity->RepsRequested.value_or(1);
}

void ActivityFooter::SetState(ActivityState activityState)
{
    m_subtitleShown = activityState == ActivityState::InProgress;
    m_completedIcon = activityState == ActivityState::Completed;
    m_lockedIcon = activityState == ActivityState::NotAvailable;
    // Once the requested practices are done in a week still in progress, the button can stay on
    // show but no longer reacts.
    m_buttonInteractable = activityState == ActivityState::InProgress && !CheckActivityCompleted();
    m_buttonShown = activityState != ActivityState::Completed && m_showButton;
    SetTexts(activityState);
    SetCount(activityState);
}

void ActivityFooter::SetTexts(ActivityState activityState)
{
    if (m_activity->Type == ActivityType::Class) {
        m_title = "Performance Log";
        m_subtitle = "Observe your child in class and log how they did.";
        m_buttonText = "Log Performance";
    } else {
        const bool onDetails = ActivityDetailsScreenActive();
        m_title = onDetails ? "Log Practice" : "Your Practice!";
        m_subtitle = onDetails ? "Let us know when you practice this activity so you can be rewarded in class."
                               : "The more you practice the better.\nYou will be rewarded in class for your effort.";
        m_buttonText = CheckActivityCompleted() ? "Completed" : "Log Practice";
    }
    // The state replaces only the title chosen above; the subtitle and button text stay.
    if (activityState == ActivityState::NotAvailable)
        m_title = Format("<b>Available:</b> Week {0}", m_activity->WeekIndex);
    else if (activityState == ActivityState::Completed)
        m_title = "Week Complete";
}

void ActivityFooter::SetCount(ActivityState activityState)
{
    const bool counted = activityState != ActivityState::NotAvailable && m_activity->Type != ActivityType::Class;
    const int requested = counted ? m_activity->RepsRequested.value_or(0) : 0;
    // Extra practice is not shown: 5 done of 3 requested gives "3x". Without a requested number
    // the limit is 0, which leaves the tag empty.
    const int shown = std::min(m_activity->RepsCompleted, requested);
    m_repsRequested = requested;
    m_repsShown = shown;
    m_countTag = shown > 0 ? Format("{0}x", shown) : QString();
    // A positive count implies a positive request, so this never divides by zero. One of four
    // practices blends a quarter of the way.
    if (shown > 0)
        m_countTagColor = Blend(m_startPracticeColor, m_completePracticeColor, float(shown) / float(requested));
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ActivityFooter.cpp"
