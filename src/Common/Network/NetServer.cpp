#include "Common/Network/NetServer.h"

namespace Velmora::Common::Network {

NetServer::NetServer(LanManager& lan, const QString& deviceId)
    : m_lan(lan)
    , m_deviceDiscoveryServer(lan, deviceId)
{
}

void NetServer::Init(const QString& displayName, MessageCallback onReceivedMessage)
{
    m_lan.disconnect(this);
    connect(&m_lan, &LanManager::byteDataReceived, this, [onReceivedMessage](const QByteArray& bytes) {
        if (const NetMessagePtr message = NetMessageBase::DeserializeIntact(bytes); message && onReceivedMessage)
            onReceivedMessage(message);
    });
    m_lan.StartServer();
    m_deviceDiscoveryServer.Init(displayName);
}

void NetServer::SendMessageToClient(const NetMessageBase& netMessageBase, const QString& targetIP, bool reliable)
{
    if (const auto frame = NetMessageBase::Serialize(netMessageBase))
        m_lan.SendToClient(*frame, targetIP, reliable);
}

} // namespace Velmora::Common::Network
