#pragma once

#include "Common/Analytics/IAnalyticsDestination.h"
#include "Platform/Data/Value.h"

namespace Velmora::Common::Analytics {

/// Hands every event to Mixpanel with its values in their own types.
class MixpanelAnalyticsDestination : public IAnalyticsDestination {
public:
    void Init(const Config::ProjectEnvironment& env) override;
    void InitUserSession(const QString& id, const NamedProperties& properties) override;
    void AddUserProperties(const NamedProperties& properties) override;
    void EndUserSession() override;
    void Send(const AnalyticsEvent& event) override;
    QString Name() const override { return "mixpanel"; }
    bool IsValidEvent(const AnalyticsEvent&) const override { return true; }

    // For apps that report to another project, or as another user, for a while.
    void SwitchToken(const QString& token);
    void RevertToken();
    void SwitchUserSession(const QString& id);
    void RevertUserSession();

    void AddPersistentProperty(const NamedProperty& property);

    /// A map of the properties; of two with one name the later counts.
    static Value CreatePropsValue(const NamedProperties& properties);

private:
    QString m_lastInitializedToken;
    std::optional<AnalyticsEvent> m_lastInitializedUser;
};

} // namespace Velmora::Common::Analytics
