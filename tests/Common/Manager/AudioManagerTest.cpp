/*
 * Checks music, sound effects and volumes of the AudioManager on a clock the tests advance
 * themselves. Music moves between two sources, a and b, which Start fetches from the view so that
 * tests can see which one plays and how loudly. Sound effects come from a limited pool, and
 * PlaySound gives nothing when it cannot play. Preferences are set before Start so that the
 * manager begins with them.
 */
#include "Common/Manager/AudioManager.h"
#include "Platform/Device/Preferences.h"
#include "Support/SceneTest.h"

#include <QSignalSpy>

namespace Velmora::Testing {
namespace {

using Common::Manager::AudioManager;

// The second value is the length in seconds, on which the waiting times in the tests rest.
const AudioClip March{QUrl("qrc:/march.ogg"), 2};
const AudioClip Waltz{QUrl("qrc:/waltz.ogg"), 3};

class AudioManagerTest : public SceneTest {
protected:
    void Start(const QString& settings = {})
    {
        audio = Show<AudioManager>("AudioManagerView {" + settings + "}");
        // The sources are read back from the view, so one set to null in the settings arrives as
        // nullptr.
        a = audio->property("musicAudioSourceA").value<AudioSource*>();
        b = audio->property("musicAudioSourceB").value<AudioSource*>();
    }

    AudioManager* audio = nullptr;
    AudioSource* a = nullptr;
    AudioSource* b = nullptr;
};

TEST_F(AudioManagerTest, OtherMusicCrossFadesAndTheSameGoesOn)
{
    Start();
    audio->PlayMusic(March);
    Advance(1);
    audio->PlayMusic(March);
    EXPECT_NEAR(audio->CurrentCurrentTime(), 1, 0.01);

    audio->PlayMusic(Waltz);
    Advance(0.25);
    EXPECT_NEAR(a->AudibleVolume(), 0.5, 0.01);
    EXPECT_NEAR(b->AudibleVolume(), 0.5, 0.01);

    // The fade that this one overtakes must not stop anything when its time is up.
    audio->PlayMusic(March);
    // The overtaken fade had 0.25 s left, so its end has passed after 0.4 s while the new 0.5 s
    // fade still runs. After 0.6 s that one is over too.
    Advance(0.4);
    EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FLOAT_EQ(a->AudibleVolume(), 1);

    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying() || audio->HasCurrentMusic());
}

TEST_F(AudioManagerTest, OnlyAPieceThatEndsByItselfIsReportedAndFollowedByTheQueue)
{
    Start();
    const QSignalSpy finished(audio, &AudioManager::OnMusicFinished);
    audio->PlayMusic(Waltz, false);
    audio->QueueMusic(Waltz, true);
    // Starting at 1.5 of its 2 s, March ends after 0.5 s, just past the first check. The Waltz it
    // pushed aside is not reported. The queued one loops, so it still plays 4.9 s later without a
    // second report.
    audio->PlayMusic(March, false, 1.5);
    Advance(0.4);
    EXPECT_EQ(finished.size(), 0);
    Advance(5);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(b->Clip(), Waltz);
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(AudioManagerTest, APauseDropsRequestsAndResumingRestartsThePiece)
{
    Start();
    audio->PlayMusic(March, true, 1);
    audio->Pause(true);
    audio->PlayMusic(Waltz);
    EXPECT_FALSE(audio->IsMusicPlaying());
    // Pause(true) lets sound effects through and Pause(false) does not. The Waltz asked for during
    // the pause is forgotten: Resume plays March, and from 0 instead of the 1 s it began at.
    EXPECT_TRUE(audio->PlaySound(Waltz));
    audio->Pause(false);
    EXPECT_FALSE(audio->PlaySound(Waltz));

    audio->Resume();
    EXPECT_EQ(a->Clip(), March);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentCurrentTime(), 0);
}

TEST_F(AudioManagerTest, AMissingMusicSourceMeansNoMusicOrOnlyOneSourceWithoutFades)
{
    // Without source A there is no music, even with B there. Without B, the Waltz replaces March
    // on A at once.
    const std::pair<const char*, bool> cases[] = {
        {"musicAudioSourceA: null; musicAudioSourceB: null", false},
        {"musicAudioSourceA: null", false},
        {"musicAudioSourceB: null", true},
    };
    for (const auto& [settings, plays] : cases) {
        Start(settings);
        audio->PlayMusic(March, true, 1);
        audio->PlayMusic(Waltz);
        EXPECT_EQ(audio->IsMusicPlaying(), plays) << settings;
        EXPECT_EQ(audio->HasCurrentMusic(), plays) << settings;
        EXPECT_EQ(audio->CurrentCurrentTime(), 0) << settings;
        if (plays)
            EXPECT_EQ(a->Clip(), Waltz);

        audio->Pause(true);
        audio->Resume();
        EXPECT_EQ(audio->IsMusicPlaying(), plays) << settings;
        audio->StopMusic();
        EXPECT_FALSE(audio->IsMusicPlaying() || audio->HasCurrentMusic()) << settings;
        EXPECT_TRUE(audio->PlaySound(March)) << settings;
    }
}

TEST_F(AudioManagerTest, ThePoolGetsBackOnlyEffectsThatEnd)
{
    Start();
    // The first sound is the one that does not loop. After 2.1 s its 2 s are over, so one place is
    // free, and the next sound fills the pool again.
    for (int i = 0; i < AudioManager::MaxAudioSources; ++i)
        ASSERT_TRUE(audio->PlaySound(March, i > 0));
    EXPECT_FALSE(audio->PlaySound(March));
    EXPECT_TRUE(Logged("no available AudioSource"));

    Advance(2.1);
    EXPECT_TRUE(audio->PlaySound(March));
    EXPECT_FALSE(audio->PlaySound(March));
}

TEST_F(AudioManagerTest, VolumesFollowThePreferencesAndDucking)
{
    Preferences::SetInt("vl.MusicEnabled", 0);
    Preferences::SetFloat("vl.SoundVolume", 0.5f);
    Start();
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), -80);
    // The preference of 0.5 times the call's own 0.5 gives 0.25.
    EXPECT_NEAR(audio->PlaySound(March, false, 0.5f)->AudibleVolume(), 0.25, 0.001);

    audio->SetMusicVolume(1);
    audio->ToggleMusicDucked(true);
    // Ducking is gradual, so the volume is read after 0.6 s, when it must have come down to a
    // quarter.
    Advance(0.6);
    EXPECT_NEAR(a->AudibleVolume(), 0.25, 0.01);
    audio->ToggleMusicDucked(false);
    Advance(0.6);
    EXPECT_FLOAT_EQ(a->AudibleVolume(), 1);
}

} // namespace
} // namespace Velmora::Testing
