#include "Common/Network/NetDeviceDiscovery.h"

#include "Common/Manager/EventManager.h"
#include "Common/Network/NetMessages.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"

#include <QNetworkDatagram>

namespace Velmora::Common::Network {
namespace {

constexpr double ListenRetrySeconds = 1;

} // namespace

NetDeviceDiscovery::NetDeviceDiscovery(const LanManager& lan)
    : m_lan(lan)
{
    connect(&m_clientListener, &QUdpSocket::readyRead, this, &NetDeviceDiscovery::Drain);
}

void NetDeviceDiscovery::Init(FoundCallback onFoundSpecificDevice, const QString& targetServerDeviceId)
{
    m_onFoundSpecificDevice = std::move(onFoundSpecificDevice);
    Stop(false);
    if (!targetServerDeviceId.isEmpty())
        RequestInfoSpecificServer(targetServerDeviceId, false);
}

void NetDeviceDiscovery::RequestInfoSpecificServer(const QString& specificDeviceId, bool repeatRequest)
{
    if (m_discoveryMode != DiscoveryMode::All)
        SetupDiscoveryRoutines(DiscoveryMode::Specific, specificDeviceId,
                               repeatRequest ? std::optional(specificServerPoll) : std::nullopt);
}

void NetDeviceDiscovery::RequestInfoAllServers()
{
    SetupDiscoveryRoutines(DiscoveryMode::All, {}, allServerPoll);
}

void NetDeviceDiscovery::Stop(bool stopSpecificDeviceDiscoveryOnly)
{
    if (stopSpecificDeviceDiscoveryOnly && m_discoveryMode != DiscoveryMode::Specific)
        return;
    m_specificDeviceId.clear();
    m_discoveryMode = DiscoveryMode::Idle;
    ++m_run;
}

void NetDeviceDiscovery::OnPause(bool pause)
{
    if (!pause)
        return;
    Stop(false);
    m_client.close();
    m_clientListener.close();
}

void NetDeviceDiscovery::SetupDiscoveryRoutines(DiscoveryMode mode, const QString& deviceId,
                                                std::optional<double> pollRepeatTime)
{
    m_discoveryMode = mode;
    m_specificDeviceId = deviceId;
    OpenListener(++m_run);
    RequestLoop(m_run, pollRepeatTime);
}

Task<> NetDeviceDiscovery::OpenListener(int run)
{
    while (run == m_run && !m_clientListener.Listen(m_lan.Settings().discoveryPort))
        co_await WaitSeconds(ListenRetrySeconds);
}

Task<> NetDeviceDiscovery::RequestLoop(int run, std::optional<double> pollRepeatTime)
{
    const QByteArray request
        = LanManager::ConnectionlessHeader() + NetMessageBase::Serialize(RequestServerInfoNetMessage()).value();
    while (run == m_run) {
        if (!m_client.Broadcast(request, m_lan.Settings().serverPort))
            Log::Warning("Failed to send device info request");
        if (!pollRepeatTime)
            co_return;
        co_await WaitSeconds(*pollRepeatTime);
    }
}

void NetDeviceDiscovery::Drain()
{
    // Also while idle, so that a later search does not act on old announcements.
    while (m_clientListener.state() == QUdpSocket::BoundState && m_clientListener.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_clientListener.receiveDatagram();
        if (IsActive())
            Handle(datagram.data(), datagram.senderAddress());
    }
}

void NetDeviceDiscovery::Handle(const QByteArray& datagram, const QHostAddress& sender)
{
    const auto message
        = std::dynamic_pointer_cast<BroadcastServerInfoNetMessage>(NetMessageBase::DeserializeIntact(datagram));
    if (!message)
        return;

    const NetServerInfo display{message->Data.deviceId.value_or(QString()),
                                message->Data.displayName.value_or(QString()), sender};
    if (m_specificDeviceId.isEmpty()) {
        Manager::EventManager::Publish(ReceivedServerInfoEvent(display));
    } else if (display.DeviceId == m_specificDeviceId) {
        if (m_onFoundSpecificDevice)
            m_onFoundSpecificDevice(display);
        Stop(false);
    }
}

} // namespace Velmora::Common::Network
