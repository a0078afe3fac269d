/*
 * Turns HTTP requests arriving on the loopback address into `Request` values and hands each, with
 * its socket, to the receiver given at construction. Nothing is answered here unasked: the
 * receiver has `Reply` write the response by hand and close the connection, at once or later.
 */
#include "LocalBackend/Core/Listener.h"

#include "Platform/Core/Format.h"
#include "Platform/Net/Http.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>

namespace Velmora::LocalBackend {

Listener::Listener(quint16 port, Receiver receiver)
    : m_server(new QTcpServer(this))
    , m_receiver(std::move(receiver))
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(
            Format("Cannot listen on 127.0.0.1:{0}: {1}", port, m_server->errorString()).toStdString());
    bind(m_server);
}

quint16 Listener::Port() const
{
    return m_server->serverPort();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The enum's key is "Get" where HTTP says "GET", hence the upper-casing below.
    const QByteArray method
        = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
    Request received{method.toUpper(), request.url(), {}, request.body(), {}};
    for (const auto& [name, value] : request.headers())
        received.headers.Set(name, value);
    m_receiver(socket, std::move(received));
    return true;
}

void Listener::Reply(QTcpSocket* socket, const Response& response, bool isCut)
{
    // A delayed answer may find the client already gone.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = Format("HTTP/1.1 {0} {1}\r\n", response.status, Http::StatusText(response.status)).toLatin1();
    for (const auto& [name, value] : response.headers.Fields())
        head += name + ": " + value + "\r\n";
    // The length is that of the whole body even with `isCut`: a 10-byte body announces 10, sends 5
    // and closes, so the client sees a broken transfer.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + (isCut ? response.body.left(response.body.size() / 2) : response.body));
    socket->disconnectFromHost();
}

} // namespace Velmora::LocalBackend
