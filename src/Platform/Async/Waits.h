#pragma once

#include "Platform/Async/Task.h"

namespace Velmora {

/// A wait on the frame loop, to be awaited where it is made. Being part of the awaiting task, its condition may use
/// `this` and locals: it is not asked any more once the task's owner is gone.
class [[nodiscard]] FrameWait {
public:
    using Sleeper = std::shared_ptr<Detail::TaskState>;

    /// `enqueue` arranges for the task's `Resume`.
    explicit FrameWait(std::function<void(Sleeper)> enqueue);
    explicit FrameWait(std::function<bool()> condition, std::nullptr_t);

    bool await_ready() const { return m_condition && m_condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        Enqueue(awaiting.promise().state->Suspend());
    }
    void await_resume() const;

private:
    void Enqueue(const Sleeper& task);
    void Poll(const Sleeper& task);

    std::function<void(Sleeper)> m_enqueue;
    std::function<bool()> m_condition;
    std::exception_ptr m_error;
};

FrameWait NextFrame();
/// The end of the current frame or, between frames, of the next one.
FrameWait EndOfFrame();
/// Once the objects destroyed in the current frame, or between frames in the next one, have been deleted.
FrameWait AfterDeletions();
/// Asks `condition` now and then once per frame, which keeps frames running: not for waits that may last.
FrameWait WaitUntil(std::function<bool()> condition);
FrameWait WaitWhile(std::function<bool()> condition);
/// Waits on the scaled clock. The loop sleeps meanwhile.
FrameWait WaitSeconds(double seconds);
FrameWait WaitRealSeconds(double seconds);

} // namespace Velmora
