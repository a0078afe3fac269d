#include "Platform/Firebase/Analytics.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Device/System.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Net/Http.h"

namespace Velmora::Firebase {
namespace {

// The service drops what exceeds its limits without a word, so values are cut to fit.
constexpr size_t MaxEventsPerBatch = 25;
// Events may be dated back 72 hours. The service has no way to recognise one that arrives twice.
constexpr qint64 MaxAgeSeconds = 72 * 3600 - 3600;
constexpr qsizetype MaxParameters = 25;
constexpr qsizetype MaxParameterLength = 100;
constexpr qsizetype MaxUserPropertyLength = 36;

constexpr auto SecretSetting = "firebase.analyticsSecret";

AppStatic<Analytics> instance;

HttpRequest Pack(const Value& user, const ValueList& events)
{
    const QString path = "/mp/collect?firebase_app_id=" + Http::Encode(Environment::Text("firebase.appId"))
                         + "&api_secret=" + Http::Encode(Environment::Text(SecretSetting));
    Value body = user;
    body.Set("app_instance_id", Device::UniqueIdentifier());
    body.Set("events", events);
    return HttpRequest::PostJson(Environment::Url("firebase.endpoints.analytics", path), body);
}

} // namespace

Analytics& Analytics::Instance()
{
    return *instance;
}

Analytics::Analytics()
    : m_sessionId(QString::number(Clock::UtcNow().toSecsSinceEpoch()))
    , m_outbox(MaxEventsPerBatch, Pack, {"analytics-outbox.json", MaxAgeSeconds, false})
{
}

void Analytics::SetUserId(const QString& userId)
{
    m_userId = userId;
}

void Analytics::SetUserProperty(const QString& name, const QString& value)
{
    m_userProperties.Set(name, {{"value", value.left(MaxUserPropertyLength)}});
}

void Analytics::LogEvent(const QString& name, const std::vector<Parameter>& parameters)
{
    if (Environment::Text(SecretSetting).isEmpty())
        return;
    ValueMap params{{"session_id", m_sessionId}, {"engagement_time_msec", 1}};
    for (const auto& [key, value] : parameters) {
        if (params.Size() < MaxParameters)
            params.Set(key, value.IsString() ? Value(value.AsString().left(MaxParameterLength)) : value);
    }
    Value user{{"user_properties", m_userProperties}};
    if (!m_userId.isEmpty())
        user.Set("user_id", m_userId);
    m_outbox.Add({{"name", name}, {"params", params}, {"timestamp_micros", Clock::UtcNow().toMSecsSinceEpoch() * 1000}},
                 user);
}

} // namespace Velmora::Firebase
