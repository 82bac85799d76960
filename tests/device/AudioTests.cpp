/*
 * Plays effects, music and pitch tracks through the audio manager and checks the voices that reach
 * a recording device. Most tests use a small set of sounds with known volumes and fades, so that
 * the expected numbers can be worked out; the last one goes through the packed sounds instead.
 * Time passes only by running frames, and the music and sound settings are switched in the records
 * that the manager consults.
 */
#include "device/AudioManager.h"
#include "engine/scene/Assets.h"
#include "recordkeeper/Vurl.h"
#include "tests/device/support/DeviceFixture.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace Zelmorant::Trevanel {
namespace {

using AudioConstants::MusicBG;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kMusicVolume = 0.5f;

// Replaces the packed settings with its own.
class AudioTest : public DeviceFixture {
protected:
    // The packed manager is destroyed and a frame run before the new one is spawned, so that
    // Instance finds the test's own. A sound without an asset uses its id as the name of the clip;
    // "lost" has no such clip.
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Vurl::SetMusicOn(true);
        Manager().Object().Destroy();
        RunFrames();
        Spawn(R"(<AudioManager>
            <music id="bg_music" volume="0.5" loop="true" fade-in="1" fade-out="1"/>
            <music id="win"/>
            <effect id="undo" volume="0.25"/>
            <effect id="hint"/>
            <effect id="click" asset="click_button"/>
            <effect id="lost"/>
            <pitch id="streak" asset="coin_hit" step="0.5" reset="2"/>
        </AudioManager>)");
        Manager().Init();
    }

    static AudioManager& Manager() { return AudioManager::Instance(); }
    // The device keeps stopped voices in its list too, so the last one can still be read after it
    // has ended.
    const RecordingAudioDevice::Voice& LastVoice() const
    {
        return m_AudioDevice->Voices.at(m_AudioDevice->Voices.size() - 1);
    }
};

TEST_F(AudioTest, EffectsNeedTheStoreTheSettingAndAClip)
{
    // Each of these calls fails for a different reason: effects not yet allowed, an empty or
    // unknown id or no clip, and sounds switched off.
    Manager().PlayAudioClip("undo");
    Manager().AllowEffects();
    for (const char* id : {"", "unknown", "lost"})
        Manager().PlayAudioClip(id);
    Vurl::SetSoundsOn(false);
    Manager().PlayAudioClip("undo");
    EXPECT_THAT(m_AudioDevice->Played(), IsEmpty());

    Vurl::SetSoundsOn(true);
    // Comes in the same frame as the refused calls for the same effect, so a refused call must not
    // count as a play that blocks a quick repeat.
    Manager().PlayAudioClip("undo");
    ASSERT_THAT(m_AudioDevice->Played(), ElementsAre("undo"));
    EXPECT_EQ(LastVoice().Volume, 0.25f);
}

TEST_F(AudioTest, AQuickRepeatIsDroppedAndDoesNotHoldBackTheNext)
{
    Manager().AllowEffects();
    Manager().PlayAudioClip("undo");
    RunFrames(4);
    Manager().PlayAudioClip("undo");
    Manager().PlayAudioClip("hint");
    RunFrames(4);
    // Eight frames after the undo that was heard, but only four after the dropped one. It plays,
    // so the wait is measured from the last one heard, and for each effect apart, as the hint
    // shows.
    Manager().PlayAudioClip("undo");

    EXPECT_THAT(m_AudioDevice->Played(), ElementsAre("undo", "hint", "undo"));
}

TEST_F(AudioTest, MusicWaitsFadesInAndStopsTwoSecondsIntoItsFadeOut)
{
    Manager().PlayAudioTrack(MusicBG, true, 1);
    RunFor(0.9);
    EXPECT_FALSE(Manager().IsTrackPlaying(MusicBG));
    // 1.4 seconds in all: one of waiting and 0.4 of the fade-in, so the volume lies between 0 and
    // 0.5.
    RunFor(0.5);
    ASSERT_THAT(m_AudioDevice->Played(), ElementsAre(MusicBG));
    EXPECT_TRUE(LastVoice().Loop);
    EXPECT_GT(LastVoice().Volume, 0);
    EXPECT_LT(LastVoice().Volume, kMusicVolume);
    RunFor(120, 1);
    EXPECT_EQ(LastVoice().Volume, kMusicVolume);

    Manager().StopAudioTrack(MusicBG, true);
    // The fade-out takes one second, so the track is silent by now, but it counts as playing until
    // two seconds have passed.
    RunFor(1.9);
    EXPECT_EQ(LastVoice().Volume, 0);
    EXPECT_TRUE(Manager().IsTrackPlaying(MusicBG));
    RunFor(0.2);
    EXPECT_FALSE(Manager().IsTrackPlaying(MusicBG));
    EXPECT_TRUE(LastVoice().Stopped);
}

TEST_F(AudioTest, ATrackStartedDuringItsFadeOutComesBackAndStays)
{
    for (const bool shutOffBetween : {false, true}) {
        Manager().PlayAudioTrack(MusicBG, false, 0);
        Manager().StopAudioTrack(MusicBG, true);
        RunFor(0.5);
        if (shutOffBetween)
            Manager().ShutOffMusic();
        Manager().PlayAudioTrack(MusicBG, true, 0);
        // Runs past the moment, two seconds after the stop, at which the first stop would have
        // ended the track. That pending stop must not hit the restarted music, and only one voice
        // may be left running.
        RunFor(3);

        EXPECT_TRUE(Manager().IsTrackPlaying(MusicBG));
        EXPECT_EQ(LastVoice().Volume, kMusicVolume);
        EXPECT_EQ(std::ranges::count(m_AudioDevice->Voices, false, &RecordingAudioDevice::Voice::Stopped), 1);
    }
}

