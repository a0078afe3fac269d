#pragma once

#include "Platform/Async/Task.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// Named volumes in decibels, each 0 until it is set. A source is attenuated by the sum of those it feeds.
class AudioMixer : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    float GetFloat(const QString& parameter) const { return m_decibels.value(parameter); }
    void SetFloat(const QString& parameter, float decibels);

    /// Glides to a snapshot: decibels by parameter, which count on top of the values set.
    Task<> TransitionTo(QVariantMap snapshot, double seconds);

    /// The linear gain of a signal that passes through all of `parameters`.
    float Gain(const QStringList& parameters) const;

signals:
    void changed();

private:
    QHash<QString, float> m_decibels;
    QHash<QString, float> m_snapshot;
    int m_latestTransition = 0;
};

} // namespace Velmora
