#pragma once

#include "Platform/Media/AudioClip.h"
#include "Platform/Media/AudioMixer.h"

#include <QPointer>

#include <optional>

class QMediaPlayer;

namespace Velmora {

/// Plays one clip at a time. Its state follows the clock, not the sound card, so it behaves the same without one.
class AudioSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Velmora::AudioMixer* mixer READ Mixer WRITE SetMixer NOTIFY routingChanged)
    /// The mixer's volumes that apply to this source.
    Q_PROPERTY(QStringList parameters MEMBER m_parameters NOTIFY routingChanged)

public:
    using QObject::QObject;

    AudioMixer* Mixer() const { return m_mixer; }
    void SetMixer(AudioMixer* mixer);

    const AudioClip& Clip() const { return m_clip; }
    bool Loops() const { return m_loop; }
    /// Stops what was playing.
    void SetClip(const AudioClip& clip, bool loop = false);

    void SetVolume(float volume);
    /// The linear volume after the mixer.
    float AudibleVolume() const;

    void Play(double fromSeconds = 0);
    void Stop();
    bool IsPlaying() const;
    /// The position in seconds; 0 while nothing plays.
    double Time() const;

signals:
    void routingChanged();

private:
    void ApplyVolume();

    QPointer<AudioMixer> m_mixer;
    QStringList m_parameters;
    AudioClip m_clip;
    bool m_loop = false;
    float m_volume = 1;
    /// When the clip's beginning was, or would have been, heard.
    std::optional<double> m_startedAt;
    /// Made on first use: starting the media backend is slow, and most sources never sound.
    QMediaPlayer* m_player = nullptr;
};

} // namespace Velmora
