#pragma once

#include "QEV/UI/Dialog/Attendance/AbstractAttendanceDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// One past class with the parent's rating of it, and the way to the editor.
class AttendanceHistoryDetailDialog : public AbstractAttendanceDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, dateText)
    VIEW_STATE(bool, wasMissed)
    VIEW_STATE(bool, shirtTag)
    /// Tagged text; empty when the streak is not known.
    VIEW_STATE(QString, attendanceText)
    VIEW_STATE(bool, hasFeedback)
    VIEW_STATE(int, feedbackStars)
    VIEW_STATE(QString, commentsText)
    VIEW_STATE(QStringList, commentTags)

public:
    using AbstractAttendanceDialog::AbstractAttendanceDialog;

    void Init(const QString& date, AttendancePtr attendanceHistoryData, std::function<void()> onClosedCallback = {});
    Q_INVOKABLE void OpenEditDialog();
    /// Empty for a tag that the configuration does not know.
    static QString GetFeedbackDisplayName(const QString& tagID);

private:
    AttendancePtr m_attendanceData;
};

} // namespace Velmora::QEV::UI::Dialog
