#pragma once

#include "Platform/Async/Task.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

class QSocketNotifier;
class QUdpSocket;
struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace Velmora {

struct LanSettings {
    quint16 serverPort = 3333;
    /// Where servers announce themselves.
    quint16 discoveryPort = 3335;
    /// The one local address to use; null for all of them.
    QHostAddress localAddress;
    /// Null for that of the local network.
    QHostAddress broadcastAddress;
    /// How long a peer may stay silent before it counts as lost.
    int timeoutMilliseconds = 5000;
};

/// One end of a link over the local network, as the server or as a client of one. It costs nothing until started.
class LanManager : public QObject {
    Q_OBJECT

public:
    /// Stands in front of bytes that reach a server without a connection: bytes, for the server, unacknowledged.
    static QByteArray ConnectionlessHeader() { return QByteArrayLiteral("\x00\x01\x00\x00"); }
    /// The largest message either end takes from the other; ENet refuses a longer one when its first fragment
    /// arrives, before the rest is gathered. The largest real message, a class with its kids, is far smaller.
    static constexpr size_t MaxMessageBytes = size_t{512} * 1024;
    /// The links a server takes from one address, so that one machine cannot take every slot from the others. A
    /// coach's device needs one, and a second while the server has not yet noticed that the first was lost.
    static constexpr size_t MaxLinksPerAddress = 3;
    /// The app's own manager.
    static LanManager& Instance();

    explicit LanManager(LanSettings settings = {});
    ~LanManager() override;

    const LanSettings& Settings() const { return m_settings; }
    QHostAddress LocalAddress() const;
    QHostAddress BroadcastAddress() const;

    // Both end the link that there was. A failure is logged.
    void StartServer();
    void StartClient(const QString& serverAddress);
    void Close();

    /// The address that `StartClient` was last given.
    const QString& ServerAddress() const { return m_serverAddress; }
    bool IsClientConnected() const { return m_server != nullptr; }

    // Without a link to that peer nothing is sent.
    void SendToServer(const QByteArray& bytes, bool reliable);
    void SendToClient(const QByteArray& bytes, const QString& address, bool reliable);

signals:
    /// From the server, or from a client linked to this server.
    void byteDataReceived(const QByteArray& bytes);
    /// Reached the server without a link: anyone on the network can send it, from any sender address.
    void connectionlessDataReceived(const QByteArray& bytes);
    void serverFound(const QString& address);
    /// Also when the server never answered.
    void serverLost(const QString& address);

private:
    bool Open(quint16 port, size_t peers);
    void ListenForBroadcasts();
    Task<> KeepServicing();
    void Service();
    void Handle(const _ENetEvent& event);
    void ReceiveConnectionless(const QByteArray& datagram);
    void Watch(_ENetPeer* peer) const;
    void Send(_ENetPeer* peer, const QByteArray& bytes, bool reliable);

    LanSettings m_settings;
    QString m_serverAddress;
    bool m_isServer = false;
    _ENetHost* m_host = nullptr;
    _ENetPeer* m_server = nullptr;
    /// The newest link from each address.
    QHash<QString, _ENetPeer*> m_clients;
    QSocketNotifier* m_notifier = nullptr;
    QUdpSocket* m_broadcastListener = nullptr;
    Task<> m_servicing;
};

} // namespace Velmora
