/*
 * Gathers voices in a buffer of doubles, shapes the result and writes it as 16-bit mono WAV. While
 * voices are being added the sum may pass 1, since nothing clips it. Normalise must therefore run
 * after the steps that change the level and before Save, which converts samples as they are.
 * Reverberate likewise has to come before TrimTail or WrapInto, as it makes the tail they deal
 * with.
 */
#include "Mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Sounds {
namespace {

// No echo time is a multiple of another, or the room would ring at one pitch.
constexpr std::array kEchoTimes{0.0253, 0.0293, 0.0317, 0.0359, 0.0389, 0.0431, 0.0479, 0.0523};
constexpr std::array kScatterTimes{0.0127, 0.0077, 0.0051};
constexpr double kScatterFeedback = 0.55;
// The share of the previous output kept at each step: higher values dull the echo faster.
constexpr double kWallDamping = 0.35;
constexpr double kSilentDecibels = -60;
constexpr double kInaudibleDecibels = -52;
constexpr double kTailFade = 0.03;
constexpr double kRumbleFrequency = 30;

double GainOf(double decibels)
{
    // Amplitude, not power: -20 dB gives 0.1 and -6 dB about 0.5.
    return std::pow(10.0, decibels / 20);
}

// One wall of the room: an echo that comes back again and again, duller each time.
void AddEchoes(const std::vector<double>& dry, std::vector<double>& wet, std::size_t delay, double feedback)
{
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The slot holds what was stored `delay` samples ago. It is a reference, so it must be
        // read before the new value overwrites it below. The delay must be at least one sample.
        double& echo = line[i % delay];
        wet[i] += echo;
        dulled = std::lerp(echo, dulled, kWallDamping);
        echo = dry[i] + dulled * feedback;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Scatter(std::vector<double>& samples, std::size_t delay)
{
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        const double fed = samples[i] + delayed * kScatterFeedback;
        samples[i] = delayed - fed * kScatterFeedback;
        line[i % delay] = fed;
    }
}

template <typename Number>
void WriteLittleEndian(std::ostream& out, Number value)
{
    // The type of the value decides how many bytes go out, lowest first on any machine: 44100 as
    // 32 bits becomes 44 AC 00 00 in hex.
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        out.put(static_cast<char>(value >> (8 * byte)));
}

void WriteWavHeader(std::ostream& out, std::uint32_t sampleRate, std::uint32_t dataBytes)
{
    // Counts "WAVE" (4), the format chunk (8 + 16) and the head of the data chunk (8).
    constexpr std::uint32_t kHeaderBytesAfterSize = 36;
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint16_t kUncompressed = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);

    out << "RIFF";
    WriteLittleEndian(out, kHeaderBytesAfterSize + dataBytes);
    out << "WAVEfmt ";
    WriteLittleEndian(out, kFormatBytes);
    WriteLittleEndian(out, kUncompressed);
    WriteLittleEndian(out, kChannels);
    WriteLittleEndian(out, sampleRate);
    WriteLittleEndian(out, sampleRate * kSampleBytes);
    WriteLittleEndian(out, kSampleBytes);
    // The type is spelled out because the product is an int, which would write four bytes into a
    // two-byte field.
    WriteLittleEndian<std::uint16_t>(out, 8 * kSampleBytes);
    out << "data";
    WriteLittleEndian(out, dataBytes);
}

} // namespace

Mix::Mix(int sampleRate)
    : m_SampleRate(sampleRate)
{
}

double Mix::Random()
{
    // The generator starts from its default seed and is scaled by hand, as the standard
    // distributions may differ between libraries.
    return 2.0 * static_cast<double>(m_Random()) / std::minstd_rand::max() - 1;
}

void Mix::Reverberate(double amount, double decay)
{
    // Makes room for echoes that sound after the last dry sample.
    m_Samples.resize(m_Samples.size() + SampleAt(decay));
    std::vector<double> wet(m_Samples.size());
    // A longer trip loses more per pass, so every wall is 60 dB down after `decay` seconds. With a
    // decay of 0.9, the 0.0253 s wall keeps about 0.82 each time.
    for (double time : kEchoTimes)
        AddEchoes(m_Samples, wet, SampleAt(time), GainOf(kSilentDecibels * time / decay));
    for (double time : kScatterTimes)
        Scatter(wet, SampleAt(time));
    for (std::size_t i = 0; i < wet.size(); ++i)
        m_Samples[i] += wet[i] * amount / kEchoTimes.size();
}

void Mix::RemoveRumble()
{
    const double follow = 2 * std::numbers::pi * kRumbleFrequency / m_SampleRate;
    double rumble = 0;
    for (double& sample : m_Samples) {
        // A slow average that follows what lies below about 30 Hz; subtracting it leaves the rest.
        rumble = std::lerp(rumble, sample, follow);
        sample -= rumble;
    }
}

void Mix::TrimTail()
{
    const double inaudible = Peak() * GainOf(kInaudibleDecibels);
    // The comparison is strict, so a wholly silent buffer, whose threshold is 0, is left as it is.
    while (!m_Samples.empty() && std::abs(m_Samples.back()) < inaudible)
        m_Samples.pop_back();
    const std::size_t fade = std::min(SampleAt(kTailFade), m_Samples.size());
    // Counts back from the end: the last sample becomes 0 and earlier ones keep more.
    for (std::size_t i = 0; i < fade; ++i)
        m_Samples[m_Samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

void Mix::WrapInto(double length)
{
    const std::size_t count = SampleAt(length);
    // A tail longer than the loop wraps more than once: with a count of 100, sample 250 lands on
    // 50.
    for (std::size_t i = count; i < m_Samples.size(); ++i)
        m_Samples[i % count] += m_Samples[i];
    m_Samples.resize(count);
}

void Mix::Normalise(double peakDecibels)
{
    // Needs at least one sample that is not zero, or there is no peak to divide by.
    const double gain = GainOf(peakDecibels) / Peak();
    for (double& sample : m_Samples)
        sample *= gain;
}

void Mix::Save(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    WriteWavHeader(out, m_SampleRate, static_cast<std::uint32_t>(m_Samples.size() * sizeof(std::int16_t)));
    for (double sample : m_Samples)
        WriteLittleEndian(out,
                          static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
    // Flushing brings out errors still held in the buffer. A failed open shows here too, since the
    // stream keeps its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::size_t Mix::SampleAt(double seconds) const
{
    return static_cast<std::size_t>(std::lround(seconds * m_SampleRate));
}

double Mix::Peak() const
{
    double peak = 0;
    for (double sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace Sounds
