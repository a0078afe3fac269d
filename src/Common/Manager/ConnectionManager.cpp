/*
 * Polls reachability once the behaviour has started, and publishes an event when a reading differs
 * from the last one.
 */
#include "Common/Manager/ConnectionManager.h"

#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/System.h"

namespace Velmora::Common::Manager {

void ConnectionManager::OnStarted()
{
    CheckConnectionLoop();
}

bool ConnectionManager::GetNetworkConnection()
{
    return Device::IsInternetReachable();
}

void ConnectionManager::CheckConnection()
{
    const bool connected = GetNetworkConnection();
    // `exchange` stores the new reading and yields the old one. The field starts as true, so a
    // first reading of false is published and a first true is not.
    if (std::exchange(m_lastCheckConnection, connected) != connected)
        EventManager::Publish(Event::ConnectionChangedEvent(connected));
}

Task<> ConnectionManager::CheckConnectionLoop()
{
    if (!co_await Util::AwaitUtils::WaitUntilOrTimeout([] { return EventManager::Instance() != nullptr; })) {
        Log::Error("EventManager failed to initialize. ConnectionManager will not be running");
        co_return;
    }
    // Leaving this loop ends the polling for good, since only `OnStarted` starts it.
    while (Instance() == this && IsActive()) {
        CheckConnection();
        co_await WaitRealSeconds(m_checkConnectionDelay);
    }
}

} // namespace Velmora::Common::Manager

#include "moc_ConnectionManager.cpp"
