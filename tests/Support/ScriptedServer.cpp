/*
 * Collects the bytes of each loopback connection until a whole HTTP request parses, records it,
 * lets `answer` replace `reply` when it is set, and writes the reply out as its delivery says. The
 * slow deliveries hold a `PendingWork::Excuse`, so that `TestBase::ProcessEvents` gives up waiting
 * for them and frames go on.
 */
#include "Support/ScriptedServer.h"

#include "Platform/Async/PendingWork.h"
#include "Platform/Async/Waits.h"

#include <QTcpSocket>

#include <optional>

namespace Velmora::Testing {
namespace {

/// Nothing until the whole request has arrived.
std::optional<ScriptedServer::Request> Parse(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QByteArrayList lines = received.left(headEnd).split('\n');
    ScriptedServer::Request request{lines.takeFirst().split(' ').value(1), {}, received.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Splitting at line feeds leaves a carriage return on the value, which `trimmed` removes.
        // Only the first colon divides, so "Host: a:80" gives "host" and "a:80".
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // With a content-length of 10 and 4 bytes so far, the caller waits for more. Without that
    // header the length counts as 0, and the request is complete once its head is.
    return request.body.size() >= request.headers.value("content-length").toInt() ? std::optional(request)
                                                                                  : std::nullopt;
}

// Takes the body by value, because the coroutine outlives the call and `reply` may change between
// two bytes.
Task<> Trickle(QTcpSocket* socket, QByteArray body)
{
    for (const char byte : body) {
        {
            // The server waits for the clock, as a slow one would.
            const PendingWork::Excuse waiting;
            co_await WaitRealSeconds(0.4);
        }
        socket->write(&byte, 1);
    }
    socket->disconnectFromHost();
}

} // namespace

ScriptedServer::ScriptedServer()
{
    if (!listen(QHostAddress::LocalHost))
        throw std::runtime_error(errorString().toStdString());
    // Kept because `serverPort()` is 0 once the server is closed, while `Url` must still name the
    // refused port.
    m_port = serverPort();
    connect(this, &QTcpServer::newConnection, this, [this] { Serve(nextPendingConnection()); });
}

QUrl ScriptedServer::Url(const QString& target) const
{
    return QUrl("http://127.0.0.1:" + QString::number(m_port) + target);
}

void ScriptedServer::Serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const auto request = Parse(received)) {
            requests += *request;
            if (answer)
                reply = answer(*request);
            Answer(socket);
        }
    });
}

void ScriptedServer::Answer(QTcpSocket* socket)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status)
                      + " Scripted\r\nconnection: close\r\ncontent-length: " + QByteArray::number(reply.body.size())
                      + "\r\n";
    for (const auto& [name, value] : reply.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n");
    if (reply.delivery == Delivery::Trickled) {
        Trickle(socket, reply.body);
        return;
    }
    // The head has announced the full length, so a halved body of 5 bytes sends 2 and the client
    // can tell that 3 are missing.
    socket->write(reply.delivery == Delivery::Whole ? reply.body : reply.body.left(reply.body.size() / 2));

    // The capture lives as long as the connection to the socket, so the wait stays excused until
    // the socket is destroyed.
    if (reply.delivery == Delivery::Stalled)
        connect(socket, &QObject::destroyed, socket, [heldUntilThen = PendingWork::Excuse()] {});
    else
        socket->disconnectFromHost();
}

} // namespace Velmora::Testing
