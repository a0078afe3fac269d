/*
 * Builds the selected kid's class history in pages, adding rows below those already in the list.
 * The page counter and the set of years already headed carry over from one call of FillList to the
 * next, so both are reset whenever the list is emptied. Choosing another kid does that and scrolls
 * first.
 */
#include "QEV/UI/Screen/Attendance/AttendanceHistoryScreen.h"

#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Screen/Attendance/AttendanceHistoryChildEntry.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {
namespace {

// Both the size of a page and the step between the starts of two pages.
constexpr qsizetype ItemsToDisplay = 25;

} // namespace

void AttendanceHistoryScreen::Activate(Common::App::AbstractAppState*)
{
    Util::NavLayerUtils::QueueNewScreenEvent("Attendance History", Model::ScreenName::AttendanceHistory, {},
                                             HeaderState::TitleWithBack);
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, false);
    ListenForKidSelection();
    FillList(false);
}

bool AttendanceHistoryScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    m_scrollRect->SetVerticalNormalizedPosition(1);
    FillList(true);
    return Common::Manager::EventManager::ContinueProcessing;
}

void AttendanceHistoryScreen::FillList(bool clearList)
{
    // Rows, years and page go together: a kept year would leave the new list without that header,
    // and a kept page would skip its first rows.
    if (clearList) {
        Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
        m_yearsInList.clear();
        m_currentPage = 0;
    }

    const auto kid = Manager::DataManager::SelectedKid();
    const auto attendances = kid ? kid->GetAttendanceHistory() : std::vector<std::shared_ptr<Model::Attendance>>();
    const qsizetype count = std::ssize(attendances);
    // The counter moves on as it is read, so successive calls start at 0, 25 and 50.
    const qsizetype start = ItemsToDisplay * m_currentPage++;
    m_isEmpty = count == 0;
    m_canLoadMore = count >= start + ItemsToDisplay;

    // The upper bound stops at the end of a short last page; with 30 classes the second page runs
    // from 25 to 29.
    for (qsizetype index = start; index < std::min(count, start + ItemsToDisplay); ++index) {
        // Counted from the start of the page, so that later pages do not wait longer to fade in. A
        // year header shares the delay of the row below it.
        const int delay = int(index - start);
        if (const int year = attendances[index]->BeginAt.date().year(); !m_yearsInList.contains(year)) {
            m_yearsInList.insert(year);
            m_fadeInScript->FadeInItem(
                Instantiate(m_yearHeaderListItem, m_listContainer, {{"text", QString::number(year)}}), delay);
        }
        auto* row = Instantiate<Widget::AttendanceHistoryChildEntry>(m_entryPrefab, m_listContainer);
        row->Init(attendances[index]);
        m_fadeInScript->FadeInItem(row, delay);
    }
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_AttendanceHistoryScreen.cpp"
