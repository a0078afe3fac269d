#include "QEV/UI/Dialog/Attendance/AttendanceHistoryDetailDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "QEV/UI/Dialog/Attendance/AttendanceHistoryEditDialog.h"
#include "QEV/Util/ParentFeedbackUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {
namespace {

QString StreakText(std::optional<int> streak)
{
    if (!streak)
        return {};
    return "<b>Attendance Streak: </b>" + (*streak > 0 ? Format("{0} Classes", *streak) : " Lost");
}

} // namespace

void AttendanceHistoryDetailDialog::Init(const QString& date, AttendancePtr attendanceHistoryData,
                                         std::function<void()> onClosedCallback)
{
    m_onClosed = std::move(onClosedCallback);
    m_attendanceData = std::move(attendanceHistoryData);
    m_dateText = date;
    m_wasMissed = m_attendanceData->WasMissed();
    m_shirtTag = m_attendanceData->WoreJersey == false;
    m_attendanceText = StreakText(m_attendanceData->Streak);

    const auto feedback = m_attendanceData->ParentFeedback.value_or(Model::GraphQL::ParentFeedback());
    m_hasFeedback = m_attendanceData->ParentFeedback.has_value();
    m_feedbackStars = feedback.OverallScore;
    m_commentsText = feedback.Message.value_or(QString());
    QStringList labels;
    std::ranges::transform(feedback.Tags, std::back_inserter(labels), GetFeedbackDisplayName);
    m_commentTags = labels;
    ShowMessage();
}

QString AttendanceHistoryDetailDialog::GetFeedbackDisplayName(const QString& tagID)
{
    const auto* config = Util::ParentFeedbackUtils::FeedbackConfig();
    if (!config)
        return {};
    const auto& tags = config->ClassFeedbackTags;
    const auto match = std::ranges::find(tags.rbegin(), tags.rend(), tagID, &Model::ClassFeedbackTag::Identifier);
    return match == tags.rend() ? QString() : match->DisplayName;
}

void AttendanceHistoryDetailDialog::OpenEditDialog()
{
    if (!AcceptsTaps())
        return;
    Close();
    Util::QevAnalyticUtils::LogDialogEvent("attendance_history_edit_dialog", "edit_feedback_btn");
    if (auto* editor = Common::Manager::DialogManager::QueueDialog<AttendanceHistoryEditDialog>())
        editor->Init(m_attendanceData);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_AttendanceHistoryDetailDialog.cpp"
