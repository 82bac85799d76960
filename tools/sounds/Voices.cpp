/*
 * Turns notes, rustles and knocks into functions of time that Mix::Add samples and sums.
 * Instrument notes depend on time alone, while a rustle carries filter state and a knock carries
 * its phase from one sample to the next. Those two rely on Add asking for samples once each and in
 * order. Pitches are in hertz and are divided by the sample rate where a share of it is needed, so
 * the same voices serve recordings of different rates.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Sounds {

// Two partials a hair apart beat slowly against each other, which is what makes a tone warm.
const Instrument kMarimba{0.002, 0.5, {{1, 1, 0.14}, {3.98, 0.24, 0.035}, {9.2, 0.04, 0.012}}};
// At C6 (1046.5 Hz) the 1.003 partial lies about 3 Hz above the first, which gives some three
// beats a second.
const Instrument kBell{
    0.002, 1.1, {{1, 1, 0.3}, {1.003, 0.3, 0.4}, {2, 0.25, 0.18}, {3.01, 0.09, 0.1}, {4.2, 0.05, 0.05}}};
const Instrument kCoin{0.001, 0.3, {{1, 1, 0.08}, {1.006, 0.5, 0.1}, {2.32, 0.3, 0.04}, {3.87, 0.1, 0.02}}};
const Instrument kHorn{
    0.025,
    0.16,
    {{1, 1, 2}, {1.004, 0.3, 2}, {2, 0.7, 1.5}, {3, 0.42, 1.1}, {4, 0.24, 0.8}, {5, 0.12, 0.6}, {6, 0.05, 0.4}}};
const Instrument kPiano{
    0.008, 0.7, {{1, 1, 1.2}, {1.002, 0.25, 1.6}, {2, 0.26, 0.6}, {3, 0.07, 0.3}, {4, 0.06, 0.12}, {7, 0.012, 0.05}}};
const Instrument kHarp{0.006, 1.0, {{1, 1, 0.7}, {2, 0.36, 0.4}, {3, 0.15, 0.22}, {4, 0.06, 0.14}, {5, 0.03, 0.08}}};
const Instrument kBass{0.02, 0.4, {{1, 1, 1.8}, {2, 0.45, 1.1}, {3, 0.14, 0.6}}};
// With an attack of 1.1 s, notes much shorter than that never reach full level.
const Instrument kStrings{1.1, 1.0, {{1, 1, 9}, {1.004, 0.45, 9}, {1.995, 0.25, 9}, {3.006, 0.09, 9}}};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestShareOfRate = 0.45; // Anything higher would fold back as a whistle.
constexpr double kKnockAttack = 0.0015;
constexpr double kRustleDamping = 1.1;

// Rises smoothly from 0 to 1 as `progress` does.
double Ease(double progress)
{
    // Clamping lets callers pass values outside the range: a release that has not begun yet is
    // negative and gives 0.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

double Slide(double from, double to, double progress)
{
    // Moves by equal ratios, as the ear hears pitch: halfway from 900 to 3600 is 1800. Both ends
    // must be above zero.
    return from * std::pow(to / from, progress);
}

double FrequencyOf(const std::string& note)
{
    // A letter's position is its distance from C in semitones, with blanks for the black keys: E
    // is 4, F is 5 and B is 11.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr double kMiddleC = 261.6256;
    constexpr int kMiddleOctave = 4;

    const bool flat = note.size() == 3 && note[1] == 'b';
    // The length is tested first, so an empty note is refused before its first letter is read.
    // Sharps are refused as well; write them as flats.
    if (note.size() != (flat ? 3 : 2) || kOctave.find(note[0]) == std::string_view::npos)
        throw std::invalid_argument("not a note: " + note);
    const double semitone = static_cast<double>(kOctave.find(note[0])) - (flat ? 1 : 0);
    const int octave = std::stoi(note.substr(note.size() - 1));
    // For Ab3 the semitone is 9 - 1 = 8, so the exponent is -1 + 8/12 and the result about 207.7
    // Hz.
    return kMiddleC * std::exp2(octave - kMiddleOctave + semitone / kOctave.size());
}

void PlayNote(Mix& mix, const Instrument& instrument, double frequency, double start, double length, double gain)
{
    for (const Partial& partial : instrument.Partials) {
        const double pitch = frequency * partial.Ratio;
        if (pitch > kHighestShareOfRate * mix.SampleRate())
            continue;
        mix.Add(start, length + instrument.Release, [&](double time) {
            // The second factor stays at 1 until `length` has passed, then falls to 0 over the
            // release. That is why the voice is added for longer than the note is written.
            const double gate = Ease(time / instrument.Attack) * (1 - Ease((time - length) / instrument.Release));
            return gain * partial.Gain * gate * std::exp(-time / partial.Decay) * std::sin(kTurn * pitch * time);
        });
    }
}

// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double Filter(double input, double centreShareOfRate)
    {
        // The centre must stay below half the sample rate, where the tangent runs off to infinity.
        const double tuning = std::tan(std::numbers::pi * centreShareOfRate);
        const double band = (m_Band + tuning * (input - m_Low)) / (1 + tuning * (tuning + kRustleDamping));
        // These two values are all that passes to the next sample. They do not depend on the
        // tuning that made them, so the centre may change at every call.
        m_Band = 2 * band - m_Band;
        m_Low += 2 * tuning * band;
        return band;
    }

private:
    double m_Band = 0;
    double m_Low = 0;
};

} // namespace

void Play(Mix& mix, const Instrument& instrument, std::string_view notes, const Phrase& phrase)
{
    double start = phrase.Start;
    std::istringstream words{std::string(notes)};
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        // Without a colon the length is one beat.
        const double length = phrase.Beat * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');)
            if (note != "-")
                PlayNote(mix, instrument, FrequencyOf(note), start, length, phrase.Gain);
        // Advances once per word, so the notes of a chord start together and a rest just passes
        // time. With a beat of 0.1, "-:2 C4+E4:4" sounds its chord at 0.2 s and the next word at
        // 0.6 s. Releases ring on over what follows.
        start += length;
    }
}

void Play(Mix& mix, const Rustle& rustle)
{
    // Filtering twice takes the hiss off the top, which is the difference between paper and steam.
    BandPass first, second;
    mix.Add(rustle.Start, rustle.Length, [&](double time) {
        const double progress = time / rustle.Length;
        // Stays at 1 up to the crest, then drops to 0 at the end. With a crest of 0.1 it is 0.5 at
        // progress 0.55, and cubing makes that 0.125. The crest must lie strictly between 0 and 1,
        // as both sides of it are divided by.
        const double fall = std::min(1.0, (1 - progress) / (1 - rustle.Crest));
        const double centre = Slide(rustle.From, rustle.To, progress) / mix.SampleRate();
        const double noise = second.Filter(first.Filter(mix.Random(), centre), centre);
        return rustle.Gain * Ease(progress / rustle.Crest) * std::pow(fall, 3) * noise;
    });
}

void Play(Mix& mix, const Knock& knock)
{
    double phase = 0;
    mix.Add(knock.Start, knock.Length, [&](double time) {
        const double progress = time / knock.Length;
        // The phase is summed step by step because the pitch moves: multiplying the current
        // frequency by the time would bend the slide away from its given ends.
        phase += kTurn * Slide(knock.From, knock.To, progress) / mix.SampleRate();
        // The fourth power makes a knock die early: halfway through, 1/16 of the level is left.
        return knock.Gain * Ease(time / kKnockAttack) * std::pow(1 - progress, 4) * std::sin(phase);
    });
}

} // namespace Sounds
