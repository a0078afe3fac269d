#pragma once

#include "Common/Network/NetDeviceDiscovery.h"
#include "Common/Network/NetMessageBase.h"
#include "Common/Network/NetMessageReader.h"

namespace Velmora::Common::Network {

/// The coach's end of the link with a display. It finds the display again after a loss or a pause. `lan` must outlive
/// it.
class NetClient : public QObject {
public:
    /// Each may be left empty.
    struct Callbacks {
        std::function<void(const NetMessagePtr&)> onReceivedMessage;
        /// These two get nothing while the display is being searched for again.
        std::function<void(const std::optional<NetServerInfo>&)> onServerConnected;
        std::function<void(const std::optional<NetServerInfo>&)> onServerDisconnected;
        /// Whether the search for a lost display keeps asking, instead of asking once.
        std::function<bool()> repeatReconnectRequests;
    };

    explicit NetClient(LanManager& lan = LanManager::Instance());

    /// With a target, looks for that display and connects to it.
    void Init(Callbacks callbacks, const QString& targetServerDeviceId = {});

    bool Connected() const { return m_lan.IsClientConnected(); }
    QString LocalIP() const { return m_lan.LocalAddress().toString(); }

    /// Lists the displays, each as a `ReceivedServerInfoEvent`, until `StopDiscovery`.
    void RequestServerInfo();
    void StopDiscovery() { m_deviceDiscovery.Stop(false); }
    void ConnectToServer(const NetServerInfo& netServerInfo);
    void Disconnect();
    void SendMessageToServer(const NetMessageBase& netMessageBase, bool reliable);
    void OnPause(bool pause);

private:
    void OnServerFound(const QString& address) const;
    void OnServerLost(const QString& address);
    void SearchForCurrentServer();

    LanManager& m_lan;
    NetDeviceDiscovery m_deviceDiscovery{m_lan};
    Callbacks m_callbacks;
    NetMessageReader m_reader;
    std::optional<NetServerInfo> m_currentServerInfo;
    bool m_paused = false;
};

} // namespace Velmora::Common::Network
