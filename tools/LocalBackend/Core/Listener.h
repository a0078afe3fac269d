#pragma once

#include "LocalBackend/Core/Exchange.h"

#include <QAbstractHttpServer>

class QTcpServer;

namespace Velmora::LocalBackend {

/// Takes HTTP requests on 127.0.0.1, and leaves it to the receiver when and how to answer on the socket.
class Listener : public QAbstractHttpServer {
public:
    using Receiver = std::function<void(QTcpSocket*, Request)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when the port cannot be had.
    Listener(quint16 port, Receiver receiver);

    quint16 Port() const;

    /// Sends the response, or with `isCut` only the first half of its body, and closes the connection.
    static void Reply(QTcpSocket* socket, const Response& response, bool isCut = false);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    QTcpServer* m_server;
    Receiver m_receiver;
};

} // namespace Velmora::LocalBackend
