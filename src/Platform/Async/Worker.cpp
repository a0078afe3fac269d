#include "Platform/Async/Worker.h"

#include "Platform/Async/PendingWork.h"
#include "Platform/Core/AppStatic.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QFutureWatcher>

namespace Velmora {
namespace {

// The pool is declared last so that it goes first: it waits for its jobs before their watchers are deleted.
struct Workers {
    QObject watchers;
    QThreadPool pool;
};
AppStatic<Workers> workers;

std::exception_ptr Attempt(const std::function<void()>& job)
{
    try {
        job();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

Task<> Detail::RunJob(std::function<void()> job)
{
    const TaskSource<> done;
    auto* watcher = new QFutureWatcher<std::exception_ptr>(&workers->watchers);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done, pending = PendingWork()] {
        const std::exception_ptr error = watcher->result();
        error ? done.SetException(error) : done.SetResult();
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&workers->pool, &Attempt, std::move(job)));
    return done.GetTask();
}

} // namespace Velmora
