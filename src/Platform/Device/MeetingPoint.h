#pragma once

#include <QString>

class QLocalServer;
class QLocalSocket;

namespace Velmora::Device {

/// Where the copy that holds a data folder listens for later starts of the same user, and where a later start looks
/// for it.
class MeetingPoint {
public:
    explicit MeetingPoint(const QString& dataFolder);

    /// Makes `server` listen where later starts look for this folder's copy. False, with the server's error, when it
    /// cannot.
    bool Listen(QLocalServer& server) const;

    /// Connects `socket` to a copy of this user that serves this folder, waiting at most `waitMs` for the connection.
    /// False, with `socket` unconnected, when no such copy listens.
    bool Connect(QLocalSocket& socket, int waitMs) const;

    /// Whether the process at the other end of a connected local socket runs as this process's user.
    static bool IsThisUser(qintptr socket);

private:
    QString Name() const;

    QString m_folder;
};

} // namespace Velmora::Device
