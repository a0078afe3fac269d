#pragma once

#include "Platform/Device/MeetingPoint.h"
#include "Platform/Device/Reception.h"

#include <QString>

#include <chrono>

namespace Velmora::Device {

/// Keeps one running copy of the app per data folder, as a desktop app does: a later start finds the folder locked,
/// hands its request to the copy that runs and leaves every file alone.
class SingleCopy {
public:
    using Handler = Reception::Handler;

    explicit SingleCopy(const QString& dataFolder);
    /// Lets the folder go. The system does so too, however the process ends.
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    /// The one question of a start: whether it runs, or has handed `request`, one line of JSON, to the copy that
    /// serves the folder and is to end. True once that copy has carried the request out. False once this start holds
    /// the lock and no copy serves the folder's path, as one whose folder was moved or deleted away from it still
    /// does; a copy that quits or ends meanwhile lets this start run in its place. Throws `std::runtime_error` with a
    /// line for the user when the copy that holds the lock neither carries the request out within `wait` nor lets
    /// the lock go, and when it refuses the request; `SetupError` when the folder can be neither made nor locked.
    bool HandedOver(const QByteArray& request, std::chrono::milliseconds wait);

    /// Takes the folder's lock, making the folder when it is missing. Only a running copy keeps it: a lock that a copy
    /// left as it ended, or that another machine wrote, is taken over at once with a line in the log. Nothing needs
    /// to be written, so a full disk does not stop it. False while another copy holds it. Throws
    /// `SetupError` when the folder can be neither made nor locked.
    bool TryLock();

    /// While the lock is held: `handler` carries out each request of a later start of the same user that is whole,
    /// is a JSON object and is confirmed, on this thread, for as long as `context` and this object live. From the
    /// start of the application's quit it takes none. False, and logged, when nothing can listen.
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
