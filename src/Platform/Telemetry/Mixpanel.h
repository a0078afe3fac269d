#pragma once

#include "Platform/Telemetry/Outbox.h"

namespace Velmora {

/// Sends events and people properties to Mixpanel in batches; does nothing without a token.
class Mixpanel : public QObject {
public:
    static Mixpanel& Instance();

    Mixpanel();

    void SetToken(const QString& token) { m_token = token; }
    void Identify(const QString& userId);
    /// Takes a map.
    void SetPeopleProperties(const Value& properties);
    /// Adds a property to every later event.
    void Register(const QString& key, const Value& value);
    /// Takes a map, or null for none.
    void Track(const QString& eventName, const Value& properties = {});
    /// Forgets the identified user and the registered properties.
    void Reset();
    /// Sends what is waiting now.
    Task<> Flush() { return m_outbox.Flush(); }

private:
    bool IsEnabled() const;
    QString DistinctId() const;
    void Enqueue(const QString& eventName, const ValueMap& properties);

    QString m_token;
    QString m_userId;
    ValueMap m_registered;
    Outbox m_outbox;
};

} // namespace Velmora
