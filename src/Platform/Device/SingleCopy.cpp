#include "Platform/Device/SingleCopy.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/MeetingPoint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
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

// A later start that sends nothing, or does not confirm, is cut off.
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

// The hand-over, one line each way at a time. A later start sends its request; the copy answers that it is ready
// to carry it out, or that it refuses it and why; the start confirms with an empty line while it still waits, and the
// copy answers once it has carried the request out. A copy that closes the connection before that last answer has
// carried out nothing, and the start waits on as if it had not found it.
constexpr char Ready[] = "ready";
constexpr char Refused[] = "refused ";
constexpr char TooLong[] = "too-long";
constexpr char NotUnderstood[] = "not-understood";
constexpr char Done[] = "done";

// A real request is a short line of JSON, and a push message is a few kilobytes at most: this leaves room for any
// message that a command line can pass.
constexpr qsizetype MaxRequestBytes = 96 * 1024;
// Later starts come a few at a time; more than this at once are turned away at once, as a flood of connections is, so
// that the copy never runs out of file descriptors on their account. Each has `RequestTime` to be served.
constexpr int MaxServedAtOnce = 8;
// How often a copy checks that it still listens: the system may close its socket, as when it runs out of files.
constexpr auto ListenCheck = 1s;
// How long a start that has confirmed its request waits for the copy to say that it carried it out, at the least.
constexpr auto ConfirmedTime = 2000ms;
// How long a start that holds the lock looks for a copy that still serves the folder's path.
constexpr auto LookTime = 1000ms;
// How long a round of a later start's wait looks for the copy, before it tries the lock again.
constexpr auto RoundTime = 1000ms;

/// Why a request over the limit is refused, in the copy's log and in the start's line alike.
QString TooLongReason()
{
    return Format("it is longer than {0} bytes", MaxRequestBytes);
}

/// One later start's connection, as the copy serves it.
class Visit : public QObject {
public:
    enum Step { Reading, Refusing, Confirming, CarriedOut };

    Visit(QLocalSocket* socket, const SingleCopy::Handler& handler)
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
            if (end > MaxRequestBytes || (end < 0 && m_received.size() > MaxRequestBytes))
                return Refuse(TooLong, TooLongReason());
            if (end < 0)
                return;
            m_request = m_received.left(end);
            m_received.remove(0, end + 1);
            if (!TryParseJson(m_request).value_or(Value()).IsMap())
                return Refuse(NotUnderstood, "it is not a JSON object");
            m_step = Confirming;
            m_socket->write(Ready + QByteArray("\n"));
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
        m_socket->write(Done + QByteArray("\n"));
        m_socket->disconnectFromServer();
    }

    void Refuse(const char* code, const QString& reason)
    {
        Log::Warning(Format("Refused a later start's request: {0}", reason));
        m_step = Refusing;
        m_received.clear();
        m_socket->write(Refused + QByteArray(code) + '\n');
    }

    QLocalSocket* m_socket;
    const SingleCopy::Handler& m_handler;
    Step m_step = Reading;
    QByteArray m_received;
    QByteArray m_request;
};

/// Where a copy that holds the lock takes later starts.
class Reception : public QObject {
public:
    Reception(const MeetingPoint& meetingPoint, SingleCopy::Handler handler, QObject* context)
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

    bool Open()
    {
        if (!m_meetingPoint.Listen(m_server))
            return false;
        m_check.start(ListenCheck);
        return true;
    }

