#pragma once

#include "Platform/Async/TaskState.h"

#include <optional>

namespace Velmora {

template <class T = void>
class Task;
template <class T = void>
class TaskSource;

namespace Detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> result;
};

template <>
struct ResultState<void> : TaskState {};

template <class T>
struct PromiseBase {
    PromiseBase() = default;

    /// A member coroutine's first argument is its object; a free one's is its first parameter.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...)
    {
        if constexpr (std::is_convertible_v<First*, const QObject*>)
            owner = &first;
        else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, const QObject*>)
            owner = first;
        else if constexpr (requires { first.weak_from_this(); })
            keptAlive = first.weak_from_this().lock();
    }

    struct FinalAwaiter : std::suspend_always {
        TaskState* state;
        void await_suspend(std::coroutine_handle<>) const noexcept { state->Return(); }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, state.get()}; }
    void unhandled_exception() { state->RecordException(std::current_exception()); }

    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    const QObject* owner = nullptr;
    std::shared_ptr<const void> keptAlive;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object();
    void return_value(T value) { this->state->result.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    Task<> get_return_object();
    void return_void() const {}
};

void ResumeAfter(TaskState& awaited, TaskState& awaiting);

} // namespace Detail

/// A handle to work on the main thread that may wait: the return type of every coroutine.
///
/// A task starts at once and runs on when its handle is dropped; an error that nobody awaits is logged. Any number of
/// callers can await it, also after it has ended. It belongs to the QObject whose member it is (a free function's to
/// its first parameter, if that points to a QObject) and unwinds instead of resuming once that object is destroyed;
/// see `TaskAbandoned`. A member task of an `enable_shared_from_this` class keeps its object alive instead.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No task yet. It counts as done, and awaiting it gives `T{}` at once.
    Task() = default;

    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const { return !m_state || m_state->GetStatus() != Status::Running; }
    bool IsRunning() const { return !IsDone(); }
    bool HasSucceeded() const { return m_state && m_state->GetStatus() == Status::Succeeded; }
    bool HasFailed() const { return m_state && m_state->GetStatus() == Status::Failed; }
    bool WasAbandoned() const { return m_state && m_state->GetStatus() == Status::Abandoned; }

    /// The result of a task that is done. Throws what awaiting it would throw.
    T Result() const
    {
        if (!m_state) {
            if constexpr (std::is_void_v<T> || std::is_default_constructible_v<T>)
                return T();
            else
                throw TaskAbandoned();
        }
        m_state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *m_state->result;
    }

    /// Calls `continuation` once the task has ended in any way; at once if it has.
    void Then(std::function<void()> continuation) const
    {
        m_state ? m_state->Then(std::move(continuation)) : continuation();
    }

    bool operator==(const Task&) const = default;

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        Detail::ResumeAfter(*m_state, *awaiting.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    using Status = Detail::TaskState::Status;
    friend promise_type;
    friend TaskSource<T>;

    explicit Task(std::shared_ptr<Detail::ResultState<T>> state)
        : m_state(std::move(state))
    {
    }

    std::shared_ptr<Detail::ResultState<T>> m_state;
};

template <class T>
Task<T> Detail::Promise<T>::get_return_object()
{
    this->state->Attach(std::coroutine_handle<Promise>::from_promise(*this), this->owner, std::move(this->keptAlive));
    return Task<T>(this->state);
}

inline Task<> Detail::Promise<void>::get_return_object()
{
    state->Attach(std::coroutine_handle<Promise>::from_promise(*this), owner, std::move(keptAlive));
    return Task<>(state);
}

/// The writing end of a task that a callback or signal completes. Copies share the task; only the first result
/// counts, awaiters go on from the event loop, and the task is abandoned when the last copy goes without a result.
template <class T>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_end->state); }
    bool IsDone() const { return m_end->state->GetStatus() != Status::Running; }

    template <class U = T>
    void SetResult(U&& value) const
    {
        if (IsDone())
            return;
        m_end->state->result.emplace(std::forward<U>(value));
        m_end->state->Settle(Status::Succeeded);
    }

    void SetResult() const
        requires std::is_void_v<T>
    {
        if (!IsDone())
            m_end->state->Settle(Status::Succeeded);
    }

    void SetException(std::exception_ptr error) const
    {
        if (!IsDone())
            m_end->state->Settle(Status::Failed, std::move(error));
    }

private:
    using Status = Detail::TaskState::Status;

    struct End {
        ~End()
        {
            if (state->GetStatus() == Status::Running)
                state->Settle(Status::Abandoned);
        }
        std::shared_ptr<Detail::ResultState<T>> state = std::make_shared<Detail::ResultState<T>>();
    };

    std::shared_ptr<End> m_end = std::make_shared<End>();
};

/// Awaits a task whose owner may die first. Gives the result, or nothing in that case; errors are thrown as usual.
template <class T>
Task<std::optional<T>> Outlive(Task<T> task)
{
    try {
        co_return co_await task;
    } catch (const TaskAbandoned&) {
        co_return std::nullopt;
    }
}

/// The same for a task without a result: false when its owner died first.
Task<bool> Outlive(Task<> task);

/// Ends when all the tasks have; the first error among them is thrown then.
Task<> WhenAll(std::vector<Task<>> tasks);

} // namespace Velmora
