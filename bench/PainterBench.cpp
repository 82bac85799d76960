// The software painter beside SDL's own software renderer, on the game's card pictures and the same target: upright,
// turned, faded and tinted copies, fills, and a turned card scaled far past the screen, of which little shows.
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace Keel {
namespace {

constexpr int kRuns = 60;
constexpr int kRounds = 3;
// Far wider than any screen.
constexpr int kLargeSide = 8192;

constexpr std::string_view kCards = R"(
    <Canvas>
        <Object layout="grid" columns="13">
            <repeat for="suit" in="C D H S"><repeat for="rank" in="A 2..9 T J Q K">
                <Image sprite="themes/fronts/bold#{rank}{suit}" size="126 180"/>
            </repeat></repeat>
        </Object>
    </Canvas>)";

// One drawing of the table's cards, each at its own place on the screen.
struct Copy {
    const Texture* Picture;
    SoftwarePainter::Box Area;
    SoftwarePainter::Tint Tint;
    double Degrees;
};

class Table {
public:
    Table()
    {
        m_Engine.GetScenes().Instantiate(m_Engine.GetAssets().ParseTemplate(kCards, "cards"));
        m_Screen.Draw();
        const Vec2 size = m_Engine.ScreenSize();
        m_Whole = {0, 0, static_cast<int>(size.X), static_cast<int>(size.Y)};
    }

    // The cards, fanned over the screen as a game lays them, each drawn as `kind` asks.
    std::vector<Copy> Cards(const std::function<void(Copy&, int)>& kind)
    {
        std::vector<Copy> copies;
        int i = 0;
        for (const DrawCommand& command : m_Screen.GetRenderer().LastCommands()) {
            const SoftwarePainter::Picture picture = command.Picture->SoftwarePicture();
            Copy copy{command.Picture,
                      {(i * 37) % (m_Whole.Width - picture.Width), (i * 89) % (m_Whole.Height - picture.Height),
                       picture.Width, picture.Height},
                      {},
                      0};
            kind(copy, i++);
            copies.push_back(copy);
        }
        return copies;
    }

    double Painter(const std::vector<Copy>& copies, bool fill = false, int runs = kRuns)
    {
        SoftwarePainter painter(Canvas());
        return Bench::MedianMilliseconds(runs, [&] {
            for (const Copy& copy : copies) {
                if (fill)
                    painter.Fill(m_Whole, copy.Area, copy.Tint);
                else
                    painter.Copy(m_Whole, copy.Picture->SoftwarePicture(), copy.Area, copy.Tint, copy.Degrees);
            }
        });
    }

    double Sdl(const std::vector<Copy>& copies, bool fill = false)
    {
        SDL_Renderer* renderer = m_Screen.Target();
        const SDL_Rect clip{m_Whole.X, m_Whole.Y, m_Whole.Width, m_Whole.Height};
        SDL_RenderSetClipRect(renderer, &clip);
        return Bench::MedianMilliseconds(kRuns, [&] {
            for (const Copy& copy : copies) {
                const SDL_Rect area{copy.Area.X, copy.Area.Y, copy.Area.Width, copy.Area.Height};
                const SoftwarePainter::Tint& tint = copy.Tint;
                if (fill) {
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer, tint.R, tint.G, tint.B, tint.A);
                    SDL_RenderFillRect(renderer, &area);
                    continue;
                }
                SDL_Texture* texture = copy.Picture->Handle();
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture, tint.R, tint.G, tint.B);
                SDL_SetTextureAlphaMod(texture, tint.A);
                SDL_RenderCopyEx(renderer, texture, nullptr, &area, copy.Degrees, nullptr, SDL_FLIP_NONE);
            }
            SDL_RenderFlush(renderer);
        });
    }

    // The two take turns, and each keeps its best round, so that a busy moment of the machine slows neither alone.
    void Compare(const std::string& what, const std::vector<Copy>& copies, double times, bool fill = false)
    {
        double sdl = std::numeric_limits<double>::max();
        double painter = sdl;
        for (int round = 0; round < kRounds; ++round) {
            sdl = std::min(sdl, Sdl(copies, fill));
            painter = std::min(painter, Painter(copies, fill));
        }
        Bench::CheckBudget(fmt::format("{} by the painter, against SDL's / {}", what, times), painter, sdl / times,
                           "ms");
    }

private:
    SoftwarePainter::Target Canvas() const
    {
        SDL_Surface* pixels = m_Screen.Surface();
        return {static_cast<uint32_t*>(pixels->pixels), pixels->w, pixels->h, pixels->pitch / 4};
    }

    Engine m_Engine{{}};
    Offscreen m_Screen{m_Engine.ScreenSize()};
    SoftwarePainter::Box m_Whole;
};

BUDGET(Painter)
{
    Table table;
    table.Compare("52 upright cards", table.Cards([](Copy&, int) {}), 2);
    table.Compare("52 turned cards", table.Cards([](Copy& copy, int i) { copy.Degrees = 7 + i * 13; }), 2);
    table.Compare("52 faded cards", table.Cards([](Copy& copy, int) { copy.Tint.A = 128; }), 4);
    table.Compare("52 tinted, faded cards", table.Cards([](Copy& copy, int) { copy.Tint = {200, 220, 255, 160}; }), 5);
    table.Compare("52 fills", table.Cards([](Copy& copy, int) { copy.Tint = {20, 40, 60, 96}; }), 5, true);
}

// Apart, so that its memory can be measured alone.
BUDGET(PainterLargeTurnedCopy)
{
    Table table;
    // Its middle at the screen's corner, so that the screen shows little of a picture far wider than itself.
    const std::vector<Copy> large = table.Cards([](Copy& copy, int) {
        copy.Area = {-kLargeSide / 2, -kLargeSide / 2, kLargeSide, kLargeSide};
        copy.Degrees = 30;
    });
    Bench::CheckBudget("A turned card scaled to 8192 pixels, of which the screen shows some, within a frame",
                       table.Painter({large.front()}, false, 5), 1000.0 / 60, "ms");
}

} // namespace
} // namespace Keel
