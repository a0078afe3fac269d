#pragma once

#include "Common/Network/NetDeviceDiscoveryServer.h"
#include "Common/Network/NetMessageBase.h"
#include "Common/Network/NetMessageReader.h"

namespace Velmora::Common::Network {

/// The display's end of the link with coaches' devices. `lan` must outlive it.
class NetServer : public QObject {
public:
    using MessageCallback = std::function<void(const NetMessagePtr&)>;

    explicit NetServer(LanManager& lan = LanManager::Instance(), const QString& deviceId = Device::UniqueIdentifier());

    /// The callback gets every intact message of a linked coach's device, in order, and the discovery requests, which
    /// alone are taken without a link.
    void Init(const QString& displayName, MessageCallback onReceivedMessage);
    /// Counts from the next announcement on.
    void ResetDisplayName(const QString& displayName) { m_deviceDiscoveryServer.ServerDisplayName = displayName; }
    void OnUnPause() { m_deviceDiscoveryServer.BroadcastServerInfo(); }
    void SendMessageToClient(const NetMessageBase& netMessageBase, const QString& targetIP, bool reliable);

private:
    LanManager& m_lan;
    NetDeviceDiscoveryServer m_deviceDiscoveryServer;
    NetMessageReader m_reader;
};

} // namespace Velmora::Common::Network
