/*
 * Blocks taps by being visible, and checks the clock every frame while a timed block runs.
 */
#include "Common/UI/Widget/Overlay/TapBlocker.h"

#include "Platform/Async/Clock.h"

namespace Velmora::Common::UI::Widget {

void TapBlocker::StartTimedBlock(std::function<void()> onUnblock)
{
    ForceBlocking(true);
    m_onUnblockCallback = std::move(onUnblock);
    m_blockTapsStartTime = Clock::RealTime();
    // Has to follow `ForceBlocking`, which switches the updates off.
    SetUpdating(FramePhase::Update, true);
}

void TapBlocker::ForceBlocking(bool block)
{
    m_blocking = block;
    SetUpdating(FramePhase::Update, false);
    setVisible(block);
}

void TapBlocker::Update()
{
    if (Clock::RealTime() <= m_blockTapsStartTime + m_duration)
        return;
    ForceBlocking(false);
    // The callback is taken out before it runs, so that it can start a new block with a callback
    // of its own.
    if (const auto callback = std::exchange(m_onUnblockCallback, {}))
        callback();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_TapBlocker.cpp"
