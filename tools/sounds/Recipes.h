// Every sound of the game, as a recipe that composes it.
// The tuned ones are all in C major, so they agree with the music and with each other.
#pragma once

#include "Mix.h"

#include <span>
#include <string_view>

namespace Sounds {

struct EffectRecipe {
    std::string_view Id;
    void (*Compose)(Mix&);
    double PeakDecibels; // What is heard on every move is kept quietest.
    double Room;         // How much echo it gets.
};

std::span<const EffectRecipe> EffectRecipes();
Mix RenderEffect(const EffectRecipe& recipe);

inline constexpr std::string_view kMusicId = "bg_music";
Mix RenderMusic();

} // namespace Sounds
