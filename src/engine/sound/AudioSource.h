// Plays one clip that can be looped, faded and stopped, and any number of one-shots over it.
// It keeps its own time by the engine's clock, and passes the sound on to the audio device when there is one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/IAudioDevice.h"

#include <memory>

namespace Keel {

class AudioSource : public Component {
public:
    // The clip, the looping and the pitch take effect at the next Play.
    bool HasClip() const { return m_Clip != nullptr; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    void SetLoop(bool loop) { m_Playback.Loop = loop; }
    void SetPitch(float pitch);

    float Volume() const { return m_Playback.Volume; }
    void SetVolume(float volume);

    // Starts the clip from its beginning. Without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Plays to its end whatever becomes of the source, and does not count as playing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

private:
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    std::shared_ptr<const AudioClip> m_Clip;
    Playback m_Playback;
    VoiceId m_Voice = VoiceId::None;
    double m_EndTime = 0;
};

} // namespace Keel
