/*
 * Carries a task from its start to its end and wakes whoever awaits it. A coroutine's state is
 * attached to its frame, then alternates between Suspend and Resume until Return or Abandon leads
 * to End, which destroys the frame and runs the continuations directly. A task without a coroutine
 * ends through Settle, which posts them to the event loop instead.
 */
#include "Platform/Async/TaskState.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Liveness.h"
#include "Platform/Core/Log.h"

#include <unordered_set>

namespace Velmora {
namespace {

// Raw pointers suffice: a coroutine's promise shares ownership of its state until End, which
// removes the entry before it destroys the frame.
AppStatic<std::unordered_set<Detail::TaskState*>> runningCoroutines;
AppStatic<QObject> postOffice;

void Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(&*postOffice, std::move(call), Qt::QueuedConnection);
}

} // namespace

void AbandonAllTasks()
{
    // Nothing may resume from here on, so every coroutine is first given a dead owner.
    while (!runningCoroutines->empty()) {
        // Ending one task can end others that await it, so these references keep each state valid
        // until its turn; Abandon then does nothing for those already ended.
        std::vector<std::shared_ptr<Detail::TaskState>> tasks;
        for (Detail::TaskState* task : std::exchange(*runningCoroutines, {}))
            tasks.push_back(task->shared_from_this());
        for (const auto& task : tasks)
            task->Disown();
        for (const auto& task : tasks)
            task->Abandon();
    }
}

namespace Detail {

TaskState::~TaskState()
{
    if (m_status != Status::Failed || m_errorSeen)
        return;
    try {
        std::rethrow_exception(m_error);
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("A task failed with an error of unknown type");
    }
}

void TaskState::ThrowUnlessSucceeded()
{
    if (m_status == Status::Succeeded)
        return;
    if (m_status != Status::Failed)
        throw TaskAbandoned();
    m_errorSeen = true;
    std::rethrow_exception(m_error);
}

void TaskState::Then(std::function<void()> continuation)
{
    if (m_status == Status::Running)
        m_continuations.push_back(std::move(continuation));
    else
        continuation();
}

void TaskState::Attach(std::coroutine_handle<> frame, const QObject* owner, std::shared_ptr<const void> keptAlive)
{
    m_frame = frame;
    m_owner = owner;
    // Remembered separately, because m_owner turns null when the owner dies and the task would
    // then look like one that had none.
    m_owned = owner != nullptr;
    m_keptAlive = std::move(keptAlive);
}

void TaskState::RecordException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TaskAbandoned&) {
        // The outcome is only noted here and takes effect in Return, once the coroutine has
        // reached its final suspension.
        m_outcome = Status::Abandoned;
    } catch (...) {
        m_outcome = Status::Failed;
        m_error = std::move(error);
    }
}

std::shared_ptr<TaskState> TaskState::Suspend()
{
    m_suspended = true;
    runningCoroutines->insert(this);
    // The owner died while the coroutine was running, so no signal is left to wait for.
    if (m_owned && !m_owner)
        AbandonSoon();
    else if (m_owned && !m_ownerWatch)
        m_ownerWatch = QObject::connect(m_owner.data(), &QObject::destroyed, [this] { AbandonSoon(); });
    return shared_from_this();
}

bool TaskState::CanResume() const
{
    return m_suspended && (!m_owned || IsAlive(m_owner));
}

void TaskState::Resume()
{
    if (!CanResume())
        return Abandon();
    // Cleared before resuming, since the coroutine may suspend again, and set it anew, before
    // resume() returns.
    m_suspended = false;
    m_frame.resume();
}

void TaskState::Return()
{
    End(m_outcome);
}

void TaskState::Disown()
{
    m_owned = true;
    m_owner = nullptr;
}

void TaskState::Abandon()
{
    // A posted call may arrive after the task has ended or while it runs, when its frame must not
    // be destroyed.
    if (m_suspended)
        End(Status::Abandoned);
}

void TaskState::AbandonSoon()
{
    // Not now: the owner's destructor, and its parents', are still running.
    Post([self = shared_from_this()] { self->Abandon(); });
}

void TaskState::Settle(Status status, std::exception_ptr error)
{
    m_status = status;
    m_error = std::move(error);
    if (!m_continuations.empty())
        Post([self = shared_from_this()] { self->RunContinuations(); });
}

void TaskState::End(Status status)
{
    // Destroying the frame drops the promise's reference to this state, which may be the last one.
    const auto self = shared_from_this();
    m_suspended = false;
    runningCoroutines->erase(this);
    QObject::disconnect(m_ownerWatch);
    std::exchange(m_frame, nullptr).destroy();
    // Released after the frame, whose locals may still use the object as they are destroyed.
    m_keptAlive.reset();
    // Set before the continuations run, because awaiters read it to get the result or the error.
    m_status = status;
    RunContinuations();
}

void TaskState::RunContinuations()
{
    for (const auto& continuation : std::exchange(m_continuations, {}))
        continuation();
}

} // namespace Detail
} // namespace Velmora
