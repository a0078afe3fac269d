#pragma once

#include "Common/Analytics/NamedProperty.h"

namespace Velmora::Common::Config {
struct ProjectEnvironment;
} // namespace Velmora::Common::Config

namespace Velmora::Common::Analytics {

/// A service that receives the app's analytics. It may throw: the manager logs that and goes on with the next one.
class IAnalyticsDestination {
public:
    virtual ~IAnalyticsDestination() = default;

    virtual void Init(const Config::ProjectEnvironment& env) = 0;
    virtual void InitUserSession(const QString& id, const NamedProperties& properties) = 0;
    virtual void AddUserProperties(const NamedProperties& properties) = 0;
    virtual void EndUserSession() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    virtual QString Name() const = 0;
    virtual bool IsValidEvent(const AnalyticsEvent& event) const = 0;
};

} // namespace Velmora::Common::Analytics
