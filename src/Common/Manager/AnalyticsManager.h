#pragma once

#include "Common/Analytics/IAnalyticsDestination.h"
#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <memory>

namespace Velmora::Common::Manager {

/// The one way out for analytics: holds events until the backend is up, then hands each to every destination.
class AnalyticsManager : public Behaviour, public Singleton<AnalyticsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void LogEvent(const QString& name, const Analytics::NamedProperties& properties = {});
    static void InitUserSession(const QString& id, const Analytics::NamedProperties& properties = {});
    static void AddUserProperties(const Analytics::NamedProperties& properties);
    static void EndUserSession();
    static bool CanCallFA();

    /// The live manager's first destination of that type, or null.
    template <class T>
    static T* GetSpecificDestination()
    {
        if (!Instance())
            return nullptr;
        for (const auto& destination : Instance()->m_destinations) {
            if (auto* match = dynamic_cast<T*>(destination.get()))
                return match;
        }
        return nullptr;
    }

    void AddDestination(std::shared_ptr<Analytics::IAnalyticsDestination> destination);

protected:
    void OnCreated() override;

private:
    Task<> Start();
    void SendQueued();
    void LogEventInternal(const Analytics::AnalyticsEvent& event);
    void InitUserSessionInternal(const Analytics::AnalyticsEvent& user);
    /// One destination's failure is logged as "Unable to " + `attempt`, and never keeps the call from the others.
    void ForEachDestination(const QString& attempt, const std::function<void(Analytics::IAnalyticsDestination&)>& call);

    std::vector<std::shared_ptr<Analytics::IAnalyticsDestination>> m_destinations;
    /// Set in the same step that sends the queue, so that no event overtakes it.
    bool m_started = false;
};

} // namespace Velmora::Common::Manager
