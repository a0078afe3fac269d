#pragma once

#include <QPointer>

#include <functional>

class QSocketNotifier;

namespace Velmora::Device {

/// Turns the signals that end a desktop program from outside into the app's own quit: SIGTERM from a session's
/// logout, SIGINT from Ctrl+C and SIGHUP from a terminal that closes.
///
/// A signal may come on any thread at any moment, where almost nothing is safe to call. So the handler only notes it
/// and writes its number to a pipe, which the event loop watches; the quit then runs on the main thread as it does
/// when the user quits. One may live at a time. Once it is gone, the signals do what they did before.
class QuitSignals {
public:
    /// Catches the three from now on, but for one that the process was started to ignore. One that comes before
    /// `OnArrival` waits for it. Without a pipe, which only a process out of file descriptors lacks, it logs that and
    /// catches none.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether one of them has come since this object was made.
    bool Arrived() const;

    /// Calls `quit` on this thread, from the event loop, for the first signal, also for one that came before. Later
    /// ones are only logged: a logout sends SIGHUP right after SIGTERM, and the quit under way must not be cut short.
    /// For as long as `context` and this object live.
    void OnArrival(QObject* context, std::function<void()> quit);

private:
    int m_readEnd = -1;
    int m_writeEnd = -1;
    QPointer<QSocketNotifier> m_notifier;
};

/// Lets a write that passes the process's file-size limit fail with EFBIG, as one on a full disk fails, where the
/// system would otherwise end the process before the write could report anything.
void IgnoreFileSizeSignal();

} // namespace Velmora::Device
