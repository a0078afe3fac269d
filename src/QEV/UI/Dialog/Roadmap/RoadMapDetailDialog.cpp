/*
 * Shows one roadmap entry and ignores back presses for a set time. ShowMessage switches to the
 * Message layout and starts the block, and OnBackPressed closes the dialog only in that layout and
 * once the block is over.
 */
#include "QEV/UI/Dialog/Roadmap/RoadMapDetailDialog.h"

#include "Platform/Async/Waits.h"
#include "QEV/UI/Widget/Roadmap/RoadmapTags.h"

namespace Velmora::QEV::UI::Dialog {

void RoadMapDetailDialog::Init(const Model::RoadMapEntry& entry, std::function<void()> onClosed)
{
    m_onClosed = std::move(onClosed);
    m_txtTitle = entry.Title;
    m_txtCategory = entry.Pillar ? entry.Pillar->DisplayName : QString();
    m_txtMonth = entry.TemporalDescription;
    m_txtDescription = entry.Description;
    m_status = int(Widget::StatusOf(entry));
    m_pillar = Widget::PillarIndexOf(entry);
    ShowMessage();
}

void RoadMapDetailDialog::ShowMessage()
{
    SetLayout(Layout::Message);
    BlockTaps();
}

Task<> RoadMapDetailDialog::BlockTaps()
{
    // Only the newest call may lift the block. With a wait of 1 second, a second call at 0.5 keeps
    // taps blocked until 1.5, not 1.
    const int block = ++m_newestBlock;
    m_tapsBlocked = true;
    co_await WaitRealSeconds(m_blockTapsForSeconds);
    if (block == m_newestBlock)
        m_tapsBlocked = false;
}

void RoadMapDetailDialog::OnBackPressed()
{
    if (m_currentLayout == Layout::Message && !m_tapsBlocked)
        CloseDialog(true);
}

void RoadMapDetailDialog::DoHide()
{
    if (m_onClosed)
        m_onClosed();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_RoadMapDetailDialog.cpp"
