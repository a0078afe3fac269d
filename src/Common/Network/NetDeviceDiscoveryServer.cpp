#include "Common/Network/NetDeviceDiscoveryServer.h"

#include "Common/Network/NetMessages.h"

namespace Velmora::Common::Network {

NetDeviceDiscoveryServer::NetDeviceDiscoveryServer(const LanManager& lan, QString deviceId)
    : m_lan(lan)
    , m_deviceId(std::move(deviceId))
{
}

void NetDeviceDiscoveryServer::Init(const QString& displayName)
{
    ServerDisplayName = displayName;
    m_lan.disconnect(this);
    connect(&m_lan, &LanManager::byteDataReceived, this, &NetDeviceDiscoveryServer::OnByteData);
    connect(&m_lan, &LanManager::connectionlessDataReceived, this, &NetDeviceDiscoveryServer::OnByteData);
    BroadcastServerInfo();
}

void NetDeviceDiscoveryServer::BroadcastServerInfo()
{
    if (const auto frame = NetMessageBase::Serialize(BroadcastServerInfoNetMessage({m_deviceId, ServerDisplayName})))
        m_broadcastClient.Broadcast(*frame, m_lan.Settings().discoveryPort);
}

void NetDeviceDiscoveryServer::OnByteData(const QByteArray& bytes)
{
    const NetMessagePtr message = NetMessageBase::DeserializeIntact(bytes);
    if (message && message->Type() == NetMessageType::RequestServerInfo)
        BroadcastServerInfo();
}

} // namespace Velmora::Common::Network
