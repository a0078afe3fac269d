#pragma once

#include <QPointer>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Velmora {

/// Thrown at whoever awaits a task whose owner was destroyed. It is no `std::exception`, so that error handlers let
/// it pass: the awaiting task then ends the same way, unless it awaited through `Outlive`.
class TaskAbandoned {};

/// Unwinds every task that still waits. The last step of a run, once the scene is gone.
void AbandonAllTasks();

namespace Detail {

/// What all handles of one task share, whatever its result type.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Abandoned };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    Status GetStatus() const { return m_status; }
    /// Throws the task's error, or `TaskAbandoned`, unless it succeeded.
    void ThrowUnlessSucceeded();
    /// Calls `continuation` once the task has ended in any way; at once if it has.
    void Then(std::function<void()> continuation);

    // For a task that a coroutine drives.
    void Attach(std::coroutine_handle<> frame, const QObject* owner, std::shared_ptr<const void> keptAlive);
    void RecordException(std::exception_ptr error);
    /// Notes that the coroutine waits. Whoever ends the wait calls `Resume` on the result, once.
    std::shared_ptr<TaskState> Suspend();
    bool CanResume() const;
    void Resume();
    void Return();
    void Disown();
    void Abandon();

    // For a task that a `TaskSource` drives: it ends now, and its awaiters go on from the event loop.
    void Settle(Status status, std::exception_ptr error = nullptr);

private:
    void End(Status status);
    void RunContinuations();
    void AbandonSoon();

    Status m_status = Status::Running;
    Status m_outcome = Status::Succeeded;
    std::exception_ptr m_error;
    bool m_errorSeen = false;
    std::vector<std::function<void()>> m_continuations;

    std::coroutine_handle<> m_frame;
    bool m_suspended = false;
    bool m_owned = false;
    QPointer<const QObject> m_owner;
    QMetaObject::Connection m_ownerWatch;
    std::shared_ptr<const void> m_keptAlive;
};

} // namespace Detail
} // namespace Velmora
