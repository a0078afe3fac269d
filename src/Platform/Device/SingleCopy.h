#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace Velmora::Device {

/// Keeps one running copy of the app per data folder, as a desktop app does: a later start finds the folder locked,
/// hands its request to the copy that runs and leaves every file alone.
class SingleCopy {
public:
    using Handler = std::function<void(const QByteArray& request)>;

    explicit SingleCopy(const QString& dataFolder);

    /// Takes the folder's lock, and the lock of a copy that has died with it, making the folder when it is missing.
    /// False while another copy holds it. Throws `std::runtime_error` when the lock cannot be written.
    bool TryLock();

    /// From a copy that found the folder locked: sends `request`, one line, to the copy that holds the lock, waiting
    /// at most `wait` for it to listen and take it. False when it did not.
    bool HandOver(const QByteArray& request, std::chrono::milliseconds wait) const;

    /// While the lock is held: `handler` hears each request of a later start, on this thread, for as long as
    /// `context` lives. False, and logged, when nothing can listen.
    bool Listen(QObject* context, Handler handler) const;

private:
    QString SocketPath() const;

    QString m_folder;
    QLockFile m_lock;
};

} // namespace Velmora::Device
