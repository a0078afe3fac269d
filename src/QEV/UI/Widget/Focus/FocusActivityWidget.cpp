/*
 * Fills the card of a week's activity, or of a week without one, and opens the details of the
 * activity. Both ways of filling it go through SetType, which sets the label and hides the tag and
 * footer of an empty card. Init also keeps the activity and its state, which OpenDetailScreen
 * passes on.
 */
#include "QEV/UI/Widget/Focus/FocusActivityWidget.h"

#include "Common/Manager/AppStateManager.h"
#include "Platform/Core/Format.h"
#include "QEV/AppState/States.h"

namespace Velmora::QEV::UI::Widget {

using Model::ActivityState;
using Model::ActivityType;

ActivityState FocusActivityWidget::StateInWeek(int weekIndex, int currentWeekIndex)
{
    if (weekIndex < currentWeekIndex)
        return ActivityState::Completed;
    // The subtraction is done in 64 bits so that it can't overflow. With week 5 as the current
    // one, week 6 is in progress and week 7 is not available.
    return qint64(weekIndex) - currentWeekIndex <= 1 ? ActivityState::InProgress : ActivityState::NotAvailable;
}

void FocusActivityWidget::Init(std::shared_ptr<Model::FocusActivity> activity, int currentWeekIndex)
{
    m_activity = std::move(activity);
    m_mainTitle = m_activity->Title;
    m_mainBody = m_activity->Subtitle;
    m_curState = StateInWeek(m_activity->WeekIndex, currentWeekIndex);
    SetType(m_activity->Type, m_activity->WeekIndex, false);
    // This has to follow SetType, which makes the tag visible: the tag may hide itself for an
    // activity that is not available, and the other order would undo that.
    m_tagWidget->SetState(m_curState);
    m_footer->Init(m_activity, m_curState, false);
}

void FocusActivityWidget::InitNoActivity(ActivityType type, int weekIndex)
{
    m_noActivityBodyText
        = Format(type == ActivityType::Class ? "There is no {0} this week!"
                                             : "There is no {0} this week. Have a relaxing week together!",
                 Model::FocusActivity::GetTypeDisplayName(type));
    SetType(type, weekIndex, true);
}

void FocusActivityWidget::SetType(ActivityType type, int weekIndex, bool empty)
{
    m_labelText = Format("Week {0} : {1}", weekIndex, Model::FocusActivity::GetTypeDisplayName(type));
    m_isHomework = type == ActivityType::Homework;
    m_isEmpty = empty;
    m_tagWidget->setVisible(!empty);
    m_footer->setVisible(isHomework() && !empty);
}

void FocusActivityWidget::OpenDetailScreen()
{
    Common::Manager::AppStateManager::SwitchToState<AppState::ActivityDetailsScreenState>(
        {}, {{"activityState", m_curState}, {"activity", m_activity}});
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FocusActivityWidget.cpp"
