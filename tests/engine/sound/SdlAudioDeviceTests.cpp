/*
 * Plays a four-sample clip through the SDL device and reads SDL_mixer's own channels back to check
 * the result. The driver hint decides whether the device finds no driver or one that needs no
 * sound card, so it is set before the device is opened.
 */
#include "engine/sound/AudioClip.h"
#include "engine/sound/SdlAudioDevice.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

namespace Keel {
namespace {

using testing::ElementsAre;

const AudioClip kRamp{"ramp", 22050, {100, 200, 300, 400}};

std::shared_ptr<IAudioDevice> OpenWithDriver(const char* driver)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return OpenSdlAudioDevice();
}

std::vector<int16_t> SamplesOn(int channel)
{
    const Mix_Chunk& chunk = *Mix_GetChunk(channel);
    const std::span samples(reinterpret_cast<const int16_t*>(chunk.abuf), chunk.alen / sizeof(int16_t));
    return {samples.begin(), samples.end()};
}

TEST(SdlAudioDevice, IsSilentWithoutASoundCard)
{
    const auto device = OpenWithDriver("missing");

    const VoiceId voice = device->Play(kRamp, {.Loop = true});
    device->SetVolume(voice, 0.5f);
    device->SetPaused(true);
    device->Stop(voice);

    EXPECT_EQ(voice, VoiceId::None);
}

TEST(SdlAudioDevice, ResamplesForPitchAndLeadsALoopBackToItsStart)
{
    const auto device = OpenWithDriver("dummy");

    device->Play(kRamp, {.Loop = true});
    device->Play(kRamp, {.Pitch = 4, .Loop = true});

    // The four samples become eight, so each step is half a source sample. The last, 250, lies
    // midway between 400 and the 100 that the loop returns to.
    EXPECT_THAT(SamplesOn(0), ElementsAre(100, 150, 200, 250, 300, 350, 400, 250));
    EXPECT_THAT(SamplesOn(1), ElementsAre(100, 300));
}

TEST(SdlAudioDevice, AnEndedVoiceHasNoHoldOnTheNextOneInItsChannel)
{
    const auto device = OpenWithDriver("dummy");
    const VoiceId ended = device->Play(kRamp, {.Loop = true});
    device->Stop(ended);
    const VoiceId next = device->Play(kRamp, {.Volume = 0.5f, .Loop = true});

    // Both voices were given channel 0, so a late call with the old id must not reach the new
    // voice.
    device->SetVolume(ended, 0);
    device->Stop(ended);
    EXPECT_TRUE(Mix_Playing(0));
    // A volume of -1 asks without setting.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    device->Stop(next);
    EXPECT_FALSE(Mix_Playing(0));
}

} // namespace
} // namespace Keel
