#pragma once

#include "Common/Config/AbstractSoundEffectsConfig.h"
#include "Platform/Media/AudioSource.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QPointer>
#include <QQmlComponent>

#include <deque>

namespace Velmora::Common::Manager {

/// Plays effects from a fixed pool of sources, and music on two sources that cross-fade.
class AudioManager : public Behaviour, public Singleton<AudioManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, musicCrossFade, 0.5)
    TEMPLATE_PART(Velmora::AudioSource*, musicAudioSourceA)
    TEMPLATE_PART(Velmora::AudioSource*, musicAudioSourceB)
    TEMPLATE_SETTING(Velmora::AudioMixer*, mixer)
    TEMPLATE_SETTING(QVariantMap, defaultSnapshot)
    TEMPLATE_SETTING(QVariantMap, duckedMusicSnapshot)
    TEMPLATE_PART(QQmlComponent*, sfxSourcePrefab)
    TEMPLATE_SETTING(Velmora::Common::Config::AbstractSoundEffectsConfig*, sfxConfig)

public:
    static constexpr int MaxAudioSources = 24;

    /// Does nothing while paused, or when `clip` is the current piece already.
    void PlayMusic(const AudioClip& clip, bool loop = true, double time = 0);
    void StopMusic();
    /// Stops the current piece and puts it at the front of the queue.
    void PauseMusic();
    void Pause(bool pauseMusicOnly);
    void Resume();

    void QueueMusic(const AudioClip& clip, bool loop) { m_musicQueue.push_back({clip, loop}); }
    void PushMusic(const AudioClip& clip, bool loop) { m_musicQueue.push_front({clip, loop}); }
    void ClearMusicBackQueue() { m_musicQueue.clear(); }
    void DequeueMusic();

    /// The source that plays the effect, or null. A looping effect keeps its source for good.
    AudioSource* PlaySound(const AudioClip& clip, bool looping = false, float volume = 1);
    AudioSource* PlaySoundEffect(int soundEffectID, bool looping = false, float volume = 1);

    // The setters take a linear volume from 0 to 1; the getters give decibels.
    void SetSfxVolume(float newVolume);
    void SetMusicVolume(float newVolume);
    float GetSfxVolume() const;
    float GetMusicVolume() const;
    void ToggleMusicDucked(bool ducked);

    bool Paused() const { return m_paused; }
    // Without a music source there is no music: false, or 0.
    bool HasCurrentMusic() const { return m_currentMusic && m_currentMusic->Clip(); }
    double CurrentCurrentTime() const { return m_currentMusic ? m_currentMusic->Time() : 0; }
    bool IsMusicPlaying() const { return m_currentMusic && m_currentMusic->IsPlaying(); }

signals:
    /// A piece that is played once has ended by itself.
    void OnMusicFinished();

protected:
    void OnCreated() override;

private:
    struct MusicQueueEntry {
        AudioClip clip;
        bool loop;
    };

    Task<> PlayOnce(double time);
    Task<> CrossFade();
    Task<> ReturnToPool(AudioSource* source);
    void SetVolume(const QString& parameter, float linear);
    void StopBackMusic();

    std::deque<AudioSource*> m_sourcePool;
    bool m_paused = false;
    bool m_pausedSounds = false;
    QPointer<AudioSource> m_currentMusic;
    QPointer<AudioSource> m_backMusic;
    std::deque<MusicQueueEntry> m_musicQueue;
    /// Each counts up to call off the waits, or the fades, that are under way.
    int m_latestPiece = 0;
    int m_latestFade = 0;
};

} // namespace Velmora::Common::Manager
