// Every tests/play/NAME.play is a test. A folder tests/play/NAME/ holds what its data folder starts out with.

#include "engine/base/Files.h"
#include "tests/app/support/GameFixture.h"

#include <algorithm>

namespace Zelmorant::Trevanel {
namespace {

namespace fs = std::filesystem;

// Canonical resolves links and relative steps first, so the parent is the one that really holds
// the assets.
fs::path ScriptFolder()
{
    return fs::canonical(DefaultAssetFolder()).parent_path() / "tests/play";
}

std::vector<std::string> ScriptNames()
{
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(ScriptFolder())) {
        if (file.extension() == ".play")
            names.push_back(file.stem());
    }
    // A directory is listed in no fixed order. Sorting gives the tests the same order in each run.
    std::ranges::sort(names);
    return names;
}

class PlayScript : public GameFixture, public testing::WithParamInterface<std::string> {};

TEST_P(PlayScript, Passes)
{
    // The copy comes before the script, so that a boot in the script finds these files.
    if (const fs::path data = ScriptFolder() / GetParam(); fs::is_directory(data))
        fs::copy(data, m_Driver.DataFolder(), fs::copy_options::recursive);
    Play(ReadFile(ScriptFolder() / (GetParam() + ".play")).value());
}

// GoogleTest refuses a dash in a test's name, so new-game would become new_game.
INSTANTIATE_TEST_SUITE_P(, PlayScript, testing::ValuesIn(ScriptNames()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace Zelmorant::Trevanel
