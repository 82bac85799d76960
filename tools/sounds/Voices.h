// The things that make a noise: tuned instruments built from sine partials, rustling paper, and knocks.
// Every voice starts and ends at zero, so none of them clicks.
#pragma once

#include "Mix.h"

#include <string_view>
#include <vector>

namespace Sounds {

struct Partial {
    double Ratio; // To the note's frequency.
    double Gain;
    double Decay; // Seconds in which it falls to about a third.
};

struct Instrument {
    double Attack;
    double Release; // Seconds it takes to die away once the note is over.
    std::vector<Partial> Partials;
};

extern const Instrument kMarimba, kBell, kCoin, kHorn, kPiano, kHarp, kBass, kStrings;

// How a run of notes is played.
struct Phrase {
    double Start = 0;
    double Beat = 0.1; // Seconds.
    double Gain = 1;
};

// Plays notes written like "C5 Eb5:0.5 -:2 C4+E4+G4:4". The number after a colon is the length in beats (else 1),
// "-" is a rest and "+" joins a chord. Throws on a note it cannot read.
void Play(Mix& mix, const Instrument& instrument, std::string_view notes, const Phrase& phrase = {});

// A swell of noise whose colour slides from one frequency to another.
struct Rustle {
    double Start = 0;
    double Length;
    double From;
    double To;
    double Crest = 0.1; // The share of the length at which it is loudest.
    double Gain = 1;
};
void Play(Mix& mix, const Rustle& rustle);

// A dying tone that slides in pitch: a thud when low, a tick or a pop when high.
struct Knock {
    double Start = 0;
    double Length;
    double From;
    double To;
    double Gain = 1;
};
void Play(Mix& mix, const Knock& knock);

} // namespace Sounds
