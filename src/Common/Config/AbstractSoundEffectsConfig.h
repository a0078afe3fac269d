#pragma once

#include "Platform/Media/AudioClip.h"

#include <QObject>

namespace Velmora::Common::Config {

/// Maps an app's sound-effect numbers to clips.
class AbstractSoundEffectsConfig : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    virtual AudioClip GetClip(int soundEffectID) const = 0;
};

} // namespace Velmora::Common::Config
