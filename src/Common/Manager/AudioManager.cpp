/*
 * Plays sounds from a pool of sources and music on a pair that swap roles. PlayMusic puts the new
 * piece on the idle source of the pair, and CrossFade then moves the two mixer volumes in opposite
 * directions. Waits cannot be cancelled from outside; instead each compares its own number with
 * m_latestPiece or m_latestFade and gives up when a newer one exists. A paused piece returns to
 * the front of the queue, from which Resume and the end of a piece played once take the next.
 */
#include "Common/Manager/AudioManager.h"

#include "Common/Util/CommonAppConstants.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Templates.h"

#include <cmath>

namespace Velmora::Common::Manager {

using namespace Util::CommonAppConstants;

namespace {

constexpr auto SfxVolume = "sfxVolume";
constexpr auto MusicVolume = "musicVolume";
constexpr auto MusicAVolume = "musicAVolume";
constexpr auto MusicBVolume = "musicBVolume";

/// -80 dB.
constexpr float Silence = 0.0001f;
constexpr double DuckSeconds = 0.5;

// A switched-off channel gives 0 but leaves the stored level alone, so it is there again when
// switched on. With nothing stored, the result is full volume.
float StoredVolume(const QString& enabledKey, const QString& volumeKey)
{
    return Preferences::GetInt(enabledKey, 1) == 1 ? Preferences::GetFloat(volumeKey, 1) : 0;
}

} // namespace

void AudioManager::OnCreated()
{
    for (int i = 0; i < MaxAudioSources; ++i)
        m_sourcePool.push_back(Instantiate<AudioSource>(m_sfxSourcePrefab, this));
    SetSfxVolume(StoredVolume(PrefsKey_SoundEnabled, PrefsKey_SoundVolume));
    SetMusicVolume(StoredVolume(PrefsKey_MusicEnabled, PrefsKey_MusicVolume));
    m_currentMusic = m_musicAudioSourceA;
    m_backMusic = m_musicAudioSourceB;
}

void AudioManager::PlayMusic(const AudioClip& clip, bool loop, double time)
{
    if (m_paused || (HasCurrentMusic() && m_currentMusic->Clip() == clip))
        return;

    // Ends a piece that is still fading out, so that its source is free for the swap.
    StopBackMusic();
    // Swaps only while something plays: the old piece goes on in the back to be faded out.
    // Otherwise the current source is reused, and no fade follows.
    if (IsMusicPlaying() && m_backMusic)
        std::swap(m_currentMusic, m_backMusic);
    if (!m_currentMusic)
        return Log::Warning("Tried to play music without a music source.");
    m_currentMusic->SetClip(clip, loop);
    // Raised before PlayOnce reads it, so that waits for earlier pieces find themselves outdated.
    ++m_latestPiece;
    if (loop)
        m_currentMusic->Play(time);
    else
        PlayOnce(time);
    if (m_backMusic && m_backMusic->IsPlaying())
        CrossFade();
}

Task<> AudioManager::PlayOnce(double time)
{
    if (HasCurrentMusic()) {
        const int piece = m_latestPiece;
        m_currentMusic->Play(time);
        // The wait goes by the clip's length: 10 seconds started at 4 wait 6. A start beyond the
        // end waits 0.
        co_await WaitSeconds(std::max(0.0, m_currentMusic->Clip().length - time));
        if (piece != m_latestPiece)
            co_return;
        emit OnMusicFinished();
    }
    // An empty clip comes straight here, as there is nothing to wait for.
    DequeueMusic();
}

Task<> AudioManager::CrossFade()
{
    const int fade = ++m_latestFade;
    const bool toA = m_currentMusic == m_musicAudioSourceA;
    const double start = Clock::Time();
    for (double t = 0; t < 1;) {
        // With a fade of 0.5 seconds, t is 0.25 after 0.125 seconds: the old piece is near 0.75
        // and the new one near 0.25. A fade time of 0 goes to the end at once and avoids the
        // division.
        t = m_musicCrossFade > 0 ? std::min(1.0, (Clock::Time() - start) / m_musicCrossFade) : 1;
        SetVolume(toA ? MusicBVolume : MusicAVolume, std::lerp(1.f, Silence, static_cast<float>(t)));
        SetVolume(toA ? MusicAVolume : MusicBVolume, std::lerp(Silence, 1.f, static_cast<float>(t)));
        co_await NextFrame();
        // Leaves without stopping the back source, which may by now belong to the newer fade.
        if (fade != m_latestFade)
            co_return;
    }
    StopBackMusic();
}

void AudioManager::StopMusic()
{
    StopBackMusic();
    if (m_currentMusic)
        m_currentMusic->SetClip({});
    ++m_latestPiece;
}

void AudioManager::StopBackMusic()
{
    if (m_backMusic)
        m_backMusic->Stop();
}

void AudioManager::PauseMusic()
{
    // Must come before StopMusic, which clears the clip. The queue entry has no position, so the
    // piece later starts from the beginning.
    if (HasCurrentMusic())
        PushMusic(m_currentMusic->Clip(), m_currentMusic->Loops());
    StopMusic();
}

void AudioManager::Pause(bool pauseMusicOnly)
{
    // Keeps new sounds from starting; those already playing run on. A second Pause finds no
    // current piece and queues nothing twice.
    m_pausedSounds = !pauseMusicOnly;
    m_paused = true;
    PauseMusic();
}

void AudioManager::Resume()
{
    if (!m_paused)
        return;
    // Cleared first: PlayMusic ignores calls while paused, and the entry already taken from the
    // queue would be lost.
    m_paused = m_pausedSounds = false;
    DequeueMusic();
}

void AudioManager::DequeueMusic()
{
    if (m_musicQueue.empty())
        return;
    const MusicQueueEntry entry = m_musicQueue.front();
    m_musicQueue.pop_front();
    PlayMusic(entry.clip, entry.loop);
}

AudioSource* AudioManager::PlaySound(const AudioClip& clip, bool looping, float volume)
{
    if (m_pausedSounds)
        return nullptr;
    if (!clip) {
        Log::Warning("Tried to play a null AudioClip.");
        return nullptr;
    }
    // A pool of 24 means that a 25th sound at the same time is refused.
    if (m_sourcePool.empty()) {
        Log::Warning("Attempted to play a sound, but there was no available AudioSource");
        return nullptr;
    }

    AudioSource* source = m_sourcePool.front();
    m_sourcePool.pop_front();
    source->SetVolume(volume);
    source->SetClip(clip, looping);
    source->Play();
    // Comes after SetClip, because ReturnToPool reads the clip's length from the source.
    if (!looping)
        ReturnToPool(source);
    return source;
}

AudioSource* AudioManager::PlaySoundEffect(int soundEffectID, bool looping, float volume)
{
    return m_sfxConfig ? PlaySound(m_sfxConfig->GetClip(soundEffectID), looping, volume) : nullptr;
}

Task<> AudioManager::ReturnToPool(AudioSource* source)
{
    co_await WaitSeconds(source->Clip().length);
    source->SetClip({});
    // Returned at the back and taken from the front, so the source that has rested longest is used
    // next.
    m_sourcePool.push_back(source);
}

void AudioManager::SetSfxVolume(float newVolume)
{
    SetVolume(SfxVolume, newVolume);
}

void AudioManager::SetMusicVolume(float newVolume)
{
    SetVolume(MusicVolume, newVolume);
}

float AudioManager::GetSfxVolume() const
{
    return m_mixer ? m_mixer->GetFloat(SfxVolume) : 0;
}

float AudioManager::GetMusicVolume() const
{
    return m_mixer ? m_mixer->GetFloat(MusicVolume) : 0;
}

void AudioManager::ToggleMusicDucked(bool ducked)
{
    if (m_mixer)
        m_mixer->TransitionTo(ducked ? m_duckedMusicSnapshot : m_defaultSnapshot, DuckSeconds);
}

void AudioManager::SetVolume(const QString& parameter, float linear)
{
    // Turns linear volume into decibels: 1 gives 0, 0.5 about -6, and 0 is raised to Silence,
    // since its logarithm would be minus infinity.
    if (m_mixer)
        m_mixer->SetFloat(parameter, 20 * std::log10(std::clamp(linear, Silence, 1.f)));
}

} // namespace Velmora::Common::Manager

#include "moc_AudioManager.cpp"
