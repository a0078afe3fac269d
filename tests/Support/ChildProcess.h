#pragma once

#include <QProcess>

#include <csignal>
#include <functional>

#include <sys/prctl.h>
#include <unistd.h>

namespace Velmora::Testing {

/// A process that a test starts, which the system kills once the test program is gone, however it ended: a test
/// that is killed or aborts leaves nothing running. Functions that take one take a `ChildProcess&`, since a modifier
/// set through a plain `QProcess` would replace the watch.
class ChildProcess : public QProcess {
public:
    explicit ChildProcess(QObject* parent = nullptr)
        : QProcess(parent)
    {
        setChildProcessModifier({});
        // The system watches the thread that started the process, not the test program, and would kill the process
        // as soon as a thread of a test ended. The main thread, whose id is the program's, lasts as long as it.
        connect(
            this, &QProcess::stateChanged, this,
            [](ProcessState state) {
                if (state == Starting && gettid() != getpid())
                    qFatal("A test's process is to be started from the main thread");
            },
            Qt::DirectConnection);
    }

    /// Ends the process, if it still runs, and waits for it: a test that returns early leaves nothing behind either.
    ~ChildProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Sends `number` to the process. False when it does not run, since its id is then 0, which would send the signal
    /// to every process of the test's group.
    bool Signal(int number) const
    {
        const auto id = static_cast<pid_t>(processId());
        return id > 0 && ::kill(id, number) == 0;
    }

    /// `modifier` runs between the fork and the start of the program, where only calls of the system may be made. It
    /// may change the process's user, which clears the system's watch, so that is set again after it; one that goes
    /// on at length as another user calls `DieWith` itself.
    void setChildProcessModifier(const std::function<void()>& modifier)
    {
        QProcess::setChildProcessModifier([modifier, parent = getpid()] {
            DieWith(parent);
            if (modifier)
                modifier();
            DieWith(parent);
        });
    }

    /// Has the system kill this process, between its fork and the start of its program, once `parent` is gone, and
    /// ends it at once when `parent` is gone already.
    static void DieWith(pid_t parent)
    {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
    }
};

} // namespace Velmora::Testing
