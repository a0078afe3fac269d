/*
 * Runs a frame as a fixed order of phases, each calling first what was posted to it and then its
 * subscribed hooks. Step measures the time, moves due timed calls into Waits, runs the phases and
 * lets Schedule arm the single-shot timer again. With no hooks or posted calls the timer sleeps
 * until the next timed call, or stops if there is none.
 */
#include "Platform/Async/FrameLoop.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Liveness.h"
#include "Platform/Core/Log.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <map>

namespace Velmora::FrameLoop {
namespace {

constexpr double LongestFrame = 1.0 / 3;
constexpr double LongestSleep = 3600;
// Keeps a wait that is a whole number of frames long from taking one more through rounding.
constexpr double Tolerance = 1e-9;

struct Hook {
    QPointer<QObject> owner;
    std::function<void()> call;
};

struct Phase {
    QList<std::shared_ptr<Hook>> hooks;
    std::vector<std::function<void()>> posted;
};

struct Loop {
    Loop()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout(&Step);
    }

    Phase& operator[](FramePhase phase) { return phases[static_cast<size_t>(phase)]; }

    // Sized by the last enumerator, so Deletions must stay the last phase.
    std::array<Phase, static_cast<size_t>(FramePhase::Deletions) + 1> phases;
    std::multimap<double, std::function<void()>> timed;
    QTimer timer;
    qint64 frame = 0;
    double interval = 1.0 / 60;
    double lastFrameAt = 0;
    double delta = 0;
    double fixedBacklog = 0;
    bool slept = true;
    bool stepping = false;
};

AppStatic<Loop> loop;

void CallLogged(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Schedule()
{
    // During a step the timer is left to the end of Step, when it is known what is still needed.
    if (loop->stepping || Clock::IsManual())
        return;
    if (IsIdle() && loop->timed.empty())
        return loop->timer.stop();
    const double nextFrame = loop->lastFrameAt + loop->interval;
    const double due = IsIdle() ? std::max(nextFrame, loop->timed.begin()->first) : nextFrame;
    // A wait is cut at an hour; if the frame that ends it finds nothing due, the loop sleeps
    // again.
    loop->timer.start(static_cast<int>(std::clamp(due - Clock::RealTime(), 0.0, LongestSleep) * 1000));
}

void Run(FramePhase which)
{
    Phase& phase = (*loop)[which];
    // Taken out first, so a call that posts to its own phase is served the next time that phase
    // begins.
    for (const auto& call : std::exchange(phase.posted, {}))
        CallLogged(call);
    // A copy, because hooks may subscribe and unsubscribe while the list is walked.
    const auto hooks = phase.hooks;
    for (const auto& hook : hooks) {
        if (IsAlive(hook->owner))
            CallLogged(hook->call);
    }
    phase.hooks.removeIf([](const auto& hook) { return !IsAlive(hook->owner); });
}

void RunFixedSteps()
{
    // From an empty backlog, a delta of 0.05 runs two steps of 0.02 and leaves 0.01 for later
    // frames.
    for (loop->fixedBacklog += loop->delta; loop->fixedBacklog >= FixedDeltaTime; loop->fixedBacklog -= FixedDeltaTime)
        Run(FramePhase::Fixed);
}

void PostDueCalls()
{
    const auto end = loop->timed.upper_bound(loop->lastFrameAt + Tolerance);
    // The calls are only moved here and run in Waits, so none of them can change the map during
    // this walk.
    for (auto due = loop->timed.begin(); due != end; due = loop->timed.erase(due))
        (*loop)[FramePhase::Waits].posted.push_back(std::move(due->second));
}

} // namespace

void Subscribe(FramePhase phase, QObject* owner, std::function<void()> hook)
{
    Unsubscribe(phase, owner);
    (*loop)[phase].hooks.append(std::make_shared<Hook>(Hook{owner, std::move(hook)}));
    Schedule();
}

void Unsubscribe(FramePhase phase, QObject* owner)
{
    (*loop)[phase].hooks.removeIf([owner](const auto& hook) {
        if (hook->owner != owner)
            return false;
        hook->owner = nullptr; // A phase in progress holds the hook too.
        return true;
    });
}

void Post(FramePhase phase, std::function<void()> call)
{
    const bool wasIdle = IsIdle();
    (*loop)[phase].posted.push_back(std::move(call));
    if (wasIdle)
        Schedule();
}

void PostAt(double realTime, std::function<void()> call)
{
    loop->timed.emplace(realTime, std::move(call));
    Schedule();
}

qint64 FrameCount()
{
    return loop->frame;
}

double DeltaTime()
{
    return loop->delta;
}

void SetTargetFrameRate(int framesPerSecond)
{
    loop->interval = 1.0 / std::max(framesPerSecond, 1);
}

void Step()
{
    if (std::exchange(loop->stepping, true))
        return;
    const double elapsed = Clock::RealTime() - loop->lastFrameAt;
    loop->lastFrameAt += elapsed;
    // After a sleep at most one interval counts, otherwise at most a third of a second: a 2 s
    // hitch at scale 0.5 gives 1/6 s.
    loop->delta = std::min(elapsed, loop->slept ? loop->interval : LongestFrame) * Clock::TimeScale();
    ++loop->frame;

    PostDueCalls();
    RunFixedSteps();
    using enum FramePhase;
    for (const FramePhase phase : {Update, Waits, Late, EndOfFrame, Deletions})
        Run(phase);

    loop->slept = IsIdle();
    // Schedule returns early while this flag is set, so it must be cleared first.
    loop->stepping = false;
    Schedule();
}

bool IsIdle()
{
    return std::ranges::all_of(loop->phases,
                               [](const Phase& phase) { return phase.hooks.isEmpty() && phase.posted.empty(); });
}

} // namespace Velmora::FrameLoop
