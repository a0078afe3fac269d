/*
 * Builds a per-frame wait that ends when a condition holds or a deadline passes, then reads the
 * clock again to tell whether time was left.
 */
#include "Common/Util/AwaitUtils.h"

#include "Platform/Async/Clock.h"

namespace Velmora::Common::Util::AwaitUtils {

TimedWait::TimedWait(std::function<bool()> predicate, double deadline)
    : FrameWait(WaitUntil([=] { return predicate() || Clock::RealTime() >= deadline; }))
    , m_deadline(deadline)
{
}

bool TimedWait::await_resume() const
{
    FrameWait::await_resume();
    return Clock::RealTime() < m_deadline;
}

TimedWait WaitUntilOrTimeout(std::function<bool()> predicate, int timeoutMs)
{
    // Dividing by 1000.0 keeps fractions: 2500 ms becomes 2.5 seconds.
    return {std::move(predicate), Clock::RealTime() + timeoutMs / 1000.0};
}

} // namespace Velmora::Common::Util::AwaitUtils
