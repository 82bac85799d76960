/*
 * Reads a WAV file through SDL and copies its samples into a vector that the shared clip owns,
 * giving null for anything but mono 16-bit sound in the machine's byte order.
 */
#include "engine/sound/AudioClip.h"

#include <SDL_audio.h>

#include <cstring>

namespace Keel {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount))
        return nullptr;
    // SDL allocated the buffer, so SDL_FreeWAV has to release it, on the early return below as
    // well.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

    std::vector<int16_t> samples(byteCount / sizeof(int16_t));
    if (format.format != AUDIO_S16SYS || format.channels != 1 || samples.empty())
        return nullptr;
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(AudioClip{file.stem().string(), format.freq, std::move(samples)});
}

} // namespace Keel
