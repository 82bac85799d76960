// Plays the game's music and sound effects by id (AudioConstants), as far as the player's settings allow.
// It also plays every button's click, or the "sound" that the button names. An id that it does not know is ignored.
#pragma once

#include "device/AudioConstants.h"
#include "device/AudioSettings.h"
#include "device/IInitializableManager.h"
#include "engine/sound/AudioSource.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <memory>
#include <string_view>

namespace Zelmorant::Trevanel {

class AudioManager : public SceneSingleton<AudioManager>, public IInitializableManager {
public:
    void Init() override;

    // Effects are silent until the app store comes up and calls this.
    void AllowEffects() { m_EffectsAllowed = true; }

    // A repeat of the same effect within a tenth of a second is dropped.
    void PlayAudioClip(std::string_view id);
    // Each quick repeat is a little higher than the one before.
    void PlayPitchClip(std::string_view trackID, float delay);

    // A playing track starts again from its beginning.
    void PlayAudioTrack(std::string_view trackID, bool fadeIn, float delay);
    void StopAudioTrack(std::string_view trackID, bool fadeOut);
    bool IsTrackPlaying(std::string_view trackID) const;
    void ShutOffMusic();

    // For full-screen ads: the music runs on in silence, and then gets its volume back.
    void PauseTracks();
    void ResumeTracks();

    // Each clip is loaded once; one that is missing stays missing.
    std::shared_ptr<const AudioClip> GetAudioAsset(const std::string& assetName);

private:
    struct AudioTrack {
        Ref<AudioSource> Source;
        Audio::MusicClip Clip;
        RoutineHandle Fade;
        RoutineHandle PendingStart;
        RoutineHandle PendingStop;
        bool Muted = false;
    };

    struct PitchTrack {
        Ref<AudioSource> Source;
        Audio::PitchClip Clip;
        float Pitch = 1; // Of the next play.
        double PitchTime = 0;
    };

    void Configure(const Element& element) override;

    AudioSource& AddSource(const std::string& name);
    Routine StartTrack(AudioTrack* track, bool fadeIn, float delay);
    void BringUp(AudioTrack& track, bool fadeIn);
    void FadeTo(AudioTrack& track, float volume, float seconds);
    static void Halt(AudioTrack& track);
    void SoundPitchTrack(PitchTrack& track);

    Ref<AudioSource> m_SFXSource;
    Audio::MusicDict m_MusicDict;
    Audio::SFXDict m_SfxDict;
    Audio::PitchDict m_PitchDict;
    Audio::ById<AudioTrack> m_Tracks;
    Audio::ById<PitchTrack> m_PitchTracks;
    Audio::ById<double> m_SfxLastPlayed;
    Audio::ById<std::shared_ptr<const AudioClip>> m_LoadedAssets;
    bool m_EffectsAllowed = false;
};

} // namespace Zelmorant::Trevanel
