/*
 * Turns the frame loop's posted callbacks into things a coroutine can await. Suspending hands the
 * task to `Enqueue`, which either passes it to the stored function, to arrange the resume, or
 * posts a poll of the condition. Frame and scaled-time waits post themselves again until their
 * target is reached.
 */
#include "Platform/Async/Waits.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/FrameLoop.h"

namespace Velmora {
namespace {

using Sleeper = FrameWait::Sleeper;

// The count must have passed `frame`: a wait begun in frame 7 and called back while the count is
// still 7 posts itself again, and resumes at 8.
void ResumeAfterFrame(qint64 frame, const Sleeper& task)
{
    FrameLoop::Post(FramePhase::Waits,
                    [=] { FrameLoop::FrameCount() > frame ? task->Resume() : ResumeAfterFrame(frame, task); });
}

void ResumeAtScaledTime(double time, const Sleeper& task)
{
    // The scale may change meanwhile, so the time is checked again on waking.
    constexpr double Tolerance = 1e-6;
    // With 3 scaled seconds left at scale 0.5, the sleep is 6 real ones. At scale 0 no length can
    // be worked out, so the sleep is 0 and the clock is asked again on waking.
    const double scale = Clock::TimeScale();
    const double sleep = scale > 0 ? (time - Clock::Time()) / scale : 0;
    FrameLoop::PostAt(Clock::RealTime() + sleep, [=] {
        // A task that can no longer resume goes to `Resume` at once instead of sleeping on towards
        // `time`.
        Clock::Time() + Tolerance >= time || !task->CanResume() ? task->Resume() : ResumeAtScaledTime(time, task);
    });
}

} // namespace

FrameWait::FrameWait(std::function<void(Sleeper)> enqueue)
    : m_enqueue(std::move(enqueue))
{
}

FrameWait::FrameWait(std::function<bool()> condition, std::nullptr_t)
    : m_condition(std::move(condition))
{
}

void FrameWait::await_resume() const
{
    if (m_error)
        std::rethrow_exception(m_error);
}

void FrameWait::Enqueue(const Sleeper& task)
{
    if (m_enqueue)
        return m_enqueue(task);
    // This wait lives in the task's frame, so it exists for as long as the task can resume.
    FrameLoop::Post(FramePhase::Waits, [this, task] { task->CanResume() ? Poll(task) : task->Abandon(); });
}

void FrameWait::Poll(const Sleeper& task)
{
    // False posts the next poll and leaves the task suspended. An exception is kept and the task
    // resumed, so that `await_resume` throws it inside the task and not in the frame loop.
    try {
        if (!m_condition())
            return Enqueue(task);
    } catch (...) {
        m_error = std::current_exception();
    }
    task->Resume();
}

FrameWait NextFrame()
{
    // The frame is read when the task suspends, not when the wait is made.
    return FrameWait([](const Sleeper& task) { ResumeAfterFrame(FrameLoop::FrameCount(), task); });
}

FrameWait EndOfFrame()
{
    return FrameWait([](const Sleeper& task) { FrameLoop::Post(FramePhase::EndOfFrame, [task] { task->Resume(); }); });
}

FrameWait AfterDeletions()
{
    return FrameWait([](const Sleeper& task) { FrameLoop::Post(FramePhase::Deletions, [task] { task->Resume(); }); });
}

FrameWait WaitUntil(std::function<bool()> condition)
{
    return FrameWait(std::move(condition), nullptr);
}

FrameWait WaitWhile(std::function<bool()> condition)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

FrameWait WaitSeconds(double seconds)
{
    return FrameWait([seconds](const Sleeper& task) { ResumeAtScaledTime(Clock::Time() + seconds, task); });
}

FrameWait WaitRealSeconds(double seconds)
{
    return FrameWait(
        [seconds](const Sleeper& task) { FrameLoop::PostAt(Clock::RealTime() + seconds, [task] { task->Resume(); }); });
}

} // namespace Velmora
