#include "QEV/UI/Dialog/Attendance/AbstractAttendanceDialog.h"

#include "Platform/Async/Waits.h"

namespace Velmora::QEV::UI::Dialog {

void AbstractAttendanceDialog::ShowMessage()
{
    SetLayout(Layout::Message);
    BlockTaps();
}

Task<> AbstractAttendanceDialog::BlockTaps()
{
    const int block = ++m_blocksStarted;
    m_tapsBlocked = true;
    co_await WaitRealSeconds(m_blockTapsForSeconds);
    if (block == m_blocksStarted)
        m_tapsBlocked = false;
}

void AbstractAttendanceDialog::Close()
{
    if (AcceptsTaps())
        CloseDialog(true);
}

void AbstractAttendanceDialog::DoHide()
{
    QevAbstractDialog::DoHide();
    if (m_onClosed)
        m_onClosed();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_AbstractAttendanceDialog.cpp"
