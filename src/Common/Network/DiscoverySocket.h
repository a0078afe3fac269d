#pragma once

#include "Platform/Net/LanManager.h"

#include <QUdpSocket>

namespace Velmora::Common::Network {

/// A UDP socket of device discovery. It opens on first use, and closes on an error so that the next use starts afresh.
class DiscoverySocket : public QUdpSocket {
public:
    static constexpr int udpSendBufferSize = 61'440;
    static constexpr int udpReceiveBufferSize = 524'288;

    explicit DiscoverySocket(const LanManager& lan)
        : m_lan(lan)
    {
    }

    // Both give false for an error, and log it.
    bool Listen(quint16 port) { return Open(AnyAddress, port, ShareAddress); }
    bool Broadcast(const QByteArray& datagram, quint16 port);

private:
    static constexpr auto AnyAddress = QHostAddress::AnyIPv4;

    bool Open(const QHostAddress& address, quint16 port, BindMode mode);
    bool Fail();

    const LanManager& m_lan;
};

} // namespace Velmora::Common::Network
