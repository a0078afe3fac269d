#pragma once

#include "Common/Event/AbstractEvent.h"

#include <QHostAddress>

namespace Velmora::Common::Network {

/// A display on the local network. It stays the same display when its name or address changes.
struct NetServerInfo {
    bool operator==(const NetServerInfo& other) const { return DeviceId == other.DeviceId; }
    friend size_t qHash(const NetServerInfo& info, size_t seed = 0) { return qHash(info.DeviceId, seed); }

    QString DeviceId;
    QString DisplayName;
    QHostAddress IpAddress;
};

/// A display announced itself while all of them were being listed.
struct ReceivedServerInfoEvent : Event::AbstractEvent {
    explicit ReceivedServerInfoEvent(NetServerInfo serverInfo)
        : ServerInfo(std::move(serverInfo))
    {
    }

    NetServerInfo ServerInfo;
};

} // namespace Velmora::Common::Network
