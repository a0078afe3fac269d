/*
 * Control passes back and forth: the template reports its entry, start-up is awaited and tMantra
 * set, then the template reports the motto and OnTransitionOut runs after the configured delay.
 */
#include "Common/UI/Widget/Loader/PreloaderWidget.h"

#include "Common/App/GameInit.h"
#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Async/Waits.h"

namespace Velmora::Common::UI::Widget {

Task<> PreloaderWidget::TransitInComplete()
{
    co_await WaitUntil(App::GameInit::InitComplete);
    m_tMantra = true;
}

Task<> PreloaderWidget::MantraComplete()
{
    // Without a network manager there is no delay.
    if (const auto* backend = Manager::CommonNetworkManager::CommonInstance())
        co_await WaitRealSeconds(backend->GetConfigValue("DelaySecondsAfterPreloadMantra").DoubleValue());
    InvokeOnTransitOut();
}

void PreloaderWidget::InvokeOnTransitOut()
{
    if (const auto callback = OnTransitionOut)
        callback();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_PreloaderWidget.cpp"
