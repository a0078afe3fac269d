#include "Platform/Device/Reception.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/HandOver.h"
#include "Platform/Device/MeetingPoint.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <utility>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

// A later start that sends nothing, or does not confirm, is cut off.
constexpr auto RequestTime = 5s;
// Later starts come a few at a time; more than this at once are turned away at once, as a flood of connections is, so
// that the copy never runs out of file descriptors on their account. Each has `RequestTime` to be served.
constexpr int MaxServedAtOnce = 8;
// How often a copy checks that it still listens: the system may close its socket, as when it runs out of files.
constexpr auto ListenCheck = 1s;
// Any user may connect, and a program of another user may do so over and over, thousands of times a second, each
// refused at once. The log tells of the first of such a run, and of none after it until none has come for this long:
// a run that goes on for hours costs a line, and one that comes back later is told of again, a line a minute at most.
constexpr auto AnotherUserQuiet = 1min;

} // namespace

/// One later start's connection, as the copy serves it.
class Reception::Visit : public QObject {
public:
    enum Step { Reading, Refusing, Confirming, CarriedOut };

    Visit(QLocalSocket* socket, const Handler& handler)
        : QObject(socket)
        , m_socket(socket)
        , m_handler(handler)
    {
        connect(socket, &QLocalSocket::readyRead, this, &Visit::Read);
        connect(socket, &QLocalSocket::disconnected, this, [this] {
            if (m_step == Confirming)
                Log::Info("A later start gave up before its request was taken, which is dropped");
            m_socket->deleteLater();
        });
        QTimer::singleShot(RequestTime, this, [this] { m_socket->abort(); });
    }

    /// As the copy quits: drops the request unless it was carried out.
    void Drop()
    {
        if (m_step == CarriedOut)
            return;
        if (m_step == Confirming)
            Log::Info("A later start's request is dropped as this copy quits, and the start waits to run in its place");
        m_step = CarriedOut;
        m_socket->abort();
    }

private:
    void Read()
    {
        m_received += m_socket->readAll();
        if (m_step == Refusing) {
            // What is left of a request that was refused is read and forgotten until the start has read why.
            m_received.clear();
            return;
        }
        const qsizetype end = m_received.indexOf('\n');
        if (m_step == Reading) {
            if (end > HandOver::MaxRequestBytes || (end < 0 && m_received.size() > HandOver::MaxRequestBytes))
                return Refuse(HandOver::TooLong, HandOver::TooLongReason());
            if (end < 0)
                return;
            m_request = m_received.left(end);
            m_received.remove(0, end + 1);
            if (!TryParseJson(m_request).value_or(Value()).IsMap())
                return Refuse(HandOver::NotUnderstood, "it is not a JSON object");
            m_step = Confirming;
            m_socket->write(HandOver::Ready + QByteArray("\n"));
        }
        if (m_step != Confirming || m_received.isEmpty())
            return;
        if (!m_received.startsWith('\n')) {
            Log::Warning("A later start sent something else than its confirmation; its request is dropped");
            m_step = CarriedOut;
            m_socket->abort();
            return;
        }
        m_step = CarriedOut;
        m_handler(m_request);
        m_socket->write(HandOver::Done + QByteArray("\n"));
        m_socket->disconnectFromServer();
    }

    void Refuse(const char* code, const QString& reason)
    {
        Log::Warning(Format("Refused a later start's request: {0}", reason));
        m_step = Refusing;
        m_received.clear();
        m_socket->write(HandOver::Refused + QByteArray(code) + '\n');
    }

    QLocalSocket* m_socket;
    const Handler& m_handler;
    Step m_step = Reading;
    QByteArray m_received;
    QByteArray m_request;
};

Reception::Reception(const MeetingPoint& meetingPoint, Handler handler, QObject* context)
    : QObject(context)
    , m_meetingPoint(meetingPoint)
    , m_handler(std::move(handler))
{
    connect(&m_server, &QLocalServer::newConnection, this, &Reception::Take);
    // The quit saves for a while yet before the lock goes: a start meanwhile waits for it and then runs.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &Reception::Close);
    m_check.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_check, &QTimer::timeout, this, &Reception::ListenAgain);
}

bool Reception::Open()
{
    if (!m_meetingPoint.Listen(m_server))
        return false;
    m_check.start(ListenCheck);
    return true;
}

QString Reception::Error() const
{
    return m_server.errorString();
}

void Reception::Take()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!MeetingPoint::IsThisUser(socket->socketDescriptor())) {
            if (m_anotherUser.hasExpired())
                Log::Warning(Format(
                    "Refused a later start of another user; any more that follow less than {0} s apart are refused "
                    "without a line",
                    std::chrono::seconds(AnotherUserQuiet).count()));
            m_anotherUser.setRemainingTime(AnotherUserQuiet);
            TurnAway(socket);
        } else if (m_visits.size() >= MaxServedAtOnce) {
            if (!std::exchange(m_crowded, true))
                Log::Warning(Format("Turned away later starts beyond {0} at once", MaxServedAtOnce));
            TurnAway(socket);
        } else {
            Visit* visit = m_visits.emplace_back(new Visit(socket, m_handler));
            connect(visit, &QObject::destroyed, this, [this, visit] {
                m_visits.removeOne(visit);
                if (m_visits.isEmpty())
                    m_crowded = false;
            });
        }
    }
}

void Reception::TurnAway(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

void Reception::ListenAgain()
{
    if (m_server.socketDescriptor() >= 0)
        return;
    if (!std::exchange(m_stopped, true))
        Log::Warning(Format("Later starts cannot reach this copy until it listens again: {0}", Error()));
    m_server.close();
    if (m_meetingPoint.Listen(m_server))
        m_stopped = false;
}

void Reception::Close()
{
    m_check.stop();
    m_server.close();
    for (Visit* visit : QList(m_visits))
        visit->Drop();
}

} // namespace Velmora::Device
