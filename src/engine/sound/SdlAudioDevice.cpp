/*
 * Plays clips on the channels of SDL_mixer, one voice to a channel. Play takes a free channel,
 * resamples the clip into a buffer that the channel keeps, and returns a new id, by which
 * SetVolume and Stop find the channel until another voice takes it over. Without a sound card the
 * list of channels stays empty, and by that alone the four calls of the interface do nothing.
 */
#include "engine/sound/SdlAudioDevice.h"

#include "engine/base/Log.h"
#include "engine/sound/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Keel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;

// The mixer has no pitch, and SDL's converter pads a clip with silence, which would put a click into every loop.
std::vector<int16_t> Resample(const AudioClip& clip, const Playback& playback)
{
    const std::vector<int16_t>& source = clip.Samples;
    // How far to move through the clip for each sample put out. At pitch 1 a clip of 22050 Hz
    // gives 0.5 and so twice as many samples; at pitch 2 one of 44100 Hz gives 2 and half as many.
    const double step = static_cast<double>(playback.Pitch) * clip.SampleRate / kSampleRate;
    // The last sample blends into the first one in a loop, so the seam is smooth, and into silence
    // otherwise.
    const int afterEnd = playback.Loop ? source.front() : 0;

    // Rounding the count down keeps every position below inside the clip.
    std::vector<int16_t> samples(static_cast<size_t>(static_cast<double>(source.size()) / step));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double position = static_cast<double>(i) * step;
        const auto index = static_cast<size_t>(position);
        const int next = index + 1 < source.size() ? source[index + 1] : afterEnd;
        samples[i] =
            static_cast<int16_t>(source[index] + (next - source[index]) * (position - static_cast<double>(index)));
    }
    return samples;
}

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public IAudioDevice {
public:
    // The list gets its size here and keeps it, since the mixer holds pointers to the chunks
    // inside it.
    SdlAudioDevice()
    {
        // No change of format is allowed, so SDL converts the finished mix to whatever the card wants.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0)
            m_Channels.resize(Mix_AllocateChannels(kChannelCount));
        else
            Log::Warning(fmt::format("[Audio] Playing without sound: {}", Mix_GetError()));
    }

    ~SdlAudioDevice() override
    {
        // This halts the channels while their samples still exist; the members are destroyed only
        // after this body.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const AudioClip& clip, const Playback& playback) override
    {
        // When all channels are busy this gives -1 too, and the new sound is dropped.
        const int index = m_Channels.empty() ? -1 : Mix_GroupAvailable(kAllChannels);
        if (index < 0)
            return VoiceId::None;

        Channel& channel = m_Channels[index];
        // Counting starts at 1, because 0 is VoiceId::None. Overwriting the old id is what makes
        // it unknown from now on.
        channel.Voice = VoiceId{++m_VoicesStarted};
        channel.Samples = Resample(clip, playback);
        channel.Chunk = {.abuf = reinterpret_cast<Uint8*>(channel.Samples.data()),
                         .alen = static_cast<Uint32>(channel.Samples.size() * sizeof(int16_t)),
                         .volume = MIX_MAX_VOLUME};
        // The channel still has the volume of its last voice, so this comes before the start.
        Mix_Volume(index, MixerVolume(playback.Volume));
        Mix_PlayChannel(index, &channel.Chunk, playback.Loop ? kLoopForever : 0);
        return channel.Voice;
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        if (const auto index = ChannelOf(voice))
            Mix_Volume(*index, MixerVolume(volume));
    }

    void Stop(VoiceId voice) override
    {
        if (const auto index = ChannelOf(voice))
            Mix_HaltChannel(*index);
    }

    void SetPaused(bool paused) override
    {
        if (m_Channels.empty())
            return;
        if (paused)
            Mix_Pause(kAllChannels);
        else
            Mix_Resume(kAllChannels);
    }

private:
    // The mixer's thread reads the samples for as long as the channel plays.
    struct Channel {
        VoiceId Voice = VoiceId::None;
        std::vector<int16_t> Samples;
        Mix_Chunk Chunk{};
    };

    std::optional<int> ChannelOf(VoiceId voice) const
    {
        const auto found = std::ranges::find(m_Channels, voice, &Channel::Voice);
        // Channels not yet used hold None, so a search for None would find one of them.
        if (voice == VoiceId::None || found == m_Channels.end())
            return std::nullopt;
        return static_cast<int>(found - m_Channels.begin());
    }

    std::vector<Channel> m_Channels; // None without a sound card.
    uint64_t m_VoicesStarted = 0;
};

} // namespace

std::shared_ptr<IAudioDevice> OpenSdlAudioDevice()
{
    return std::make_shared<SdlAudioDevice>();
}

} // namespace Keel
