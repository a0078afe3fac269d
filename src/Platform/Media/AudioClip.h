#pragma once

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// A sound file and its length in seconds, as a template names them: `music.source: "Theme.ogg"; music.length: 42`.
struct AudioClip {
    Q_GADGET
    QML_VALUE_TYPE(audioClip)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(double length MEMBER length)

public:
    /// False for "no clip".
    explicit operator bool() const { return !source.isEmpty(); }
    bool operator==(const AudioClip&) const = default;

    QUrl source;
    double length = 0;
};

} // namespace Velmora
