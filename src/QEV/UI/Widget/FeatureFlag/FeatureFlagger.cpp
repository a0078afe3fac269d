/*
 * Sets the item's visibility from a remote config value. The check waits for the event that the
 * managers have loaded, since the value is read through the network manager.
 */
#include "QEV/UI/Widget/FeatureFlag/FeatureFlagger.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/EventManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "QEV/Model/Config.h"

namespace Velmora::QEV::UI::Widget {

using namespace Common::Manager;

Task<> FeatureFlagger::ListenForManagers()
{
    co_await EndOfFrame();
    // Without an event manager at this point no listener is added, and the visibility stays as it
    // is.
    if (auto* events = EventManager::Instance())
        events->AddListener(this, &FeatureFlagger::OnManagersLoadedEvent);
}

bool FeatureFlagger::OnManagersLoadedEvent(const Common::Event::ManagersLoadedEvent&)
{
    CheckFeatureActivation();
    return EventManager::ContinueProcessing;
}

Task<> FeatureFlagger::CheckFeatureActivation()
{
    // Set anew on each check, replacing any earlier key.
    m_remoteConfigKey = Model::Config::QevFocusEnabled;
    co_await EndOfFrame();
    auto* network = CommonNetworkManager::CommonInstance();
    // No network manager means no answer, so the visibility is left alone.
    if (!network)
        co_return;
    const bool featureOn = network->GetConfigValue(remoteConfigKey()).BooleanValue();
    Log::Warning(QString("Feature flag val: ") + (featureOn ? "True" : "False"));
    setVisible(featureOn);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FeatureFlagger.cpp"