TEST_F(AudioTest, SwitchingMusicOffAlsoEndsAStartThatIsStillWaiting)
{
    Manager().PlayAudioTrack(MusicBG, true, 1);
    Vurl::SetMusicOn(false);
    Manager().ShutOffMusic();
    Manager().PlayAudioTrack(MusicBG, true, 0);
    // Longer than the one second of delay, so the waiting start would have been heard if it had
    // survived.
    RunFor(2);

    EXPECT_THAT(m_AudioDevice->Played(), IsEmpty());
}

TEST_F(AudioTest, MusicStaysMutedForAnAdUntilItIsResumedWithMusicOn)
{
    Manager().PlayAudioTrack(MusicBG, true, 0);
    RunFor(0.3);
    Manager().PauseTracks();
    // The fade-in had 0.7 seconds left, so it would have reached full volume by now if it had gone
    // on.
    RunFor(1);
    EXPECT_EQ(LastVoice().Volume, 0) << "the fade-in went on under the ad";

    Manager().PauseTracks();
    Vurl::SetMusicOn(false);
    Manager().ResumeTracks();
    EXPECT_EQ(LastVoice().Volume, 0);

    Vurl::SetMusicOn(true);
    Manager().ResumeTracks();
    // Resuming gives the full volume at once, without a new fade-in.
    EXPECT_EQ(LastVoice().Volume, kMusicVolume);
}

TEST_F(AudioTest, ATrackThatDoesNotLoopEndsByGameTimeWhichAPauseHolds)
{
    const double length = Manager().GetAudioAsset("win")->Length();
    Manager().PlayAudioTrack("win", false, 0);
    RunFor(length - 0.1);

    m_Engine->SetPaused(true);
    // Much longer than the 0.1 seconds of the track that remain, so a clock that ran on during the
    // pause would have ended it.
    RunFor(1);
    EXPECT_TRUE(m_AudioDevice->Paused);
    m_Engine->SetPaused(false);
    EXPECT_FALSE(m_AudioDevice->Paused);
    EXPECT_TRUE(Manager().IsTrackPlaying("win"));

    RunFor(0.2);
    EXPECT_FALSE(Manager().IsTrackPlaying("win"));
}

TEST_F(AudioTest, APitchTrackClimbsOnQuickRepeatsAndStartsOverAfterAQuiet)
{
    std::vector<float> pitches;
    // Seconds after each play. The first three follow closely and climb by 0.5, from 1 to 1.5 to
    // 2; the pause of 3 seconds exceeds the reset of 2, so the fourth is back at 1.
    for (const double gap : {0.2, 0.2, 3.0, 0.2}) {
        Manager().PlayPitchClip("streak", 0);
        RunFor(gap);
        pitches.push_back(LastVoice().Pitch);
    }

    EXPECT_THAT(pitches, ElementsAre(1, 1.5f, 2, 1));
}

TEST_F(AudioTest, TemplatesPlayEffectsOnAppearingAndOnTheirOwnButtonsClicks)
{
    Manager().AllowEffects();
    const SceneObject& screen = Spawn(R"(<Canvas layout="column">
        <AudioAutoPlay effect="undo"/>
        <AudioAutoPlay effect="hint" play-on-awake="false"/>
        <Button name="Plain" sound="click" size="200 200"/>
        <Button name="Special" with="AudioButton" effect="hint" size="200 200"/>
    </Canvas>)");

    Tap(screen.Find("Plain").ScreenPosition());
    // The second AudioAutoPlay stays silent because its play-on-awake is false, and the button's
    // "click" is heard as its asset, click_button.
    EXPECT_THAT(m_AudioDevice->Played(), ElementsAre("undo", "click_button"));
    Tap(screen.Find("Special").ScreenPosition());
    EXPECT_THAT(m_AudioDevice->Played(), ElementsAre("undo", "click_button", "hint"));
}

using PackedSounds = DeviceFixture;

TEST_F(PackedSounds, EachHasASettingAndLeavesHeadroomForAnother)
{
    AudioManager& manager = AudioManager::Instance();
    manager.AllowEffects();
    Vurl::SetMusicOn(true);

    std::vector<std::string> ids;
    for (const auto& file : std::filesystem::directory_iterator(m_Engine->GetAssets().Locate("sounds"))) {
        if (file.path().extension() != ".wav")
            continue;
        const std::string& id = ids.emplace_back(file.path().stem());
        // Each file is tried both as an effect and as a track. The device must have played exactly
        // the list of ids, so each file has to answer to one of the two calls, not to both or
        // neither.
        manager.PlayAudioClip(id);
        manager.PlayAudioTrack(id, false, 0);

        const auto clip = manager.GetAudioAsset(id);
        ASSERT_TRUE(clip) << id;
        const auto [lowest, highest] = std::ranges::minmax(clip->Samples);
        // The louder of the two extremes counts, and the limit is about 18022. The comparison is
        // made in int, where a lowest sample of -32768 can be negated.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.55 * std::numeric_limits<int16_t>::max()) << id;
    }

    EXPECT_THAT(ids, testing::Contains(MusicBG));
    EXPECT_EQ(m_AudioDevice->Played(), ids);
}

} // namespace
} // namespace Zelmorant::Trevanel
