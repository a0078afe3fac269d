#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace Velmora::Device {

/// Where the copy that holds a data folder listens for later starts of the same user, and where a later start looks
/// for it.
///
/// The copy listens at a name in the abstract namespace made of the user's id, a sum of the folder's real path, a sum
/// of what the folder is on its disk (so that every path to it gives the same), and a random part. Any user may bind
/// any name, so no name is the copy's by right: a later start lists the names that are listened at, and tells its
/// request only to a process of its own user.
class MeetingPoint {
public:
    explicit MeetingPoint(const QString& dataFolder);

    /// Makes `server` listen where later starts look for this folder's copy. False, with the server's error, when it
    /// cannot.
    bool Listen(QLocalServer& server) const;

    /// Connects `socket` to a copy of this user that serves this folder, or one that served the folder at this path,
    /// waiting at most `waitMs` for one whose queue is full. False, with `socket` unconnected, when no such copy
    /// listens; that costs one read of the system's list of sockets.
    bool Connect(QLocalSocket& socket, int waitMs) const;

    /// Whether the process at the other end of a connected local socket runs as this process's user.
    static bool IsThisUser(qintptr socket);

private:
    /// What a name says of the copy that listens at it.
    struct Marks {
        QByteArray path;
        QByteArray folder;
    };

    Marks MarksNow() const;

    QString m_folder;
    mutable std::optional<Marks> m_served;
    mutable bool m_toldOfAnotherUser = false;
};

} // namespace Velmora::Device
