#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QTimer>

#include <functional>

class QLocalSocket;

namespace Velmora::Device {

class MeetingPoint;

/// Where a copy that holds the lock of a data folder takes the later starts that find the folder locked: the copy's
/// side of the hand-over, as `SingleCopy` is the start's.
class Reception : public QObject {
public:
    using Handler = std::function<void(const QByteArray& request)>;

    /// `handler` carries out, on this thread, the requests that the reception takes, which are those that
    /// `SingleCopy::Listen` names. `context` owns the reception; `meetingPoint` outlives it.
    Reception(const MeetingPoint& meetingPoint, Handler handler, QObject* context);

    /// Listens for later starts. False, with `Error()`, when nothing can listen.
    bool Open();
    QString Error() const;

private:
    class Visit;

    void Take();
    static void TurnAway(QLocalSocket* socket);
    /// A server whose socket the system closed, as when an accept fails for want of files, takes nothing more.
    void ListenAgain();
    void Close();

    const MeetingPoint& m_meetingPoint;
    Handler m_handler;
    // The server goes first, and with it the visits that it holds.
    QList<Visit*> m_visits;
    bool m_crowded = false;
    // Runs out once no start of another user has come for a while, which ends a run of them; it has run out at first.
    QDeadlineTimer m_anotherUser;
    bool m_stopped = false;
    QLocalServer m_server;
    QTimer m_check;
};

} // namespace Velmora::Device
