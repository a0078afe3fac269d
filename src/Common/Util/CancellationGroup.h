#pragma once

#include "Platform/Async/Task.h"

#include <set>

namespace Velmora::Common::Util {

/// Tells whether a newer load has made this one stale. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return *m_cancelled; }

private:
    friend class CancellationGroup;
    std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

/// Lets the newest of a screen's loads win. Cancelling stops no load: its caller awaits it, then checks the token.
class CancellationGroup {
public:
    template <class T>
    CancellationToken AddTask(const Task<T>& task)
    {
        const CancellationToken token;
        m_cancellationTokenSources->insert(token.m_cancelled);
        task.Then([sources = m_cancellationTokenSources, token] { sources->erase(token.m_cancelled); });
        return token;
    }

    template <class T>
    CancellationToken AddTaskAndCancelOthers(const Task<T>& task)
    {
        CancelTasks();
        return AddTask(task);
    }

    void CancelTasks();

private:
    using Sources = std::set<std::shared_ptr<bool>>;

    // Shared with the loads, which may end after the group is gone.
    std::shared_ptr<Sources> m_cancellationTokenSources = std::make_shared<Sources>();
};

} // namespace Velmora::Common::Util
