#pragma once

#include "QEV/UI/Dialog/Attendance/AbstractAttendanceDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Thanks the parent for a rating or, after a failure, leads back to the editor with the edits in place.
class ConfirmationFeedbackDialog : public AbstractAttendanceDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, titleText)
    VIEW_STATE(QString, messageText)
    VIEW_STATE(bool, isFailure)

public:
    using AbstractAttendanceDialog::AbstractAttendanceDialog;

    /// The attendance and its edited copy are null after a success.
    void Init(const QString& title, const QString& message, AttendancePtr attendance, AttendancePtr editedCopy);
    Q_INVOKABLE void Button_Ok();

private:
    AttendancePtr m_attendanceDataOriginal;
    AttendancePtr m_attendanceDataModified;
};

} // namespace Velmora::QEV::UI::Dialog
