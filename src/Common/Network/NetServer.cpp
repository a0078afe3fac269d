#include "Common/Network/NetServer.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::Network {

NetServer::NetServer(LanManager& lan, const QString& deviceId)
    : m_lan(lan)
    , m_deviceDiscoveryServer(lan, deviceId)
{
}

void NetServer::Init(const QString& displayName, MessageCallback onReceivedMessage)
{
    m_lan.disconnect(this);
    m_reader.SetCallback(onReceivedMessage);
    connect(&m_lan, &LanManager::byteDataReceived, &m_reader, &NetMessageReader::Read);
    // Anyone may ask who the display is; everything else needs a link, which ENet's handshake makes.
    connect(&m_lan, &LanManager::connectionlessDataReceived, this, [onReceivedMessage](const QByteArray& bytes) {
        const NetMessagePtr message = NetMessageBase::DeserializeIntact(bytes);
        if (!message)
            return;
        if (message->Type() != NetMessageType::RequestServerInfo)
            Log::Warning(Format("Ignored a message of type {0} that came without a link", int(message->Type())));
        else if (onReceivedMessage)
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
