// A mono recording that voices are added to, and the steps that finish it: room, level and file.
// Times are in seconds and samples run from -1 to 1.
#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <random>
#include <vector>

namespace Sounds {

class Mix {
public:
    explicit Mix(int sampleRate);

    int SampleRate() const { return m_SampleRate; }

    // From -1 to 1, and the same series on every run and with every standard library.
    double Random();

    // Adds `wave`, which is asked for each sample in turn and given the time since `start`.
    void Add(double start, double length, std::invocable<double> auto wave)
    {
        const std::size_t first = SampleAt(start);
        const std::size_t count = SampleAt(length);
        if (m_Samples.size() < first + count)
            m_Samples.resize(first + count);
        for (std::size_t i = 0; i < count; ++i)
            m_Samples[first + i] += wave(static_cast<double>(i) / m_SampleRate);
    }

    // Adds the echo of a room that takes `decay` seconds to fall silent.
    void Reverberate(double amount, double decay);
    void RemoveRumble();
    // Cuts the inaudible end off and fades what is left, so that the sound stops without a click.
    void TrimTail();
    // Folds whatever rings on past `length` onto the start, so that the end runs into the beginning.
    void WrapInto(double length);
    void Normalise(double peakDecibels);

    // Writes 16-bit WAV. Throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

private:
    std::size_t SampleAt(double seconds) const;
    double Peak() const;

    int m_SampleRate;
    std::vector<double> m_Samples;
    std::minstd_rand m_Random;
};

} // namespace Sounds
