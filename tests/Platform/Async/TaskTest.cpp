/*
 * Steps coroutines of type Task through frames and a clock that the tests move by hand, and checks
 * when they resume, when they are abandoned, and where their results and errors go. Owner's
 * coroutines write into a list that belongs to the test, so resumption and unwinding can be
 * compared in order even after the owner is gone. A coroutine runs up to its first wait when it is
 * called, and what follows that wait comes with Frame, Advance, Skip or Await.
 */
#include "Platform/Async/Task.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Async/Worker.h"
#include "Platform/Scene/Lifecycle.h"
#include "Support/TestBase.h"

#include <QThread>

namespace Velmora::Testing {
namespace {

using TaskTest = TestBase;
using testing::ElementsAre;

class Owner : public QObject {
public:
    // Holds the caller's list by reference, so the list must be declared before the owner and
    // outlive it.
    explicit Owner(QStringList& trace)
        : m_trace(trace)
    {
    }

    Task<int> AnswerAfter(double seconds)
    {
        // The capture binds to the list itself and not to `this`, because the guard may run when
        // the owner is already deleted.
        const auto guard = qScopeGuard([&trace = m_trace] { trace << "unwound"; });
        co_await WaitSeconds(seconds);
        m_trace << "resumed";
        co_return 42;
    }

    Task<> Poll()
    {
        // The condition reads a member through `this`, so it must not be asked again once the
        // owner is gone.
        co_await WaitUntil([this] { return m_trace.contains("go"); });
        m_trace << "polled";
    }

    Task<> AwaitWithHandler(Task<int> task)
    {
        // Abandonment is no exception: it ends this coroutine without entering the handler.
        try {
            m_trace << QString::number(co_await task);
        } catch (const std::exception&) {
            m_trace << "handled";
        }
    }

private:
    QStringList& m_trace;
};

Task<int> FailNextFrame(const char* message)
{
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST_F(TaskTest, NeverResumesOnceItsOwnerIsDeletedOrDestroyed)
{
    // The plus turns the lambda into a plain function pointer, so that both entries of the list
    // have one type.
    for (const auto end : {+[](QObject* owner) { delete owner; }, &Destroy}) {
        QStringList trace;
        auto* owner = new Owner(trace);
        const Task<int> timed = owner->AnswerAfter(FrameSeconds);
        const Task<> polling = owner->Poll();
        end(owner);
        // Makes the condition of Poll true, yet "polled" must not follow. "unwound" comes after
        // "go", so the frame is unwound later than the owner's end.
        trace << "go";
        Frame(3);
        EXPECT_THAT(trace, ElementsAre("go", "unwound"));
        EXPECT_TRUE(timed.WasAbandoned() && polling.WasAbandoned());
    }
}

TEST_F(TaskTest, GoesOnWhenItsAwaiterDies)
{
    QStringList trace;
    Owner manager(trace);
    auto screen = std::make_unique<Owner>(trace);
    screen->AwaitWithHandler(manager.AnswerAfter(1));
    // Ends the awaiting side alone. The awaited task belongs to manager and runs on, but no "42"
    // is written.
    screen.reset();
    Advance(1.1);
    EXPECT_THAT(trace, ElementsAre("resumed", "unwound"));
}

TEST_F(TaskTest, AbandonmentPassesErrorHandlersButNotOutlive)
{
    QStringList trace;
    Owner manager(trace);
    auto screen = std::make_unique<Owner>(trace);
    const Task<int> screenTask = screen->AnswerAfter(100);
    const Task<> handling = manager.AwaitWithHandler(screenTask);
    // Outlive turns the abandonment into an empty optional, while the plain await beside it is
    // abandoned too, although its own owner lives.
    const Task<std::optional<int>> outliving = Outlive(screenTask);
    screen.reset();
    EXPECT_EQ(Await(outliving, 1), std::nullopt);
    EXPECT_TRUE(handling.WasAbandoned());
    EXPECT_THAT(trace, ElementsAre("unwound"));
}

TEST_F(TaskTest, CanBeSharedAndAwaitedAfterItsEnd)
{
    QStringList trace;
    Owner owner(trace);
    const Task<int> shared = owner.AnswerAfter(0.5);
    owner.AwaitWithHandler(shared);
    owner.AwaitWithHandler(shared);
    Advance(0.45);
    EXPECT_TRUE(trace.isEmpty());
    Advance(0.05);
    // The task has ended by now, so this await goes through at once, with no frame before the
    // check.
    owner.AwaitWithHandler(shared);
    EXPECT_THAT(trace, ElementsAre("resumed", "unwound", "42", "42", "42"));
}

TEST_F(TaskTest, LogsOnlyErrorsThatNobodyAwaits)
{
    QStringList trace;
    Owner owner(trace);
    FailNextFrame("dropped");
    owner.AwaitWithHandler(FailNextFrame("awaited"));
    Frame(2);
    EXPECT_THAT(LogLines(), ElementsAre("dropped"));
    EXPECT_THAT(trace, ElementsAre("handled"));
}

TEST_F(TaskTest, SourceWakesFromTheEventLoopAndAbandonsWhenDropped)
{
    QStringList trace;
    Owner owner(trace);
    const TaskSource<int> source;
    owner.AwaitWithHandler(source.GetTask());
    // The temporary source dies at the end of this statement without a result, which abandons
    // whoever awaits its task.
    const Task<> orphan = owner.AwaitWithHandler(TaskSource<int>().GetTask());
    source.SetResult(7);
    // The first result stands, so the awaiter sees 7.
    source.SetResult(8);
    EXPECT_TRUE(trace.isEmpty());
    Frame();
    EXPECT_THAT(trace, ElementsAre("7"));
    EXPECT_TRUE(orphan.WasAbandoned());
}

TEST_F(TaskTest, WorkerGivesResultsAndErrors)
{
    EXPECT_NE(Await(RunOnWorker([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_THROW(Await(RunOnWorker([] { throw std::invalid_argument("bad"); })), std::invalid_argument);
}

TEST_F(TaskTest, FrameRunsItsPhasesInOrderAndThenSleeps)
{
    QList<FramePhase> order;
    using enum FramePhase;
    // Posted in exactly the reverse of the expected order, so that the phases and not the posting
    // decide.
    for (const FramePhase phase : {Deletions, EndOfFrame, Late, Waits, Update})
        FrameLoop::Post(phase, [&order, phase] { order << phase; });
    QStringList trace;
    Owner owner(trace);
    owner.AnswerAfter(3600);
    Frame();
    EXPECT_THAT(order, ElementsAre(Update, Waits, Late, EndOfFrame, Deletions));
    // A wait that is an hour away does not keep the loop awake.
    EXPECT_TRUE(FrameLoop::IsIdle());
    Skip(3600);
    EXPECT_TRUE(trace.contains("resumed"));
}

TEST_F(TaskTest, ScaledWaitsFollowTheTimeScale)
{
    QStringList trace;
    Owner owner(trace);
    const Task<int> task = owner.AnswerAfter(1);
    Advance(0.5);
    Clock::SetTimeScale(0.5);
    // Half a second has passed at full speed, and 0.9 at half speed adds 0.45, which makes 0.95 of
    // 1. The next 0.15 adds 0.075 and passes the end.
    Advance(0.9);
    EXPECT_TRUE(task.IsRunning());
    Advance(0.15);
    EXPECT_TRUE(task.HasSucceeded());
}

} // namespace
} // namespace Velmora::Testing
