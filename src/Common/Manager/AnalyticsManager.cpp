/*
 * Gathers events, user sessions and user properties behind static calls and passes them to a list
 * of destinations. Calls made too early are held in file-level storage, which exists before the
 * manager does. Start waits for the network manager and then for Firebase, initialises the
 * destinations and sends what was held, the user session first. From then on LogEvent goes
 * straight to the destinations, through the same ForEachDestination as the other calls.
 */
#include "Common/Manager/AnalyticsManager.h"

#include "Common/Analytics/FirebaseAnalyticsDestination.h"
#include "Common/Analytics/MixpanelAnalyticsDestination.h"
#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

#include <deque>

namespace Velmora::Common::Manager {

using namespace Analytics;

namespace {

AppStatic<std::deque<AnalyticsEvent>> queuedEvents;
// One slot, not a queue: of several sessions begun before the manager exists, the last one wins.
AppStatic<std::optional<AnalyticsEvent>> queuedUserInit;

void WarnNotInitialized(const QString& call, const QString& consequence = {})
{
    Log::Warning(Format("Attempt to call {0}, yet the AnalyticsManager has not been initialized.", call) + consequence);
}

} // namespace

void AnalyticsManager::OnCreated()
{
    AddDestination(std::make_shared<FirebaseAnalyticsDestination>());
    AddDestination(std::make_shared<MixpanelAnalyticsDestination>());
    // Comes after the destinations are added, because Start holds the one loop that calls Init on
    // them. The task is not awaited, so OnCreated does not wait for the backend.
    Start();
}

void AnalyticsManager::AddDestination(std::shared_ptr<IAnalyticsDestination> destination)
{
    m_destinations.push_back(std::move(destination));
}

Task<> AnalyticsManager::Start()
{
    co_await WaitUntil(CommonNetworkManager::CommonInstance);
    const CommonNetworkManager* backend = CommonNetworkManager::CommonInstance();
    if (!CanCallFA()) {
        // Firebase may never come up, so this wait must not keep frames running.
        const TaskSource<> ready;
        // Connected in the same step as the check above, so the signal cannot fire unnoticed
        // between the two.
        connect(backend, &CommonNetworkManager::firebaseReady, this, [ready] { ready.SetResult(); });
        co_await ready.GetTask();
    }
    // Nothing is awaited from here to the end of SendQueued, so a LogEvent from elsewhere in the
    // event loop cannot come in between.
    m_started = true;

    const auto& environment = backend->CurrentEnvironment();
    if (!environment) {
        Log::Error("Failure to initialize AnalyticsManager, EnvironmentConfig was null or missing a "
                   "CurrentProjectEnvironment");
        co_return;
    }
    for (const auto& destination : m_destinations)
        destination->Init(*environment);
    SendQueued();
}

void AnalyticsManager::SendQueued()
{
    // The user goes first, so that the held events are sent after the session has begun.
    if (*queuedUserInit)
        InitUserSessionInternal(**queuedUserInit);

    // Moved out before the loop: the shared queue is empty again at once, and the count for the
    // warning stays at hand.
    const auto events = std::exchange(*queuedEvents, {});
    for (const AnalyticsEvent& event : events)
        LogEventInternal(event);
    if (!events.empty())
        Log::Warning(
            Format("[AnalyticsManager] {0} events logged before initialization, all events now sent.", events.size()));
}

bool AnalyticsManager::CanCallFA()
{
    const auto* backend = CommonNetworkManager::CommonInstance();
    return backend && backend->FirebaseInitialized();
}

// A blank name, such as two spaces, is dropped with an error. Before the start has finished, the
// event is held and a warning logged.
void AnalyticsManager::LogEvent(const QString& name, const NamedProperties& properties)
{
    if (name.trimmed().isEmpty()) {
        Log::Error("Cannot log an event with a null or empty name!");
    } else if (Instance() && Instance()->m_started) {
        Instance()->LogEventInternal({name, properties});
    } else {
        queuedEvents->push_back({name, properties});
        WarnNotInitialized("LogEvent", " Event will be sent if/when the manager is initialized.");
    }
}

void AnalyticsManager::InitUserSession(const QString& id, const NamedProperties& properties)
{
    if (id.trimmed().isEmpty()) {
        Log::Error("Cannot log a user with a null or empty id!");
    } else if (Instance()) {
        Instance()->InitUserSessionInternal({id, properties});
    } else {
        *queuedUserInit = AnalyticsEvent{id, properties};
        WarnNotInitialized("InitUserSession", " Event will be sent off if/when the manager is initialized.");
    }
}

// Unlike events, properties are not held: without a manager they are dropped with a warning.
void AnalyticsManager::AddUserProperties(const NamedProperties& properties)
{
    if (!Instance())
        return WarnNotInitialized("AddUserProperties");
    Instance()->ForEachDestination("add user properties for", [&](IAnalyticsDestination& destination) {
        destination.AddUserProperties(properties);
    });
}

void AnalyticsManager::EndUserSession()
{
    if (!Instance())
        return WarnNotInitialized("EndUserSession()");
    // std::function calls a member pointer on the destination it is given, so no lambda is needed.
    Instance()->ForEachDestination("end user session for", &IAnalyticsDestination::EndUserSession);
}

// Validity is asked per destination, so one may skip an event that another still sends.
void AnalyticsManager::LogEventInternal(const AnalyticsEvent& event)
{
    ForEachDestination(Format("send event {0} to", event.Name), [&](IAnalyticsDestination& destination) {
        if (destination.IsValidEvent(event))
            destination.Send(event);
        else
            Log::Error(Format("Invalid event {0} for source {1}, skipping.", event.Name, destination.Name()));
    });
}

void AnalyticsManager::InitUserSessionInternal(const AnalyticsEvent& user)
{
    ForEachDestination("init user session for", [&](IAnalyticsDestination& destination) {
        destination.InitUserSession(user.Name, user.Properties);
    });
}

void AnalyticsManager::ForEachDestination(const QString& attempt,
                                          const std::function<void(IAnalyticsDestination&)>& call)
{
    for (const auto& destination : m_destinations) {
        // The try sits inside the loop, so an exception ends the call for this destination and the
        // loop moves on. For an event named "x" the log reads "Unable to send event x to
        // destination", then the destination's name.
        try {
            call(*destination);
        } catch (const std::exception& error) {
            Log::Error(Format("[Analytics] Unable to {0} destination {1} due to the following exception:", attempt,
                              destination->Name()));
            Log::Exception(error);
        }
    }
}

} // namespace Velmora::Common::Manager

#include "moc_AnalyticsManager.cpp"
