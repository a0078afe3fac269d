/*
 * Links a waiting coroutine to the task it awaits, and builds waits that absorb abandonment or
 * join several tasks.
 */
#include "Platform/Async/Task.h"

namespace Velmora {

void Detail::ResumeAfter(TaskState& awaited, TaskState& awaiting)
{
    awaited.Then([task = awaiting.Suspend()] { task->Resume(); });
}

Task<bool> Outlive(Task<> task)
{
    try {
        co_await task;
        co_return true;
    } catch (const TaskAbandoned&) {
        co_return false;
    }
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks) {
        const TaskSource<> ended;
        // Waiting through Then does not throw, so a failed task cannot cut short the wait for the
        // rest.
        task.Then([ended] { ended.SetResult(); });
        co_await ended.GetTask();
    }
    for (const Task<>& task : tasks)
        task.Result();
}

} // namespace Velmora
