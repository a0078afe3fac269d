#include "Platform/Device/SingleCopy.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/MeetingPoint.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

// A request is one short line of JSON; a peer that sends more, or nothing, is cut off.
constexpr qint64 MaxRequestBytes = 64 * 1024;
constexpr auto RequestTime = 5s;
constexpr auto RetryPause = 100ms;
// A copy that quits deletes its lock file, so a start may find the file it opened gone once it holds it.
constexpr int LockFileTries = 5;

int Remaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

/// One of the system's locks, as a later start found it. `descriptor` holds the lock when it was taken.
struct Attempt {
    enum Outcome { Taken, HeldByAnother, Impossible } outcome;
    int descriptor = -1;
    QString reason;
};

/// Locks what `descriptor` has open, which it closes unless the lock was taken. The lock is the open file's: the
/// system lets it go with the last descriptor of it, when the process ends however it ends.
Attempt Lock(int descriptor)
{
    if (descriptor < 0)
        return {Attempt::Impossible, -1, Files::ReasonFor(errno)};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return {Attempt::Taken, descriptor, {}};
    const int error = errno;
    close(descriptor);
    return {error == EWOULDBLOCK ? Attempt::HeldByAnother : Attempt::Impossible, -1, Files::ReasonFor(error)};
}

bool IsAt(int descriptor, const QByteArray& path)
{
    struct stat opened = {};
    struct stat there = {};
    return fstat(descriptor, &opened) == 0 && lstat(path.constData(), &there) == 0 && opened.st_dev == there.st_dev
           && opened.st_ino == there.st_ino;
}

/// What a lock file says of the copy that left it. Older versions wrote their process id, program and machine on
/// lines of their own; this one writes nothing.
QString LeftBy(int descriptor)
{
    char bytes[256];
    const ssize_t size = pread(descriptor, bytes, sizeof bytes, 0);
    if (size < 0)
        return "it cannot be read";
    if (size == 0)
        return "it is empty";
    const QStringList lines = QString::fromUtf8(bytes, size).split('\n');
    bool isNumber = false;
    lines[0].toLongLong(&isNumber);
    if (!isNumber)
        return "it names no process";
    if (lines.size() > 2 && !lines[2].isEmpty())
        return Format("it names process {0} on {1}", lines[0], lines[2]);
    return Format("it names process {0}", lines[0]);
}

/// Opens the lock file, making it when it is missing; `made` says which. A file that another user left, which may
/// not be written, can still be locked.
int OpenLockFile(const QByteArray& path, bool& made)
{
    made = true;
    const int fresh = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fresh >= 0 || errno != EEXIST)
        return fresh;
    made = false;
    const int left = open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (left >= 0 || errno != EACCES)
        return left;
    return open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

/// Locks the lock file at `path`, and takes over one that no running copy holds.
Attempt LockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    Attempt attempt{Attempt::Impossible, -1, "it keeps changing"};
    for (int tries = 0; tries < LockFileTries; ++tries) {
        bool made = false;
        const int descriptor = OpenLockFile(name, made);
        const int error = errno;
        if (descriptor < 0 && (error == EACCES || error == ELOOP) && unlink(name.constData()) == 0) {
            // A copy of this user can no more open, and so lock, such a file than this one, nor can it lock a link.
            Log::Info(Format("Made the lock file {0} again: {1}", path, Files::ReasonFor(error)));
            continue;
        }
        errno = error;
        attempt = Lock(descriptor);
        if (attempt.outcome != Attempt::Taken)
            return attempt;
        if (!IsAt(attempt.descriptor, name)) {
            close(attempt.descriptor);
            attempt = {Attempt::Impossible, -1, "it keeps changing"};
            continue;
        }
        if (!made) {
            Log::Info(Format("Took over the lock file {0}, which no running copy holds: {1}", path,
                             LeftBy(attempt.descriptor)));
            // What an older version wrote there no longer holds; an empty file needs no room on the disk.
            (void)ftruncate(attempt.descriptor, 0);
        }
        return attempt;
    }
    return attempt;
}

