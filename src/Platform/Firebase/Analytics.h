#pragma once

#include "Platform/Data/Value.h"
#include "Platform/Telemetry/Outbox.h"

#include <QObject>

#include <vector>

namespace Velmora::Firebase {

/// Sends analytics events in batches; does nothing unless the environment file has "firebase.analyticsSecret".
class Analytics : public QObject {
public:
    struct Parameter {
        QString name;
        /// An integer, a floating-point number or a text.
        Value value;
    };

    static Analytics& Instance();

    Analytics();

    void SetUserId(const QString& userId);
    void SetUserProperty(const QString& name, const QString& value);
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters = {});
    /// Sends what is waiting now.
    Task<> Flush() { return m_outbox.Flush(); }

private:
    QString m_userId;
    ValueMap m_userProperties;
    QString m_sessionId;
    Outbox m_outbox;
};

} // namespace Velmora::Firebase
