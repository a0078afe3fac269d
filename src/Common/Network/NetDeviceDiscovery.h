#pragma once

#include "Common/Network/DiscoverySocket.h"
#include "Common/Network/NetServerInfo.h"

namespace Velmora::Common::Network {

/// The coach's side of discovery: asks the local network for displays, to list them all or to find one.
class NetDeviceDiscovery : public QObject {
public:
    enum class DiscoveryMode { Specific, All, Idle };
    using FoundCallback = std::function<void(const NetServerInfo&)>;

    // Seconds between two requests.
    static constexpr double allServerPoll = 2;
    static constexpr double specificServerPoll = 10;

    explicit NetDeviceDiscovery(const LanManager& lan = LanManager::Instance());

    /// With a target, asks for it once.
    void Init(FoundCallback onFoundSpecificDevice, const QString& targetServerDeviceId = {});
    /// Ignored while listing. Discovery stops when that display answers.
    void RequestInfoSpecificServer(const QString& specificDeviceId, bool repeatRequest);
    /// Publishes a `ReceivedServerInfoEvent` for every announcement until stopped.
    void RequestInfoAllServers();
    void Stop(bool stopSpecificDeviceDiscoveryOnly);
    /// A pause stops discovery and closes the sockets; a resume restarts nothing.
    void OnPause(bool pause);

    bool IsActive() const { return m_discoveryMode != DiscoveryMode::Idle; }

private:
    /// Without a `pollRepeatTime` there is a single request.
    void SetupDiscoveryRoutines(DiscoveryMode mode, const QString& deviceId, std::optional<double> pollRepeatTime);
    Task<> OpenListener(int run);
    Task<> RequestLoop(int run, std::optional<double> pollRepeatTime);
    void Drain();
    void Handle(const QByteArray& datagram, const QHostAddress& sender);

    const LanManager& m_lan;
    DiscoverySocket m_clientListener{m_lan};
    DiscoverySocket m_client{m_lan};
    DiscoveryMode m_discoveryMode = DiscoveryMode::Idle;
    QString m_specificDeviceId;
    FoundCallback m_onFoundSpecificDevice;
    /// Counts starts and stops; a routine ends when it is no longer the one it began in.
    int m_run = 0;
};

} // namespace Velmora::Common::Network
