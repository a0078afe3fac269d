/*
 * Runs one ENet host at a time, as a server or as a client with a single peer, and turns what
 * arrives into Qt signals. `Open` creates the host, and both a socket notifier and a timed loop
 * then call `Service`, which passes events to `Handle` and linkless datagrams to
 * `ReceiveConnectionless`. Outgoing bytes all go through `Send`. `Open` begins with `Close`, so
 * starting either role ends the former link, and peer pointers are valid only as long as their
 * host.
 */
#include "Platform/Net/LanManager.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QUdpSocket>
#include <QtEndian>

#include <enet/enet.h>

namespace Velmora {
namespace {

constexpr size_t MaxClients = 32;
/// Resends and keep-alives are due whether or not anything arrives.
constexpr double ServiceIntervalSeconds = 0.05;

AppStatic<LanManager> instance;
/// ENet's hook carries no context, so it leaves its catch here for the manager that is servicing.
AppStatic<QByteArrayList> intercepted;

// ENet calls this for each datagram before parsing it: 1 means it has been dealt with, 0 leaves it
// to ENet.
int ENET_CALLBACK InterceptConnectionless(ENetHost* host, ENetEvent*)
{
    // No ENet packet starts like this: its first command would be "none".
    const QByteArrayView datagram(host->receivedData, qsizetype(host->receivedDataLength));
    if (!datagram.startsWith(LanManager::ConnectionlessHeader()))
        return 0;
    intercepted->append(datagram.toByteArray());
    return 1;
}

ENetAddress ToENet(const QHostAddress& address, quint16 port)
{
    return {qToBigEndian(address.toIPv4Address()), port};
}

/// The first IPv4 network that takes broadcasts, else the loopback one.
QNetworkAddressEntry LocalNetwork(const QHostAddress& wanted)
{
    for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : card.addressEntries()) {
            // IPv6 entries have no broadcast address, so this test leaves them out too.
            const bool usable = card.flags().testFlag(QNetworkInterface::IsRunning) && !entry.broadcast().isNull();
            if (usable && (wanted.isNull() || wanted == entry.ip()))
                return entry;
        }
    }
    // Also reached when `wanted` belongs to no running card.
    QNetworkAddressEntry loopback;
    loopback.setIp(QHostAddress::LocalHost);
    loopback.setBroadcast(QHostAddress("127.255.255.255"));
    return loopback;
}

} // namespace

LanManager& LanManager::Instance()
{
    return *instance;
}

LanManager::LanManager(LanSettings settings)
    : m_settings(std::move(settings))
{
    enet_initialize();
}

LanManager::~LanManager()
{
    Close();
    enet_deinitialize();
}

QHostAddress LanManager::LocalAddress() const
{
    return m_settings.localAddress.isNull() ? LocalNetwork({}).ip() : m_settings.localAddress;
}

QHostAddress LanManager::BroadcastAddress() const
{
    return m_settings.broadcastAddress.isNull() ? LocalNetwork(m_settings.localAddress).broadcast()
                                                : m_settings.broadcastAddress;
}

void LanManager::StartServer()
{
    m_isServer = true;
    if (!Open(m_settings.serverPort, MaxClients))
        return;
    m_host->intercept = InterceptConnectionless;
    // ENet refuses a fourth link from an address that already holds three.
    m_host->duplicatePeers = MaxLinksPerAddress;
    // A host bound to all addresses hears broadcasts on its own socket, where the hook catches
    // them.
    if (!m_settings.localAddress.isNull())
        ListenForBroadcasts();
}

void LanManager::StartClient(const QString& serverAddress)
{
    m_isServer = false;
    m_serverAddress = serverAddress;
    // Port 0 lets the system choose a free one; the only peer is the server.
    if (!Open(0, 1))
        return;
    const ENetAddress address = ToENet(QHostAddress(serverAddress), m_settings.serverPort);
    // Watched before it is connected, so that an unanswered attempt also times out and ends in
    // `serverLost`.
    if (ENetPeer* peer = enet_host_connect(m_host, &address, 1, 0))
        Watch(peer);
    enet_host_flush(m_host);
}

bool LanManager::Open(quint16 port, size_t peers)
{
    Close();
    const ENetAddress address = ToENet(m_settings.localAddress, port);
    m_host = enet_host_create(&address, peers, 1, 0, 0);
    if (!m_host) {
        Log::Error(Format("Could not open UDP port {0} for the local network.", port));
        return false;
    }
    m_host->maximumPacketSize = MaxMessageBytes;
    m_notifier = new QSocketNotifier(m_host->socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LanManager::Service);
    // After a quick `Close` and `Open` the old loop may still be in its wait; it then finds the
    // new host and carries on, so a second one is not started.
    if (m_servicing.IsDone())
        m_servicing = KeepServicing();
    return true;
}

