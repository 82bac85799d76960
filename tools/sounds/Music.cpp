#include "Recipes.h"
#include "Voices.h"

#include <array>

namespace Sounds {
namespace {

constexpr int kSampleRate = 22050; // Nothing in the piece is bright, and this halves the file.
constexpr double kBeat = 60.0 / 72;
constexpr double kBarLength = 4 * kBeat;
constexpr double kRoom = 0.8;
constexpr double kRoomDecay = 2.4;
constexpr double kPeakDecibels = -8;

struct Bar {
    std::string_view Bass;
    std::array<std::string_view, 4> Chord; // From the bottom up.
    std::string_view Tune;
};

// A question and its answer, then a middle part that wanders through the minor and leads home again.
constexpr auto kBars = std::to_array<Bar>({
    {"C3:3 G2", {"G3", "C4", "E4", "G4"}, "E5:1.5 D5:0.5 E5 G5"},
    {"A2:3 G2", {"A3", "C4", "E4", "G4"}, "C5:3 -:0.5 B4:0.5"},
    {"F2:4", {"F3", "A3", "C4", "E4"}, "A4:1.5 C5:0.5 E5 D5:0.5 C5:0.5"},
    {"G2:3 B2", {"G3", "B3", "D4", "A4"}, "D5:3"},
    {"C3:4", {"G3", "C4", "E4", "G4"}, "E5:1.5 D5:0.5 E5 G5"},
    {"E2:4", {"G3", "B3", "D4", "G4"}, "B5:2 G5 E5"},
    {"F2:4", {"F3", "A3", "C4", "E4"}, "A5:1.5 G5:0.5 E5 C5"},
    {"G2:4", {"G3", "B3", "D4", "G4"}, "D5:3 -:0.5 G4:0.5"},
    {"F2:4", {"F3", "A3", "C4", "G4"}, "A4:0.5 C5:0.5 E5 A5:1.5 G5:0.5"},
    {"E2:3 B2", {"G3", "B3", "D4", "G4"}, "G5:2 E5 B4"},
    {"D3:4", {"F3", "A3", "C4", "F4"}, "F5:1.5 E5:0.5 D5 A4"},
    {"A2:3 G2", {"A3", "C4", "E4", "G4"}, "C5 E5:2"},
    {"F2:4", {"F3", "A3", "C4", "F4"}, "A5:1.5 G5:0.5 F5 C5"},
    {"F2:4", {"F3", "Ab3", "C4", "F4"}, "D5:2 Ab4 C5"},
    {"G2:4", {"G3", "C4", "E4", "G4"}, "E5:2 D5 C5"},
    {"G2:3 B2", {"G3", "A3", "D4", "F4"}, "D5:3"},
});

// The chord's notes that the harp picks, one to each half beat.
constexpr std::array kPicking{0, 1, 2, 3, 1, 2, 3, 2};

void PlayBar(Mix& mix, const Bar& bar, double start)
{
    Play(mix, kPiano, bar.Tune, {.Start = start, .Beat = kBeat, .Gain = 0.5});
    Play(mix, kBass, bar.Bass, {.Start = start, .Beat = kBeat, .Gain = 0.36});
    for (std::string_view note : bar.Chord)
        Play(mix, kStrings, note, {.Start = start, .Beat = kBarLength - kStrings.Release / 2, .Gain = 0.04});

    const double step = kBarLength / kPicking.size();
    for (int pick : kPicking) {
        // A player is never exactly on time, nor twice equally loud.
        const double lateness = 0.008 * (1 + mix.Random());
        const double gain = 0.19 + 0.04 * mix.Random();
        Play(mix, kHarp, bar.Chord[pick], {.Start = start + lateness, .Beat = step, .Gain = gain});
        start += step;
    }
}

} // namespace

Mix RenderMusic()
{
    Mix mix(kSampleRate);
    double length = 0;
    for (const Bar& bar : kBars) {
        PlayBar(mix, bar, length);
        length += kBarLength;
    }
    mix.Reverberate(kRoom, kRoomDecay);
    mix.RemoveRumble();
    mix.WrapInto(length);
    mix.Normalise(kPeakDecibels);
    return mix;
}

} // namespace Sounds
