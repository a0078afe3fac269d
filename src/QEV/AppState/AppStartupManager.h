#pragma once

#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Scene/Singleton.h"

namespace Velmora::QEV::AppState {

/// Brings up the preload screen while the later managers are still initialising.
class AppStartupManager : public Common::Manager::MultiframeInitManager, public Singleton<AppStartupManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using MultiframeInitManager::MultiframeInitManager;

    Task<> InitManager() override;

private:
    Task<> SwitchScreenWhenReady();
};

} // namespace Velmora::QEV::AppState
