/*
 * Layers noise sweeps, knocks and tuned notes into one sound per recipe, then finishes it with
 * echo, filtering, trimming and level. The composing functions are reached through the table at
 * the end, and RenderEffect gives each a fresh Mix to add to. Layers are lined up by hand: a start
 * time often equals a number of beats in another layer, so a change of beat or note count has to
 * be carried across. Rustles and random offsets draw from the same series in the Mix, so
 * reordering or resizing them alters the noise that follows.
 */
#include "Recipes.h"
#include "Voices.h"

#include <array>
#include <cmath>

namespace Sounds {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kRoomDecay = 0.9;

// A card snapping down on felt. No two are quite alike.
void Flick(Mix& mix, double start, double gain)
{
    // One draw shifts noise and knock together, by 0.85 to 1.15: the rustle starts between 2720
    // and 3680 Hz.
    const double tone = 1 + 0.15 * mix.Random();
    Play(mix,
         Rustle{.Start = start, .Length = 0.05, .From = 3200 * tone, .To = 1500 * tone, .Crest = 0.06, .Gain = gain});
    Play(mix, Knock{.Start = start, .Length = 0.06, .From = 240 * tone, .To = 130, .Gain = 0.2 * gain});
}

void CardPickup(Mix& mix)
{
    Play(mix, Rustle{.Length = 0.1, .From = 1400, .To = 4200, .Crest = 0.3});
    Play(mix, Knock{.Length = 0.04, .From = 380, .To = 560, .Gain = 0.08});
}

void CardMove(Mix& mix)
{
    Play(mix, Rustle{.Length = 0.11, .From = 1200, .To = 2600, .Crest = 0.45, .Gain = 0.35});
    // The rustle crests at 0.45 * 0.11, about 0.05 s, so the snap lands just after it.
    Flick(mix, 0.06, 1);
}

void CardFoundation(Mix& mix)
{
    Flick(mix, 0, 1);
    Play(mix, kMarimba, "G5 C6", {.Beat = 0.055, .Gain = 0.45});
    // The rest lasts one beat, which puts the bell on the marimba's second note. Both beats must
    // stay equal.
    Play(mix, kBell, "- C6", {.Beat = 0.055, .Gain = 0.15});
}

void CardWrong(Mix& mix)
{
    Play(mix, Knock{.Length = 0.16, .From = 300, .To = 230});
    Play(mix, Knock{.Start = 0.11, .Length = 0.22, .From = 240, .To = 170});
    Play(mix, kMarimba, "D4 A3", {.Beat = 0.11, .Gain = 0.4});
}

void ClickButton(Mix& mix)
{
    Play(mix, Knock{.Length = 0.06, .From = 620, .To = 1050});
    Play(mix, Rustle{.Length = 0.015, .From = 2600, .To = 2000, .Gain = 0.5});
}

void DealCards(Mix& mix)
{
    constexpr int kFlicks = 26;
    constexpr double kInterval = 0.052;
    Play(mix, Rustle{.Length = 0.2, .From = 900, .To = 2800, .Crest = 0.4, .Gain = 0.4});
    for (int flick = 1; flick <= kFlicks; ++flick) {
        // Counting from 1 keeps the earliest start at 0.045 s. A negative start would turn into a
        // huge sample index in Mix::Add.
        const double start = flick * kInterval + 0.007 * mix.Random();
        Flick(mix, start, 0.8 + 0.2 * mix.Random());
    }
}

void Undo(Mix& mix)
{
    Play(mix, Rustle{.Length = 0.17, .From = 3400, .To = 900, .Crest = 0.45});
    Play(mix, kMarimba, "G5 D5", {.Start = 0.02, .Beat = 0.07, .Gain = 0.2});
}

void Hint(Mix& mix)
{
    Play(mix, kBell, "E5 A5", {.Beat = 0.11});
    Play(mix, kBell, "- - E6", {.Beat = 0.11, .Gain = 0.4});
}

void WandUsed(Mix& mix)
{
    Play(mix, Rustle{.Length = 0.8, .From = 900, .To = 7000, .Crest = 0.45, .Gain = 1.1});
    // The tenth note starts at 9 * 0.04 = 0.36 s, just as the rustle crests (0.45 * 0.8), and the
    // bells follow at 0.42.
    Play(mix, kHarp, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6", {.Beat = 0.04, .Gain = 0.3});
    Play(mix, kBell, "C7 G6 E7 C7 G7", {.Start = 0.42, .Beat = 0.075, .Gain = 0.22});
}

void Coins(Mix& mix)
{
    double start = 0;
    double gain = 1;
    for (std::string_view note : {"E6", "A6", "G6", "C7", "A6", "D7", "G6", "E7", "C7", "E7"}) {
        // One call per coin, since both the gap (0.06 to 0.11 s) and the gain change. The tenth
        // plays at 0.9^9, about 0.39.
        Play(mix, kCoin, note, {.Start = start, .Gain = gain});
        start += 0.085 + 0.025 * mix.Random();
        gain *= 0.9;
    }
}

void CoinHit(Mix& mix)
{
    Play(mix, Knock{.Length = 0.05, .From = 520, .To = 330, .Gain = 0.5});
    Play(mix, kCoin, "G6 C7", {.Beat = 0.06});
}

// Climbs for as long as the level bar takes to fill.
void ChargeBar(Mix& mix)
{
    Play(mix, Rustle{.Length = 1.4, .From = 500, .To = 4000, .Crest = 0.8, .Gain = 0.5});
    Play(mix, kMarimba, "C4 E4 D4 G4 E4 A4 G4 C5 A4 D5 C5 E5 D5 G5 E5 A5", {.Beat = 0.075, .Gain = 0.6});
    // Sixteen notes of 0.075 s end at 1.2, where the bell answers.
    Play(mix, kBell, "C6", {.Start = 1.2, .Gain = 0.6});
}

void CompleteBoard(Mix& mix)
{
    Play(mix, kMarimba, "C4 E4 G4 C5 E5 G5", {.Beat = 0.055, .Gain = 0.7});
    Play(mix, kBell, "E5+G5+C6", {.Start = 0.33, .Gain = 0.45});
}

void LevelUp(Mix& mix)
{
    Play(mix, kHarp, "F4 A4 C5 F5 G4 B4 D5 G5", {.Beat = 0.075, .Gain = 0.5});
    // Two chords of four beats span the harp's eight notes, so the last chord and the bells both
    // enter at 0.6 s.
    Play(mix, kHorn, "F3+C4+A4:4 G3+D4+B4:4 C4+G4+C5+E5:9", {.Beat = 0.075, .Gain = 0.16});
    Play(mix, kBell, "C6 E6 G6 C7", {.Start = 0.6, .Beat = 0.09, .Gain = 0.45});
}

void Win(Mix& mix)
{
    constexpr double kBeat = 0.125;
    // Horns, bass and melody each fill exactly 12 beats before their final note, so all of them
    // arrive here, at 1.5 s. Changing a length before that point means making it up elsewhere in
    // the same line.
    constexpr double kLastChord = 12 * kBeat;
    Play(mix, kHorn, "G4:0.6 -:0.4 C5:0.6 -:0.4 E5:0.6 -:0.4 G5:2 E5 A5:2 F5 D5 G5 B5 C6:8",
         {.Beat = kBeat, .Gain = 0.4});
    Play(mix, kHorn, "-:3 E4+C5:3 F4+C5:3 G4+D5:3 G4+C5+E5:8", {.Beat = kBeat, .Gain = 0.18});
    Play(mix, kBass, "-:3 C3:3 F2:3 G2:3 C3:7", {.Beat = kBeat, .Gain = 0.4});
    Play(mix, kBell, "C6 E6 G6 C7 G6 E7", {.Start = kLastChord, .Beat = 0.09, .Gain = 0.25});
    Play(mix, Knock{.Start = kLastChord, .Length = 0.5, .From = 135, .To = 95, .Gain = 0.6});
    // Starts early because it needs 0.2 * 1.6 = 0.32 s to swell, and so peaks with the chord.
    Play(mix, Rustle{.Start = kLastChord - 0.3, .Length = 1.6, .From = 4500, .To = 7500, .Crest = 0.2, .Gain = 0.3});
}

void Fireworks(Mix& mix)
{
    constexpr int kSparks = 18;
    Play(mix, Rustle{.Length = 0.4, .From = 900, .To = 3600, .Crest = 0.6, .Gain = 0.35});
    for (double burst : {0.35, 0.8, 1.05}) {
        Play(mix, Knock{.Start = burst, .Length = 0.35, .From = 170, .To = 60, .Gain = 0.5});
        Play(mix, Rustle{.Start = burst, .Length = 0.5, .From = 1300, .To = 300, .Crest = 0.01, .Gain = 1.5});
        for (int spark = 0; spark < kSparks; ++spark) {
            const double delay = 0.4 + 0.3 * mix.Random();
            // The delay runs from 0.1 to 0.7 s, so later sparks are fainter, from 0.65 down to
            // 0.05. A longer delay than 0.75 would make the gain negative.
            Play(mix, Rustle{.Start = burst + delay, .Length = 0.015, .From = 5200, .To = 3600, .Gain = 0.75 - delay});
        }
    }
}

// A fairground tune while the lights chase round, then the pegs ticking past as the wheel runs down.
void SpinWheel(Mix& mix)
{
    constexpr double kLeadIn = 2.5;
    constexpr double kSpin = 2.4;
    constexpr int kPegs = 26;
    Play(mix, kMarimba, "C5 E5 G5 E5 C5 F5 A5 F5 D5 F5 A5 F5 D5 G5 B5 G5 A5 B5 C6 D6",
         {.Beat = kLeadIn / 20, .Gain = 0.5});
    Play(mix, kMarimba, "C4 G4 F3 A4 D4 A4 G3 G4 G3 B3", {.Beat = kLeadIn / 10, .Gain = 0.4});
    Play(mix, kBell, "C6+E6", {.Start = kLeadIn, .Gain = 0.3});
    Play(mix, Rustle{.Start = kLeadIn, .Length = 1.2, .From = 2200, .To = 500, .Gain = 0.6});
    for (int peg = 0; peg < kPegs; ++peg) {
        // Inverts the motion of a wheel that slows evenly to a stop, giving the time at which each
        // peg passes. The first gap is about 0.05 s and the last about 0.2 s.
        const double start = kLeadIn + kSpin * (1 - std::sqrt(1 - static_cast<double>(peg) / kPegs));
        Play(mix, Knock{.Start = start, .Length = 0.035, .From = 1150, .To = 800, .Gain = 0.55});
        Play(mix, Rustle{.Start = start, .Length = 0.012, .From = 3000, .To = 2400, .Gain = 0.6});
    }
}

// The id becomes the file name, so it must be unique. Peaks are in decibels below full scale; a
// room of 0 adds no echo.
constexpr auto kRecipes = std::to_array<EffectRecipe>({
    {"card_pickup", CardPickup, -15, 0},
    {"card_move", CardMove, -10, 0},
    {"card_foundation", CardFoundation, -12, 0.2},
    {"card_wrong", CardWrong, -12, 0},
    {"click_button", ClickButton, -14, 0},
    {"deal_cards", DealCards, -11, 0.1},
    {"undo", Undo, -14, 0.1},
    {"hint", Hint, -13, 0.35},
    {"wand_used", WandUsed, -10, 0.5},
    {"coins", Coins, -12, 0.25},
    {"coin_hit", CoinHit, -12, 0.25},
    {"charge_bar", ChargeBar, -13, 0.3},
    {"complete_board", CompleteBoard, -10, 0.4},
    {"level_up", LevelUp, -7, 0.45},
    {"win", Win, -6, 0.5},
    {"fireworks", Fireworks, -10, 0.6},
    {"spin_wheel", SpinWheel, -10, 0.2},
});

} // namespace

std::span<const EffectRecipe> EffectRecipes()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kRecipes;
}

Mix RenderEffect(const EffectRecipe& recipe)
{
    Mix mix(kSampleRate);
    recipe.Compose(mix);
    // The echo lengthens the buffer by the full decay even when the room is 0, and TrimTail takes
    // the surplus off. Levelling comes last because echo and filtering both change the peak.
    mix.Reverberate(recipe.Room, kRoomDecay);
    mix.RemoveRumble();
    mix.TrimTail();
    mix.Normalise(recipe.PeakDecibels);
    return mix;
}

} // namespace Sounds
