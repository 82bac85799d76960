// trevanel-sounds OUTDIR synthesises every sound of the game into OUTDIR/<id>.wav.
// The files in assets/AssetBundles/sounds are its output; run it again after changing a recipe.
#include "Recipes.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

void WriteSounds(const std::filesystem::path& folder)
{
    const auto fileOf = [&](std::string_view id) { return (folder / id).replace_extension("wav"); };
    std::filesystem::create_directories(folder);
    for (const Sounds::EffectRecipe& recipe : Sounds::EffectRecipes())
        Sounds::RenderEffect(recipe).Save(fileOf(recipe.Id));
    Sounds::RenderMusic().Save(fileOf(Sounds::kMusicId));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: trevanel-sounds OUTDIR\n";
        return 2;
    }
    try {
        WriteSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "trevanel-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
