#include "Common/Network/DiscoverySocket.h"

#include "Platform/Core/Log.h"

namespace Velmora::Common::Network {

bool DiscoverySocket::Broadcast(const QByteArray& datagram, quint16 port)
{
    const QHostAddress local = m_lan.Settings().localAddress;
    if (!Open(local.isNull() ? QHostAddress(AnyAddress) : local, 0, DontShareAddress))
        return false;
    return writeDatagram(datagram, m_lan.BroadcastAddress(), port) >= 0 || Fail();
}

bool DiscoverySocket::Open(const QHostAddress& address, quint16 port, BindMode mode)
{
    if (state() == BoundState)
        return true;
    if (!bind(address, port, mode))
        return Fail();
    setSocketOption(SendBufferSizeSocketOption, udpSendBufferSize);
    setSocketOption(ReceiveBufferSizeSocketOption, udpReceiveBufferSize);
    return true;
}

bool DiscoverySocket::Fail()
{
    Log::Error("Device discovery: " + errorString());
    close();
    return false;
}

} // namespace Velmora::Common::Network
