#include "Platform/Device/SingleCopy.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SetupError.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/HandOver.h"
#include "Platform/Device/Reception.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Device {
namespace {

using namespace std::chrono_literals;

constexpr auto RetryPause = 100ms;
// How long a start that has confirmed its request waits for the copy to say that it carried it out, at the least.
constexpr auto ConfirmedTime = 2000ms;
// How long a start that holds the lock looks for a copy that still serves the folder's path.
constexpr auto LookTime = 1000ms;
// How long a round of a later start's wait looks for the copy, before it tries the lock again.
constexpr auto RoundTime = 1000ms;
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

SetupError FolderError(const QString& folder, const QString& reason)
{
    return {SetupError::Kind::UnusableDataFolder, folder, reason,
            Format("Cannot lock the data folder {0}: {1}", folder, reason)};
}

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
    if (answer->startsWith(HandOver::Refused)) {
        refusal = answer->mid(qsizetype(std::size(HandOver::Refused)) - 1);
        return Outcome::Refused;
    }
    if (*answer != HandOver::Ready) {
        refusal = HandOver::NotUnderstood;
        return Outcome::Refused;
    }
    // From here on this start reports success once the copy has carried the request out.
    socket.write("\n");
    // A copy acts at once on a confirmation, so one that came just before the wait ends still gets a moment.
    const QDeadlineTimer confirmed(std::max<qint64>(deadline.remainingTime(), ConfirmedTime.count()));
    if (ReadLine(socket, confirmed, lost) == HandOver::Done)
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
        throw FolderError(m_folder, "it cannot be made");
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
        throw FolderError(m_folder, Format("{0}; nor its lock file: {1}", folder.reason, file.reason));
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
                throw std::runtime_error(Format("{0} is already running, but it refuses this start's request: {1}.",
                                                name,
                                                refusal == HandOver::TooLong ? HandOver::TooLongReason()
                                                                             : QString("it does not understand it"))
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
