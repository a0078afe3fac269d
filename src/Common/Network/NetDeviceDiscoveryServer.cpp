#include "Common/Network/NetDeviceDiscoveryServer.h"

#include "Common/Network/NetMessages.h"

#include <QtEndian>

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
    // The request has no payload, so its type says all; a large frame of another type is not read twice.
    if (bytes.size() >= 8 && qFromLittleEndian<qint32>(bytes.constData()) == qint32(NetMessageType::RequestServerInfo))
        BroadcastServerInfo();
}

} // namespace Velmora::Common::Network
