// An audio device that makes no sound and remembers everything it was asked to play.
// Provide it to the engine as the IAudioDevice.
#pragma once

#include "engine/sound/AudioClip.h"
#include "engine/sound/IAudioDevice.h"

#include <string>
#include <vector>

namespace Keel {

class RecordingAudioDevice : public IAudioDevice {
public:
    struct Voice : Playback {
        std::string Clip;
        bool Stopped = false;
    };

    VoiceId Play(const AudioClip& clip, const Playback& playback) override
    {
        Voices.push_back({playback, clip.Name});
        return VoiceId{Voices.size()};
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        if (Voice* live = FindLive(voice))
            live->Volume = volume;
    }

    void Stop(VoiceId voice) override
    {
        if (Voice* live = FindLive(voice))
            live->Stopped = true;
    }

    void SetPaused(bool paused) override { Paused = paused; }

    // The names of the clips, in the order they were started.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const Voice& voice : Voices)
            names.push_back(voice.Clip);
        return names;
    }

    std::vector<Voice> Voices;
    bool Paused = false;

private:
    Voice* FindLive(VoiceId id)
    {
        if (id == VoiceId::None)
            return nullptr;
        Voice& voice = Voices.at(static_cast<size_t>(id) - 1);
        return voice.Stopped ? nullptr : &voice;
    }
};

} // namespace Keel
