#include "Platform/Device/MeetingPoint.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Velmora::Device {
namespace {

// Each part of a name after the user's id, in hexadecimal digits: the path's sum, the folder's, and the random part.
constexpr qsizetype MarkDigits = 16;
constexpr qsizetype RandomDigits = 32;
// How the system's list of sockets marks one that takes connections, and one of a stream.
constexpr unsigned AcceptsConnections = 0x10000;
constexpr unsigned StreamType = 1;
// A copy whose queue is full, as under a flood of connections, is tried again after this pause.
constexpr int BusyPauseMs = 10;

QByteArray Prefix()
{
    return "velmora-parent-" + QByteArray::number(geteuid()) + '-';
}

QByteArray Sum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(MarkDigits);
}

bool IsHex(const QByteArray& part, qsizetype digits)
{
    return part.size() == digits && std::all_of(part.begin(), part.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

/// The names in the abstract namespace at which a stream socket listens, as the system lists them. A name's zero
/// bytes show there as '@', which none of this program's names holds.
QByteArrayList ListeningNames()
{
    QFile list("/proc/net/unix");
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList names;
    const QByteArrayList lines = list.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Number, references, protocol, flags, type, state, inode and name.
        const QByteArrayList fields = lines[i].split(' ');
        QByteArrayList columns;
        for (const QByteArray& field : fields) {
            if (!field.isEmpty())
                columns << field;
        }
        if (columns.size() != 8 || !columns[7].startsWith('@'))
            continue;
        bool flagsRead = false;
        bool typeRead = false;
        if ((columns[3].toUInt(&flagsRead, 16) & AcceptsConnections) && columns[4].toUInt(&typeRead, 16) == StreamType
            && flagsRead && typeRead)
            names << columns[7].mid(1);
    }
    return names;
}

/// Connects, without waiting, to what listens at `name` in the abstract namespace: a descriptor, or -1 with `errno`.
/// A listener whose queue is full refuses with EAGAIN.
int ConnectTo(const QByteArray& name)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.size() + 1 > qsizetype(sizeof address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

} // namespace

MeetingPoint::MeetingPoint(const QString& dataFolder)
    : m_folder(dataFolder)
{
}

bool MeetingPoint::Listen(QLocalServer& server) const
{
    // The random part is what another user cannot know before this copy listens, and so cannot take first.
    std::array<quint32, RandomDigits / 8> random = {};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray part = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex();
    // The folder that the copy took at the start stays the one that it serves, also when it listens again after that
    // folder was moved away.
    if (!m_served) {
        m_served = MarksNow();
        if (m_served->folder.isEmpty())
            m_served->folder.fill('0', MarkDigits);
    }
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    return server.listen(QString::fromLatin1(Prefix() + m_served->path + '-' + m_served->folder + '-' + part));
}

bool MeetingPoint::Connect(QLocalSocket& socket, int waitMs) const
{
    const QDeadlineTimer deadline(waitMs);
    const QByteArray prefix = Prefix();
    const Marks marks = MarksNow();
    while (true) {
        // The copy that holds this very folder comes first; one that holds a folder that was at this path before
        // comes next.
        QByteArrayList ofFolder;
        QByteArrayList ofPath;
        for (const QByteArray& name : ListeningNames()) {
            if (!name.startsWith(prefix))
                continue;
            const QByteArrayList parts = name.mid(prefix.size()).split('-');
            if (parts.size() != 3 || !IsHex(parts[0], MarkDigits) || !IsHex(parts[1], MarkDigits)
                || !IsHex(parts[2], RandomDigits))
                continue;
            if (parts[1] == marks.folder)
                ofFolder << name;
            else if (parts[0] == marks.path)
                ofPath << name;
        }
        bool busy = false;
        for (const QByteArray& name : ofFolder + ofPath) {
            const int descriptor = ConnectTo(name);
            if (descriptor < 0) {
                busy = busy || errno == EAGAIN;
                continue;
            }
            if (!IsThisUser(descriptor)) {
                // Anyone may bind a name like this copy's; the name is passed over, and the search goes on.
                if (!std::exchange(m_toldOfAnotherUser, true))
                    Log::Info(Format("A process of another user listens at {0}, and is not told anything",
                                     QString::fromLatin1(name)));
                close(descriptor);
                continue;
            }
            if (socket.setSocketDescriptor(descriptor))
                return true;
            close(descriptor);
        }
        if (!busy || deadline.hasExpired())
            return false;
        QThread::msleep(BusyPauseMs);
    }
}

bool MeetingPoint::IsThisUser(qintptr socket)
{
    // A socket in the abstract namespace has no file, and so no permissions: any user may reach it.
    ucred peer = {};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == geteuid();
}

MeetingPoint::Marks MeetingPoint::MarksNow() const
{
    // A name in the abstract namespace lives in no folder, so no folder that is missing, full, read-only or named
    // otherwise in another start's environment keeps a later start from this copy, and the name always fits. The
    // system takes it back when the process ends. The folder is known by its device and inode, which every path to
    // it shares, a bind mount's too; its real path finds a copy whose folder was moved away, or deleted and made
    // again.
    const QFileInfo folder(m_folder);
    const QString canonical = folder.canonicalFilePath();
    Marks marks{Sum(QFile::encodeName(canonical.isEmpty() ? folder.absoluteFilePath() : canonical)), {}};
    // A folder made after another was deleted may get its inode; where the disk keeps it, the time that the folder
    // was made tells the two apart.
    struct statx status = {};
    if (statx(AT_FDCWD, QFile::encodeName(m_folder).constData(), 0, STATX_INO | STATX_BTIME, &status) == 0
        && (status.stx_mask & STATX_INO)) {
        QByteArray identity = QByteArray::number(status.stx_dev_major) + ':' + QByteArray::number(status.stx_dev_minor)
                              + ':' + QByteArray::number(quint64(status.stx_ino));
        if (status.stx_mask & STATX_BTIME)
            identity += ':' + QByteArray::number(qint64(status.stx_btime.tv_sec)) + '.'
                        + QByteArray::number(status.stx_btime.tv_nsec);
        marks.folder = Sum(identity);
    }
    return marks;
}

} // namespace Velmora::Device
