#pragma once

#include <QProcess>

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <functional>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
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
        Install();
        // The system watches the thread that started the process, not the test program, and would kill the process
        // as soon as a thread of a test ended. The main thread, whose id is the program's, lasts as long as it.
        connect(
            this, &QProcess::stateChanged, this,
            [](ProcessState state) {
                if (state == Starting && gettid() != getpid())
                    qFatal("A test's process is to be started from the main thread");
            },
            Qt::DirectConnection);
        connect(
            this, &QProcess::started, this,
            [this] {
                if (!m_leadsGroup)
                    return;
                // A group of a start before is no longer led.
                ReapGroup();
                m_groupId = static_cast<pid_t>(processId());
            },
            Qt::DirectConnection);
    }

    /// Ends the process, if it still runs, and waits for it: a test that returns early leaves nothing behind either.
    ~ChildProcess() override
    {
        if (state() != NotRunning) {
            // While the process runs, or waits to be reaped, its group is its own.
            if (m_groupId > 0 && state() == Running)
                ::kill(-m_groupId, SIGKILL);
            kill();
            waitForFinished();
        }
        ReapGroup();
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
        m_modifier = modifier;
        Install();
    }

    /// Has the process lead a group of its own, which the programs that it starts join, and which ends with it: those
    /// that it leaves behind are ended and reaped here, where they would otherwise wait as zombies for the system's
    /// first process, which may never reap them. Called before the start.
    void LeadGroup()
    {
        // Orphans come to this program, and not to the first process. Those of other groups wait here as they did
        // there, until this program ends.
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
            qFatal("A test cannot take the processes that its processes leave");
        m_leadsGroup = true;
        Install();
    }

    /// Has the system kill this process, between its fork and the start of its program, once `parent` is gone, and
    /// ends it at once when `parent` is gone already.
    static void DieWith(pid_t parent)
    {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
    }

private:
    void Install()
    {
        QProcess::setChildProcessModifier([modifier = m_modifier, leadsGroup = m_leadsGroup, parent = getpid()] {
            DieWith(parent);
            if (leadsGroup && setpgid(0, 0) != 0)
                _exit(127);
            if (modifier)
                modifier();
            DieWith(parent);
        });
    }

    /// Ends and reaps what is left of the group once its leader has been reaped. Each that is left is then a child of
    /// this program, which holds the group's id until it is reaped, so no other group is signalled.
    void ReapGroup()
    {
        const pid_t group = std::exchange(m_groupId, 0);
        const QDeadlineTimer deadline(30'000);
        while (group > 0 && !deadline.hasExpired()) {
            const pid_t reaped = waitpid(-group, nullptr, WNOHANG);
            if (reaped < 0 && errno != EINTR)
                return;
            if (reaped == 0) {
                ::kill(-group, SIGKILL);
                QThread::msleep(10);
            }
        }
    }

    std::function<void()> m_modifier;
    bool m_leadsGroup = false;
    pid_t m_groupId = 0;
};

} // namespace Velmora::Testing
