#include "Platform/Device/SingleCopy.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

// A request is one short line of JSON; a peer that sends more, or nothing, is cut off.
constexpr qint64 MaxRequestBytes = 64 * 1024;
constexpr auto RequestTime = 5s;
constexpr auto RetryPause = 100ms;

int Remaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

void Serve(QLocalSocket* socket, const SingleCopy::Handler& handler)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(RequestTime, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handler] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > MaxRequestBytes)
                socket->abort();
            return;
        }
        const QByteArray request = socket->readLine(MaxRequestBytes).trimmed();
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        // The answer tells the later start that its request has been taken.
        socket->write("\n");
        socket->disconnectFromServer();
        handler(request);
    });
}

} // namespace

SingleCopy::SingleCopy(const QString& dataFolder)
    : m_folder(dataFolder)
    , m_lock(dataFolder + "/lock")
{
    // By default a lock older than 30 s counts as stale, which would hand the folder to a second copy of one that
    // has simply run that long. A lock is stale when the process that took it has gone, which QLockFile checks by
    // its id and name, and by the machine's boot.
    m_lock.setStaleLockTime(0);
}

bool SingleCopy::TryLock()
{
    const auto failure = [&](const QString& reason) {
        return std::runtime_error(Format("Cannot lock the data folder {0}: {1}", m_folder, reason).toStdString());
    };
    if (!Files::MakeFolder(m_folder))
        throw failure("it cannot be made");
    if (m_lock.tryLock(0ms))
        return true;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return false;
    case QLockFile::PermissionError:
        throw failure("it may not be written to");
    default:
        throw failure("the lock file cannot be written");
    }
}

bool SingleCopy::HandOver(const QByteArray& request, std::chrono::milliseconds wait) const
{
    const QDeadlineTimer deadline(wait);
    const QString path = SocketPath();
    QLocalSocket socket;
    // The copy that holds the lock listens only once its window has been made.
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(Remaining(deadline)))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryPause.count());
    }
    socket.write(request + '\n');
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(Remaining(deadline)))
            return false;
    }
    return true;
}

bool SingleCopy::Listen(QObject* context, Handler handler) const
{
    auto* server = new QLocalServer(context);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = SocketPath();
    // A socket that is there already was left by a copy that died: this one holds the lock.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        Log::Warning(Format("A later start cannot reach this copy at {0}: {1}", path, server->errorString()));
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, handler = std::move(handler)] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            Serve(socket, handler);
    });
    return true;
}

QString SingleCopy::SocketPath() const
{
    // The runtime folder is the user's alone and always on this machine, but it is shared by all of the user's data
    // folders, so the name comes from the folder's real path. Without a runtime folder the data folder serves.
    const QString runtime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                                ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                : QString();
    if (runtime.isEmpty())
        return m_folder + "/socket";
    const QByteArray folder = QFile::encodeName(QFileInfo(m_folder).canonicalFilePath());
    const QByteArray sum = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return runtime + "/velmora-parent-" + QString::fromLatin1(sum);
}

} // namespace Velmora::Device
