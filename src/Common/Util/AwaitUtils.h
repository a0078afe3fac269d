#pragma once

#include "Platform/Async/Waits.h"

/// Waits that give up.
namespace Velmora::Common::Util::AwaitUtils {

/// A `FrameWait` that tells whether it ended in time.
class [[nodiscard]] TimedWait : public FrameWait {
public:
    TimedWait(std::function<bool()> predicate, double deadline);
    bool await_resume() const;

private:
    double m_deadline;
};

/// Asks `predicate` once per frame. True when it held before the time-out had passed.
TimedWait WaitUntilOrTimeout(std::function<bool()> predicate, int timeoutMs = 10000);

} // namespace Velmora::Common::Util::AwaitUtils
