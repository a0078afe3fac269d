#pragma once

#include <QMap>
#include <QTcpServer>
#include <QUrl>

namespace Velmora::Testing {

/// An HTTP server on loopback that answers as the test says, however wrongly, and keeps the requests.
class ScriptedServer : private QTcpServer {
public:
    /// By lower-case name.
    using Headers = QMap<QByteArray, QByteArray>;

    struct Request {
        QByteArray target;
        Headers headers;
        QByteArray body;
    };

    enum class Delivery {
        Whole,
        /// The connection closes after half of the body.
        Cut,
        /// Half of the body arrives, and then nothing while the clock runs on.
        Stalled,
        /// One byte of the body every 0.4 seconds.
        Trickled,
    };

    struct Reply {
        QByteArray body;
        Headers headers;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };

    ScriptedServer();

    QUrl Url(const QString& target = "/") const;
    /// Refuses connections from now on.
    void Stop() { close(); }

    Reply reply;
    /// When set, chooses `reply` anew for each request.
    std::function<Reply(const Request&)> answer;
    QList<Request> requests;

private:
    void Serve(QTcpSocket* socket);
    void Answer(QTcpSocket* socket);

    quint16 m_port = 0;
};

} // namespace Velmora::Testing
