#pragma once

#include "QEV/Model/GraphQL/Attendance.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

using AttendancePtr = std::shared_ptr<Model::Attendance>;

/// Base of the attendance history's dialogs, whose buttons wait a moment so that a double tap skips nothing.
class AbstractAttendanceDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(double, blockTapsForSeconds, 1)
    VIEW_STATE(bool, messageLayout)
    VIEW_STATE(bool, tapsBlocked)

public:
    enum class Layout { Transition, Message };

    using QevAbstractDialog::QevAbstractDialog;

    /// Shows the content, and starts the wait.
    void ShowMessage();
    /// Does nothing during the wait.
    Q_INVOKABLE void Close();
    void OnBackPressed() override { Close(); }

protected:
    virtual bool AcceptsTaps() const { return messageLayout() && !tapsBlocked() && IsShowingOrShown(); }
    void DoHide() override;

    std::function<void()> m_onClosed;

private:
    void SetLayout(Layout layout) { m_messageLayout = layout == Layout::Message; }
    Task<> BlockTaps();

    int m_blocksStarted = 0;
};

} // namespace Velmora::QEV::UI::Dialog
