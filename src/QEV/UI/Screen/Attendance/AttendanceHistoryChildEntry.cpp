/*
 * Fills one attendance row with its date text and flags, and opens a detail dialog for it when
 * chosen. Init must come first, since the selection handler dereferences the record stored there.
 */
#include "QEV/UI/Screen/Attendance/AttendanceHistoryChildEntry.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"
#include "QEV/UI/Dialog/Attendance/AttendanceHistoryDetailDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {

// An afternoon class on 22 March reads like "March 22nd 3:05pm". The record is moved into the
// member last, after the lines that still read it.
void AttendanceHistoryChildEntry::Init(std::shared_ptr<Model::Attendance> attendance)
{
    const QDateTime begin = attendance->BeginAt;
    m_dateAttended = Format("{0}{1} {2}{3}", FormatTime(begin, "MMMM dd"), GetDaySuffix(begin.date().day()),
                            FormatTime(begin, "h:mm"), FormatTime(begin, "tt").toLower());
    m_wasMissed = attendance->WasMissed();
    m_shirtTag = attendance->WoreJersey == false;
    m_attendanceHistoryData = std::move(attendance);
}

QString AttendanceHistoryChildEntry::GetDaySuffix(int day)
{
    // The teens take "th" whatever their last digit: 12 / 10 is 1, so 12 is treated as 0, while 22
    // keeps its 2 and gets "nd".
    const int lastDigit = day / 10 == 1 ? 0 : day % 10;
    return lastDigit == 1 ? "st" : lastDigit == 2 ? "nd" : lastDigit == 3 ? "rd" : "th";
}

void AttendanceHistoryChildEntry::Button_OnSelected()
{
    Util::QevAnalyticUtils::LogDialogEvent("attendance_history_detail_dialog", "attendance_history_item");
    // Only a dialog that was really queued is filled.
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::AttendanceHistoryDetailDialog>())
        dialog->Init(dateAttended(), m_attendanceHistoryData);
    Log::Info("Class ID " + m_attendanceHistoryData->Id);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AttendanceHistoryChildEntry.cpp"
