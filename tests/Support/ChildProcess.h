#pragma once

#include <QProcess>

#include <csignal>
#include <functional>

#include <sys/prctl.h>
#include <unistd.h>

namespace Velmora::Testing {

/// A process that a test starts, which the system kills once the test program is gone, however it ended: a test
/// that is killed or aborts leaves nothing running. It is to be started from the main thread, since the system
/// watches the thread that started it.
class ChildProcess : public QProcess {
public:
    explicit ChildProcess(QObject* parent = nullptr)
        : QProcess(parent)
    {
        setChildProcessModifier({});
    }

    /// `modifier` runs first, between the fork and the start of the program, where only calls of the system may be
    /// made. It may change the process's user, which would clear the system's watch, so that is set after it.
    void setChildProcessModifier(const std::function<void()>& modifier)
    {
        QProcess::setChildProcessModifier([modifier, parent = getpid()] {
            if (modifier)
                modifier();
            // A parent that ended before the watch was set leaves the child to another process at once.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
                _exit(127);
        });
    }
};

} // namespace Velmora::Testing