    QString Error() const { return m_server.errorString(); }

private:
    void Take()
    {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            if (!MeetingPoint::IsThisUser(socket->socketDescriptor())) {
                Log::Warning("Refused a later start of another user");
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

    static void TurnAway(QLocalSocket* socket)
    {
        socket->abort();
        socket->deleteLater();
    }

    /// A server whose socket the system closed, as when an accept fails for want of files, takes nothing more.
    void ListenAgain()
    {
        if (m_server.socketDescriptor() >= 0)
            return;
        if (!std::exchange(m_stopped, true))
            Log::Warning(Format("Later starts cannot reach this copy until it listens again: {0}", Error()));
        m_server.close();
        if (m_meetingPoint.Listen(m_server))
            m_stopped = false;
    }

    void Close()
    {
        m_check.stop();
        m_server.close();
        for (Visit* visit : QList(m_visits))
            visit->Drop();
    }

    const MeetingPoint& m_meetingPoint;
    SingleCopy::Handler m_handler;
    // The server goes first, and with it the visits that it holds.
    QList<Visit*> m_visits;
    bool m_crowded = false;
    bool m_stopped = false;
    QLocalServer m_server;
    QTimer m_check;
};

/// What became of a request that a later start handed to a copy.
enum class Outcome { CarriedOut, Refused, Lost, Unanswered };

/// The next line from `socket`, without its end. None when the connection closed first (`lost`) or the time ran out.
std::optional<QByteArray> ReadLine(QLocalSocket& socket, const QDeadlineTimer& deadline, bool& lost)
{
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(Remaining(deadline)) && !socket.canReadLine()) {
            lost = socket.state() != QLocalSocket::ConnectedState;
            return std::nullopt;
        }
    }
    return socket.readLine().chopped(1);
}

/// Hands `request` to the copy at the other end of `socket`. `refusal` gets the copy's reason for one it refused.
Outcome HandTo(QLocalSocket& socket, const QByteArray& request, const QDeadlineTimer& deadline, QByteArray& refusal)
{
    bool lost = false;
    socket.write(request + '\n');
    const std::optional<QByteArray> answer = ReadLine(socket, deadline, lost);
    if (!answer)
        return lost ? Outcome::Lost : Outcome::Unanswered;
    if (answer->startsWith(Refused)) {
        refusal = answer->mid(qsizetype(std::size(Refused)) - 1);
        return Outcome::Refused;
    }
    if (*answer != Ready) {
        refusal = NotUnderstood;
        return Outcome::Refused;
    }
    // From here on this start reports success once the copy has carried the request out.
    socket.write("\n");
    // A copy acts at once on a confirmation, so one that came just before the wait ends still gets a moment.
    const QDeadlineTimer confirmed(std::max<qint64>(deadline.remainingTime(), ConfirmedTime.count()));
    if (ReadLine(socket, confirmed, lost) == Done)
        return Outcome::CarriedOut;
    return lost ? Outcome::Lost : Outcome::Unanswered;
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

bool SingleCopy::HandedOver(const QByteArray& request, std::chrono::milliseconds wait)
{
    const QString name = QGuiApplication::applicationDisplayName();
    const QDeadlineTimer deadline(wait);
    for (;;) {
        // A copy that runs on a folder moved or deleted away from this path, which this start has just made anew,
        // still writes by this path: the start hands over to it as to the holder of the lock.
        const bool locked = TryLock();
        QLocalSocket socket;
        const int look = locked ? int(LookTime.count()) : std::min(Remaining(deadline), int(RoundTime.count()));
        if (m_meetingPoint.Connect(socket, look)) {
            QByteArray refusal;
            const Outcome outcome = HandTo(socket, request, deadline, refusal);
            Release();
            if (outcome == Outcome::CarriedOut)
                return true;
            if (outcome == Outcome::Refused)
                throw std::runtime_error(
                    Format("{0} is already running, but it refuses this start's request: {1}.", name,
                           refusal == TooLong ? TooLongReason() : QString("it does not understand it"))
                        .toStdString());
            if (outcome == Outcome::Unanswered)
                break;
            // The copy quit, ended or was too busy before it carried the request out: this start waits on.
        } else if (locked) {
            return false;
        }
        Release();
        if (deadline.hasExpired())
            break;
        QThread::msleep(RetryPause.count());
    }
    throw std::runtime_error(Format("{0} is already running, but it does not answer.", name).toStdString());
}

bool SingleCopy::Listen(QObject* context, Handler handler) const
{
    auto* reception = new Reception(m_meetingPoint, std::move(handler), context);
    if (!reception->Open()) {
        Log::Warning(Format("A later start cannot reach this copy: {0}", reception->Error()));
        delete reception;
        return false;
    }
    return true;
}

QString SingleCopy::LockFilePath() const
{
    // Older versions locked this file with QLockFile, which takes the same kind of lock on it, so an older copy and
    // this one keep each other out.
    return m_folder + "/lock";
}

} // namespace Velmora::Device
