/*
 * Plays a clip by noting when it began on the real-time clock and letting a media player follow
 * along. IsPlaying and Time are worked out from that start and the clip's stated length, never
 * from the player. The player receives the source's own volume multiplied by the mixer's gain.
 */
#include "Platform/Media/AudioSource.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Host.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include <cmath>

namespace Velmora {

void AudioSource::SetMixer(AudioMixer* mixer)
{
    // Otherwise the previous mixer's changes would keep reaching this source.
    if (m_mixer)
        m_mixer->disconnect(this);
    m_mixer = mixer;
    if (mixer)
        connect(mixer, &AudioMixer::changed, this, &AudioSource::ApplyVolume);
    emit routingChanged();
}

void AudioSource::SetClip(const AudioClip& clip, bool loop)
{
    // Comes first, since a start time left over would be measured against the new clip's length.
    Stop();
    m_clip = clip;
    m_loop = loop;
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

float AudioSource::AudibleVolume() const
{
    return m_volume * (m_mixer ? m_mixer->Gain(m_parameters) : 1);
}

void AudioSource::Play(double fromSeconds)
{
    if (!m_clip)
        return;
    // Starting 5 seconds in puts the beginning 5 seconds into the past, so Time reports 5 at once.
    // It is set before the output check so that the state advances without a sound device.
    m_startedAt = Clock::RealTime() - fromSeconds;
    if (!Device::Host::Current().HasAudioOutput())
        return;

    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(new QAudioOutput(this));
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [](QMediaPlayer::Error, const QString& text) { Log::Warning("[Audio] " + text); });
    }
    ApplyVolume();
    m_player->setSource(m_clip.source);
    m_player->setLoops(m_loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    m_player->play();
    m_player->setPosition(std::llround(fromSeconds * 1000));
}

void AudioSource::Stop()
{
    m_startedAt.reset();
    if (m_player)
        m_player->stop();
}

bool AudioSource::IsPlaying() const
{
    // The start time stays set after a clip runs out; the comparison ends it. A clip of length 0
    // plays only when looped.
    return m_startedAt && (m_loop || Clock::RealTime() - *m_startedAt < m_clip.length);
}

double AudioSource::Time() const
{
    // The length check keeps fmod from dividing by zero. A looped clip of 42 seconds is at 16
    // after 100 seconds.
    return IsPlaying() && m_clip.length > 0 ? std::fmod(Clock::RealTime() - *m_startedAt, m_clip.length) : 0;
}

void AudioSource::ApplyVolume()
{
    if (m_player)
        m_player->audioOutput()->setVolume(AudibleVolume());
}

} // namespace Velmora

#include "moc_AudioSource.cpp"
