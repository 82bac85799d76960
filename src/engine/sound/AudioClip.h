// A recorded sound, held in memory. Clips are mono 16-bit WAV files.
// Loading one needs no sound card, so a clip has the same length on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Keel {

struct AudioClip {
    // Empty when the file is missing or holds no such sound.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    double Length() const { return static_cast<double>(Samples.size()) / SampleRate; }

    std::string Name; // The file's, without its extension.
    int SampleRate = 1;
    std::vector<int16_t> Samples;
};

} // namespace Keel
