// What could make the table stutter: the save after every move, the deal and the celebration.
#include "bench/Budget.h"
#include "engine/render/Renderer.h"
#include "game/core/views/WinAnimationRenderer.h"
#include "tests/game/core/support/BoardFixture.h"
#include "toolkit/essentials/PersistentData.h"

#include <fmt/format.h>

namespace Zelmorant::Trevanel {
namespace {

using Bench::CheckBudget;
using Bench::MedianMilliseconds;

// Room to spare within a frame of 60 a second: the celebration keeps a fifth of it free, and a late frame of the deal
// lies under a fifth of it.
constexpr double kCelebrationMilliseconds = 13.3;
constexpr double kLateDealMilliseconds = 3.2;

class Table : public BoardFixture {
public:
    Table() { SetUp(); }
    ~Table() override { TearDown(); }

    void MeasureMove(size_t movesMade)
    {
        constexpr int kRuns = 61;
        const std::filesystem::path file = DataFolder() / "Game.dat";
        m_Host->OnSave = [&] { SaveFormat::Write(file, ToJson(State())); };
        Deal(1);
        while (State().BoardStates().size() < movesMade)
            Board().SaveState();

        const auto play = [this] { DragCard("6S", PileType::Reserve, 0); };
        play();
        const double move = MedianMilliseconds(kRuns, play, [this] { Board().RestoreToLastState(); });
        const double bare = Bench::BareSaveMilliseconds(kRuns, ToJson(State()), file);
        CheckBudget(fmt::format("Move {} with its save, against twice the bare write", movesMade), move, 2 * bare,
                    "ms");
    }

    void MeasureDeal()
    {
        Offscreen screen(m_Engine->ScreenSize());
        Spawn(R"(<Canvas layer="background"><Image sprite="themes/backgrounds/bg_1" fit="cover"/></Canvas>)");
        Deal(1);
        screen.Draw();

        // The last third of the deal is its dearest: most cards are down and dimmed, and the rest fly or flip.
        const size_t made = m_Engine->GetScenes().ObjectsEverCreated();
        StartDeal(2);
        RunFor(1.1);
        CheckBudget("A frame late in the deal", MedianFrame(screen, 35), kLateDealMilliseconds, "ms");
        CheckBudget("Made for a new game", static_cast<double>(m_Engine->GetScenes().ObjectsEverCreated() - made), 0,
                    "objects");

        Board().HideObjects();
        WinAnimationRenderer::Instance().Show(XPState(0), XPState(1), 0, 0);
        RunFor(1.2);
        CheckBudget("A frame of the win celebration", MedianFrame(screen, 90), kCelebrationMilliseconds, "ms");
    }

private:
    void TestBody() override {}

    double MedianFrame(Offscreen& screen, int frames)
    {
        return MedianMilliseconds(frames, [&] {
            RunFrames();
            screen.Draw();
        });
    }
};

BUDGET(MoveWithItsSave)
{
    for (const size_t movesMade : {150, 500})
        Table().MeasureMove(movesMade);
}

BUDGET(DealAndCelebration)
{
    Table().MeasureDeal();
}

} // namespace
} // namespace Zelmorant::Trevanel
