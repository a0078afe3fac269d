#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Properties.h"
#include "Platform/Scene/Singleton.h"

namespace Velmora::Common::Manager {

/// Watches whether the internet can be reached, and announces each change with a `ConnectionChangedEvent`.
class ConnectionManager : public Behaviour, public Singleton<ConnectionManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(int, checkConnectionDelay, 1)

public:
    using Behaviour::Behaviour;

    static bool GetNetworkConnection();
    void CheckConnection();

protected:
    void OnStarted() override;

private:
    Task<> CheckConnectionLoop();

    bool m_lastCheckConnection = true;
};

} // namespace Velmora::Common::Manager
