/*
 * Passes analytics to the one Mixpanel instance and remembers the token and user it was last
 * initialised with. The Switch methods change only what Mixpanel uses, not what is remembered, so
 * the Revert methods can go back to it. Both Init methods store their values first and then apply
 * them through the matching Revert method.
 */
#include "Common/Analytics/MixpanelAnalyticsDestination.h"

#include "Common/Config/EnvironmentConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Telemetry/Mixpanel.h"

namespace Velmora::Common::Analytics {
namespace {

// Two kinds of nothing are kept apart: a null Value is a text property without a text and is still
// reported, while nullopt means a type that is not known here.
std::optional<Value> ToValue(const NamedProperty& property)
{
    switch (property.ValueDataType) {
    case NamedPropertyDataType::Int:
        return Value(property.GetIntValue());
    case NamedPropertyDataType::Float:
        return Value(double{property.GetFloatValue()});
    case NamedPropertyDataType::String:
        return property.GetStringValue() ? Value(*property.GetStringValue()) : Value();
    case NamedPropertyDataType::Bool:
        return Value(property.GetBoolValue());
    }
    return std::nullopt;
}

} // namespace

void MixpanelAnalyticsDestination::Init(const Config::ProjectEnvironment& env)
{
    m_lastInitializedToken = env.mixpanelToken;
    RevertToken();
}

void MixpanelAnalyticsDestination::InitUserSession(const QString& id, const NamedProperties& properties)
{
    // AnalyticsEvent serves as a plain pair here: its Name holds the user's id.
    m_lastInitializedUser = AnalyticsEvent{id, properties};
    RevertUserSession();
}

void MixpanelAnalyticsDestination::AddUserProperties(const NamedProperties& properties)
{
    Mixpanel::Instance().SetPeopleProperties(CreatePropsValue(properties));
}

void MixpanelAnalyticsDestination::EndUserSession()
{
    Mixpanel::Instance().Reset();
}

void MixpanelAnalyticsDestination::Send(const AnalyticsEvent& event)
{
    // An event without properties passes a null Value, not an empty map.
    Mixpanel::Instance().Track(event.Name, event.HasProperties() ? CreatePropsValue(event.Properties) : Value());
}

void MixpanelAnalyticsDestination::SwitchToken(const QString& token)
{
    // An empty token is refused with a warning, and the token in use stays.
    if (token.isEmpty())
        Log::Warning("The supplied token was null or empty!");
    else
        Mixpanel::Instance().SetToken(token);
}

void MixpanelAnalyticsDestination::RevertToken()
{
    Mixpanel::Instance().SetToken(m_lastInitializedToken);
}

void MixpanelAnalyticsDestination::SwitchUserSession(const QString& id)
{
    Mixpanel::Instance().Identify(id);
}

void MixpanelAnalyticsDestination::RevertUserSession()
{
    // Until the first InitUserSession there is no user to go back to.
    if (!m_lastInitializedUser)
        return;
    // The user is identified before the properties are set, so that they are meant for this user
    // and not for the one switched to.
    SwitchUserSession(m_lastInitializedUser->Name);
    AddUserProperties(m_lastInitializedUser->Properties);
}

void MixpanelAnalyticsDestination::AddPersistentProperty(const NamedProperty& property)
{
    Mixpanel::Instance().Register(property.Name, CreatePropsValue({property}));
}

Value MixpanelAnalyticsDestination::CreatePropsValue(const NamedProperties& properties)
{
    ValueMap map;
    for (const NamedProperty& property : properties) {
        if (const auto value = ToValue(property)) {
            // A property of an unknown type is logged and left out, and the others still go.
            map.Set(property.Name, *value);
        } else {
            Log::Error(Format("Found unhandled AnalyticsProperty type {0}, skipping property {1}",
                              static_cast<int>(property.ValueDataType), property.Name));
        }
    }
    return map;
}

} // namespace Velmora::Common::Analytics
