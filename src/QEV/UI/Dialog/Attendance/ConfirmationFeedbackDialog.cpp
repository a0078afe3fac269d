#include "QEV/UI/Dialog/Attendance/ConfirmationFeedbackDialog.h"

#include "Common/Manager/DialogManager.h"
#include "QEV/UI/Dialog/Attendance/AttendanceHistoryEditDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {

void ConfirmationFeedbackDialog::Init(const QString& title, const QString& message, AttendancePtr attendance,
                                      AttendancePtr editedCopy)
{
    m_titleText = title;
    m_messageText = message;
    m_isFailure = attendance != nullptr;
    m_attendanceDataOriginal = std::move(attendance);
    m_attendanceDataModified = std::move(editedCopy);
    ShowMessage();
}

void ConfirmationFeedbackDialog::Button_Ok()
{
    if (!AcceptsTaps())
        return;
    Close();
    if (!m_attendanceDataOriginal)
        return;
    Util::QevAnalyticUtils::LogDialogEvent("attendance_history_edit_dialog", "confirm_feedback_dialog");
    if (auto* editor = Common::Manager::DialogManager::QueueDialog<AttendanceHistoryEditDialog>())
        editor->Init(m_attendanceDataOriginal, m_attendanceDataModified);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_ConfirmationFeedbackDialog.cpp"