/// Takes a request in two steps. The copy answers once it has the request, and carries it out only when the later
/// start, which has then stopped waiting, confirms. A start that gave up first, as while this copy was held up, has
/// told its user that nothing happened, so its request is dropped.
void Serve(QLocalSocket* socket, const SingleCopy::Handler& handler)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(RequestTime, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto request = std::make_shared<std::optional<QByteArray>>();
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [request] {
        if (*request)
            Log::Info("A later start gave up before its request was taken, which is dropped");
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handler, request] {
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine(MaxRequestBytes).trimmed();
            if (!*request) {
                *request = line;
                socket->write("\n");
                continue;
            }
            const QByteArray taken = std::exchange(*request, std::nullopt).value();
            QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
            socket->disconnectFromServer();
            handler(taken);
            return;
        }
        if (socket->bytesAvailable() > MaxRequestBytes)
            socket->abort();
    });
}

} // namespace

SingleCopy::SingleCopy(const QString& dataFolder)
    : m_folder(dataFolder)
    , m_meetingPoint(dataFolder)
{
}

SingleCopy::~SingleCopy()
{
    Release();
}

bool SingleCopy::TryLock()
{
    if (!Files::MakeFolder(m_folder))
        throw std::runtime_error(Format("Cannot lock the data folder {0}: it cannot be made", m_folder).toStdString());
    // The folder's own lock needs nothing written, so it holds on a full or read-only disk. The lock file's holds on a
    // network file system too, where a folder cannot be locked, and against older versions, which lock only the file.
    const Attempt folder = Lock(open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    m_folderLock = folder.descriptor;
    if (folder.outcome == Attempt::HeldByAnother)
        return false;
    const Attempt file = LockFile(LockFilePath());
    m_fileLock = file.descriptor;
    if (file.outcome == Attempt::HeldByAnother) {
        Release();
        return false;
    }
    if (folder.outcome == Attempt::Impossible && file.outcome == Attempt::Impossible)
        throw std::runtime_error(
            Format("Cannot lock the data folder {0}: {1}; nor its lock file: {2}", m_folder, folder.reason, file.reason)
                .toStdString());
    if (file.outcome == Attempt::Impossible)
        Log::Warning(Format("The lock file {0} cannot be used ({1}); the data folder's own lock keeps other copies out",
                            LockFilePath(), file.reason));
    return true;
}

void SingleCopy::Release()
{
    // The file goes while it is still locked. A start that opened it just before finds, once it holds it, that it is
    // no longer the one at the path, and makes another.
    if (m_fileLock >= 0) {
        const QByteArray path = QFile::encodeName(LockFilePath());
        if (IsAt(m_fileLock, path))
            unlink(path.constData());
        close(std::exchange(m_fileLock, -1));
    }
    if (m_folderLock >= 0)
        close(std::exchange(m_folderLock, -1));
}

bool SingleCopy::HandOver(const QByteArray& request, std::chrono::milliseconds wait) const
{
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    // The copy that holds the lock listens only once its window has been made.
    while (!m_meetingPoint.Connect(socket, Remaining(deadline))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryPause.count());
    }
    socket.write(request + '\n');
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(Remaining(deadline)))
            return false;
    }
    // From here on this start reports success, so the copy may carry the request out.
    socket.write("\n");
    return socket.flush() && socket.bytesToWrite() == 0;
}

bool SingleCopy::Listen(QObject* context, Handler handler) const
{
    auto* server = new QLocalServer(context);
    if (!m_meetingPoint.Listen(*server)) {
        Log::Warning(Format("A later start cannot reach this copy: {0}", server->errorString()));
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, handler = std::move(handler)] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            if (MeetingPoint::IsThisUser(socket->socketDescriptor())) {
                Serve(socket, handler);
                continue;
            }
            Log::Warning("Refused a later start of another user");
            socket->abort();
            socket->deleteLater();
        }
    });
    return true;
}

QString SingleCopy::LockFilePath() const
{
    // Older versions locked this file with QLockFile, which takes the same kind of lock on it, so an older copy and
    // this one keep each other out.
    return m_folder + "/lock";
}

} // namespace Velmora::Device
