/*
 * Turns events and people properties into queued items for the Mixpanel service. Track and
 * Identify go through Enqueue, which adds the ids and the time, while SetPeopleProperties queues
 * its own format. The item's group is the URL path, from which Pack builds the request for a
 * batch.
 */
#include "Platform/Telemetry/Mixpanel.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Environment/Environment.h"

#include <QUuid>

namespace Velmora {
namespace {

constexpr size_t BatchSize = 50;
// The service takes events up to five days old, and recognises one sent twice by its "$insert_id".
constexpr qint64 MaxAgeSeconds = 5 * 24 * 3600 - 3600;
constexpr auto UrlSetting = "mixpanelUrl";
constexpr auto DeviceIdKey = "mixpanel.device_id";

AppStatic<Mixpanel> instance;

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Made on first use and then kept in the preferences until Reset deletes it.
QString DeviceId()
{
    if (!Preferences::HasKey(DeviceIdKey))
        Preferences::SetString(DeviceIdKey, NewId());
    return Preferences::GetString(DeviceIdKey);
}

// A batch has one group and so one path. An event, a people update and another event therefore
// take three requests.
HttpRequest Pack(const Value& path, const ValueList& items)
{
    return HttpRequest::PostForm(Environment::Url(UrlSetting, path.AsString()),
                                 {{"data", QString::fromLatin1(ToJson(items).toBase64())}});
}

} // namespace

Mixpanel& Mixpanel::Instance()
{
    return *instance;
}

// Items may be sent again after a cut reply: events carry an "$insert_id", and setting the same
// people properties twice changes nothing.
Mixpanel::Mixpanel()
    : m_outbox(BatchSize, Pack, {"mixpanel-outbox.json", MaxAgeSeconds, true})
{
}

void Mixpanel::Identify(const QString& userId)
{
    // The new id must be in place before Enqueue, which reads it as the distinct id. Only the step
    // from anonymous to known links the device's id to the user; changing from one user to another
    // sends nothing.
    const bool wasAnonymous = std::exchange(m_userId, userId).isEmpty();
    if (IsEnabled() && wasAnonymous && !userId.isEmpty())
        Enqueue("$identify", {{"$anon_distinct_id", QString("$device:" + DeviceId())}});
}

void Mixpanel::SetPeopleProperties(const Value& properties)
{
    if (IsEnabled())
        m_outbox.Add({{"$token", m_token}, {"$distinct_id", DistinctId()}, {"$set", properties.AsMap()}}, "/engage");
}

void Mixpanel::Register(const QString& key, const Value& value)
{
    m_registered.Set(key, value);
}

void Mixpanel::Track(const QString& eventName, const Value& properties)
{
    if (IsEnabled())
        Enqueue(eventName, properties.AsMap());
}

void Mixpanel::Reset()
{
    m_userId.clear();
    m_registered = {};
    // A new anonymous id, or the next user's first events would be merged into the last one's.
    Preferences::DeleteKey(DeviceIdKey);
}

bool Mixpanel::IsEnabled() const
{
    // Checked on each call, so events tracked before the token is set are not queued.
    return !m_token.isEmpty() && !Environment::Text(UrlSetting).isEmpty();
}

QString Mixpanel::DistinctId() const
{
    return m_userId.isEmpty() ? "$device:" + DeviceId() : m_userId;
}

void Mixpanel::Enqueue(const QString& eventName, const ValueMap& properties)
{
    ValueMap all = m_registered;
    all.Merge(properties);
    // Ids and time are fixed here, not when sending. A retry thus repeats the same "$insert_id",
    // and events queued before a Reset keep their old user.
    all.Merge({{"token", m_token},
               {"distinct_id", DistinctId()},
               {"$device_id", DeviceId()},
               {"$insert_id", NewId()},
               {"time", Clock::UtcNow().toMSecsSinceEpoch()}});
    if (!m_userId.isEmpty())
        all.Set("$user_id", m_userId);
    m_outbox.Add({{"event", eventName}, {"properties", all}}, "/track");
}

} // namespace Velmora
