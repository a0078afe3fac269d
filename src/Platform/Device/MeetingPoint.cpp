#include "Platform/Device/MeetingPoint.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace Velmora::Device {

MeetingPoint::MeetingPoint(const QString& dataFolder)
    : m_folder(dataFolder)
{
}

bool MeetingPoint::Listen(QLocalServer& server) const
{
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    return server.listen(Name());
}

bool MeetingPoint::Connect(QLocalSocket& socket, int waitMs) const
{
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(Name());
    if (!socket.waitForConnected(waitMs)) {
        socket.abort();
        return false;
    }
    if (!IsThisUser(socket.socketDescriptor())) {
        Log::Warning(Format("A process of another user listens at {0}, and is not told anything", Name()));
        socket.abort();
        return false;
    }
    return true;
}

bool MeetingPoint::IsThisUser(qintptr socket)
{
    // A socket in the abstract namespace has no file, and so no permissions: any user may reach it.
    ucred peer = {};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == geteuid();
}

QString MeetingPoint::Name() const
{
    // A name in the abstract namespace lives in no folder, so no folder that is missing, read-only or named otherwise
    // in another start's environment keeps a later start from this copy, and the name always fits. It is the user's
    // and the data folder's, by its real path, and the system takes it back when the process ends.
    const QFileInfo folder(m_folder);
    const QString canonical = folder.canonicalFilePath();
    const QByteArray path = QFile::encodeName(canonical.isEmpty() ? folder.absoluteFilePath() : canonical);
    const QByteArray sum = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
    return QString("velmora-parent-%1-%2").arg(geteuid()).arg(QString::fromLatin1(sum));
}

} // namespace Velmora::Device