// A socket that is bound to one address hears no broadcasts.
void LanManager::ListenForBroadcasts()
{
    auto* socket = m_broadcastListener = new QUdpSocket(this);
    if (!socket->bind(BroadcastAddress(), m_settings.serverPort, QUdpSocket::ShareAddress))
        Log::Error("Could not listen for broadcasts: " + socket->errorString());
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] {
        // A receiver may close the link, which clears or replaces the member; the deferred
        // deletion keeps `socket` valid for this comparison.
        while (socket == m_broadcastListener && socket->hasPendingDatagrams())
            ReceiveConnectionless(socket->receiveDatagram().data());
    });
}

void LanManager::Close()
{
    // Either may be in the middle of a signal.
    if (auto* notifier = std::exchange(m_notifier, nullptr)) {
        // Must stop before the host is destroyed below, since that closes the socket it watches.
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    if (auto* listener = std::exchange(m_broadcastListener, nullptr)) {
        listener->close();
        listener->deleteLater();
    }
    m_server = nullptr;
    m_clients.clear();
    if (ENetHost* host = std::exchange(m_host, nullptr)) {
        // Tells each linked peer at once without awaiting an answer. ENet raises no event for
        // this, so closing does not emit `serverLost`.
        for (ENetPeer& peer : std::span(host->peers, host->peerCount))
            enet_peer_disconnect_now(&peer, 0);
        enet_host_destroy(host);
    }
}

Task<> LanManager::KeepServicing()
{
    while (m_host) {
        co_await WaitRealSeconds(ServiceIntervalSeconds);
        Service();
    }
}

void LanManager::Service()
{
    // Any receiver of a signal may close the link or start another.
    for (bool more = true; more && m_host;) {
        ENetEvent event{};
        more = enet_host_service(m_host, &event, 0) > 0;
        // Taken out before any signal, so that a nested call cannot deliver them twice. Even a
        // call that reports no event may have caught some.
        const QByteArrayList datagrams = std::exchange(*intercepted, {});
        if (more)
            Handle(event);
        for (const QByteArray& datagram : datagrams)
            ReceiveConnectionless(datagram);
    }
}

void LanManager::Handle(const ENetEvent& event)
{
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const QByteArray bytes = QByteArrayView(event.packet->data, qsizetype(event.packet->dataLength)).toByteArray();
        enet_packet_destroy(event.packet);
        emit byteDataReceived(bytes);
        return;
    }

    const bool connected = event.type == ENET_EVENT_TYPE_CONNECT;
    if (!m_isServer) {
        m_server = connected ? event.peer : nullptr;
        // A copy, because a receiver may call `StartClient` and overwrite the member while the
        // signal still refers to it.
        const QString address = m_serverAddress;
        connected ? serverFound(address) : serverLost(address);
    } else if (connected) {
        Watch(event.peer);
        m_clients[QHostAddress(qFromBigEndian(event.peer->address.host)).toString()] = event.peer;
    } else {
        // Found by peer, not by address: when an older link times out after a newer one took its
        // entry, no key matches and the newer link stays.
        m_clients.remove(m_clients.key(event.peer));
    }
}

void LanManager::ReceiveConnectionless(const QByteArray& datagram)
{
    // Datagrams from the broadcast listener have not passed the hook, so the header is tested here
    // for both routes.
    if (datagram.startsWith(ConnectionlessHeader()))
        emit connectionlessDataReceived(datagram.mid(ConnectionlessHeader().size()));
}

void LanManager::Watch(ENetPeer* peer) const
{
    const auto timeout = enet_uint32(m_settings.timeoutMilliseconds);
    // With equal minimum and maximum, 5000 drops a peer once a reliable packet, pings included,
    // has gone unacknowledged for 5 seconds.
    enet_peer_timeout(peer, 0, timeout, timeout);
}

void LanManager::SendToServer(const QByteArray& bytes, bool reliable)
{
    Send(m_server, bytes, reliable);
}

void LanManager::SendToClient(const QByteArray& bytes, const QString& address, bool reliable)
{
    Send(m_clients.value(address), bytes, reliable);
}

void LanManager::Send(ENetPeer* peer, const QByteArray& bytes, bool reliable)
{
    if (!peer)
        return;
    ENetPacket* packet
        = enet_packet_create(bytes.constData(), size_t(bytes.size()), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once it is queued; after a failure it is still ours to free.
    if (enet_peer_send(peer, 0, packet) < 0) {
        enet_packet_destroy(packet);
        Log::Error(Format("Could not send {0} bytes over the local network.", bytes.size()));
    }
    // Sends now instead of at the next service, up to 0.05 seconds later.
    enet_host_flush(m_host);
}

} // namespace Velmora

#include "moc_LanManager.cpp"
