/*
 * Times the engine's frames on a scene of moving sprites and labels, then counts the frames drawn
 * once the moving part is hidden. The first limit is a multiple of what SDL needs for the same
 * copies, so it scales with the machine. CopyBare replays the commands of the last drawn frame, so
 * it must run after the engine's own frames.
 */
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"

#include <SDL.h>

namespace Keel {
namespace {

constexpr int kRuns = 300;
constexpr double kFrame = 1.0 / 60;

// The ranks are A, 2 to 9, T, J, Q and K, 13 in all, which with 4 suits make the 52 sprites.
constexpr std::string_view kBusyScene = R"(
    <Canvas layout="column">
        <Object name="Cards" layout="grid" columns="8">
            <repeat for="suit" in="C D H S"><repeat for="rank" in="A 2..9 T J Q K">
                <Image sprite="themes/fronts/bold#{rank}{suit}" size="126 180">
                    <clip name="Sway" loop="true" autoplay="true">
                        <track property="y" keys="0 0, 1 120, 2 0"/>
                    </clip>
                </Image>
            </repeat></repeat>
        </Object>
        <Object layout="grid" columns="4">
            <repeat for="n" in="1..20"><Label text="Label {n}" size="* 60"/></repeat>
        </Object>
    </Canvas>)";

void CopyBare(Offscreen& screen)
{
    SDL_RenderClear(screen.Target());
    for (const DrawCommand& command : screen.GetRenderer().LastCommands()) {
        const SDL_FRect area{command.Area.X, command.Area.Y, command.Area.Width, command.Area.Height};
        SDL_RenderCopyF(screen.Target(), command.Picture->Handle(), nullptr, &area);
    }
    SDL_RenderPresent(screen.Target());
}

BUDGET(SpritesAndLabels)
{
    Engine engine({});
    Offscreen screen(engine.ScreenSize());
    SceneObject& scene = engine.GetScenes().Instantiate(engine.GetAssets().ParseTemplate(kBusyScene, "busy scene"));

    const double frame = Bench::MedianMilliseconds(kRuns, [&] {
        engine.Tick(kFrame);
        screen.Draw();
    });
    const double bare = Bench::MedianMilliseconds(kRuns, [&] { CopyBare(screen); });
    Bench::CheckBudget("52 moving sprites and 20 labels, against 4 times the bare copies", frame, 4 * bare, "ms");

    scene.Find("Cards").SetActive(false);
    // Draws the change that hiding the cards made, so that it is not counted below, where the
    // limit is 0.
    screen.Draw();
    int drawn = 0;
    for (int run = 0; run < kRuns; ++run) {
        engine.Tick(kFrame);
        drawn += screen.Draw();
    }
    Bench::CheckBudget("a still scene", drawn, 0, "frames");
}

} // namespace
} // namespace Keel
