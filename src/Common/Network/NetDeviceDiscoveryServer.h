#pragma once

#include "Common/Network/DiscoverySocket.h"
#include "Platform/Device/System.h"

namespace Velmora::Common::Network {

/// The display's side of discovery: announces the display, at the start and whenever a coach's device asks.
class NetDeviceDiscoveryServer : public QObject {
public:
    explicit NetDeviceDiscoveryServer(const LanManager& lan = LanManager::Instance(),
                                      QString deviceId = Device::UniqueIdentifier());

    void Init(const QString& displayName);
    void BroadcastServerInfo();

    QString ServerDisplayName;

private:
    void OnByteData(const QByteArray& bytes);

    const LanManager& m_lan;
    QString m_deviceId;
    DiscoverySocket m_broadcastClient{m_lan};
};

} // namespace Velmora::Common::Network
