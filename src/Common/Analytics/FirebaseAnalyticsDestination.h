#pragma once

#include "Common/Analytics/IAnalyticsDestination.h"
#include "Platform/Firebase/Analytics.h"

namespace Velmora::Common::Analytics {

/// Hands events to Firebase Analytics, which takes only some names and no booleans.
class FirebaseAnalyticsDestination : public IAnalyticsDestination {
public:
    void Init(const Config::ProjectEnvironment&) override {}
    void InitUserSession(const QString& id, const NamedProperties& properties) override;
    void AddUserProperties(const NamedProperties& properties) override;
    void EndUserSession() override {}
    void Send(const AnalyticsEvent& event) override;
    QString Name() const override { return "firebase"; }
    bool IsValidEvent(const AnalyticsEvent& event) const override;

    static bool ValidPropertyName(const QString& name);
    // Both throw `std::invalid_argument` for a type they do not know.
    static QString GetPropertyValueAsString(const NamedProperty& property);
    static Firebase::Analytics::Parameter ConvertProperty(const NamedProperty& property);

private:
    static void SendEvent(const QString& name, const std::vector<Firebase::Analytics::Parameter>& parameters = {});
};

} // namespace Velmora::Common::Analytics
