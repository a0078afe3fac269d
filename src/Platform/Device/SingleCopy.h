#pragma once

#include "Platform/Device/MeetingPoint.h"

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
    /// Lets the folder go. The system does so too, however the process ends.
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    /// Takes the folder's lock, making the folder when it is missing. Only a running copy keeps it: a lock that a copy
    /// left as it ended, or that another machine wrote, is taken over at once with a line in the log. Nothing needs
    /// to be written, so a full disk does not stop it. False while another copy holds it. Throws
    /// `std::runtime_error` when the folder can be neither made nor locked.
    bool TryLock();

    /// From a copy that found the folder locked: sends `request`, one line, to the copy that holds the lock, waiting
    /// at most `wait` for it to listen and take it. False when it did not, and the copy then drops the request.
    bool HandOver(const QByteArray& request, std::chrono::milliseconds wait) const;

    /// While the lock is held: `handler` hears each request of a later start of the same user, on this thread, for as
    /// long as `context` lives. False, and logged, when nothing can listen.
    bool Listen(QObject* context, Handler handler) const;

private:
    QString LockFilePath() const;
    void Release();

    QString m_folder;
    MeetingPoint m_meetingPoint;
    int m_folderLock = -1;
    int m_fileLock = -1;
};

} // namespace Velmora::Device
