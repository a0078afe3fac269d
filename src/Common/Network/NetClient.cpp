#include "Common/Network/NetClient.h"

#include "Platform/Core/Log.h"

namespace Velmora::Common::Network {

NetClient::NetClient(LanManager& lan)
    : m_lan(lan)
{
}

void NetClient::Init(Callbacks callbacks, const QString& targetServerDeviceId)
{
    m_callbacks = std::move(callbacks);
    m_lan.disconnect(this);
    m_reader.SetCallback(m_callbacks.onReceivedMessage);
    connect(&m_lan, &LanManager::byteDataReceived, &m_reader, &NetMessageReader::Read);
    connect(&m_lan, &LanManager::serverFound, this, &NetClient::OnServerFound);
    connect(&m_lan, &LanManager::serverLost, this, &NetClient::OnServerLost);
    m_deviceDiscovery.Init([this](const NetServerInfo& display) { ConnectToServer(display); }, targetServerDeviceId);
}

void NetClient::RequestServerInfo()
{
    if (m_paused)
        Log::Info("Cannot request server info while paused");
    else
        m_deviceDiscovery.RequestInfoAllServers();
}

void NetClient::ConnectToServer(const NetServerInfo& netServerInfo)
{
    if (Connected() && m_currentServerInfo == netServerInfo)
        return;
    m_lan.StartClient(netServerInfo.IpAddress.toString());
    m_currentServerInfo = netServerInfo;
    m_deviceDiscovery.Stop(true);
}

void NetClient::Disconnect()
{
    m_lan.Close();
    m_deviceDiscovery.Stop(true);
    m_currentServerInfo.reset();
}

void NetClient::SendMessageToServer(const NetMessageBase& netMessageBase, bool reliable)
{
    if (const auto frame = NetMessageBase::Serialize(netMessageBase))
        m_lan.SendToServer(*frame, reliable);
}

void NetClient::OnPause(bool pause)
{
    m_paused = pause;
    m_deviceDiscovery.OnPause(pause);
    SearchForCurrentServer();
}

void NetClient::OnServerFound(const QString& address) const
{
    if (address == m_lan.ServerAddress() && m_callbacks.onServerConnected)
        m_callbacks.onServerConnected(std::optional(m_currentServerInfo));
}

void NetClient::OnServerLost(const QString& address)
{
    if (address != m_lan.ServerAddress())
        return;
    m_lan.Close();
    // A copy, as the callback may disconnect or connect elsewhere.
    if (m_callbacks.onServerDisconnected)
        m_callbacks.onServerDisconnected(std::optional(m_currentServerInfo));
    SearchForCurrentServer();
}

void NetClient::SearchForCurrentServer()
{
    if (m_paused || !m_currentServerInfo)
        return;
    const QString deviceId = std::exchange(m_currentServerInfo, std::nullopt)->DeviceId;
    m_deviceDiscovery.RequestInfoSpecificServer(deviceId, m_callbacks.repeatReconnectRequests
                                                              && m_callbacks.repeatReconnectRequests());
}

} // namespace Velmora::Common::Network
