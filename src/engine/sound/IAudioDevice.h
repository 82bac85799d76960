// What makes sound audible: an optional engine service, used only by AudioSource.
// Nothing is ever asked of it in return, so the game runs the same with any device or with none.
#pragma once

#include <cstdint>

namespace Keel {

struct AudioClip;

// One playing of a clip. An id is never used twice, and one whose voice has ended is ignored.
enum class VoiceId : uint64_t { None };

struct Playback {
    float Volume = 1; // From 0 to 1.
    float Pitch = 1;  // Above 0; at 2 the clip is an octave higher and half as long.
    bool Loop = false;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual VoiceId Play(const AudioClip& clip, const Playback& playback) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Holds every voice where it is, or lets them all go on.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Keel
