#include "tests/app/support/GameFixture.h"

#include <regex>

namespace Zelmorant::Trevanel {
namespace {

class RestTest : public GameFixture {
protected:
    // What the bar's clock shows, such as "00:12".
    std::string ClockShown()
    {
        const std::string dump = m_Driver.Dump();
        std::smatch clock;
        EXPECT_TRUE(std::regex_search(dump, clock, std::regex(R"re("TIME","([0-9:]+)")re")));
        return clock[1];
    }
};

// The player thinks, the clock runs, and nothing else happens: the game needs no frame until the clock shows its next
// second, and that one frame shows it. Neither a banner nor automatic hints come in between.
TEST_F(RestTest, AStillTableWantsAFrameOnlyWhenItsClockChanges)
{
    WriteServiceFile("ads.json", R"({"fill":[],"consent":"not_required"})");
    BootToTable();
    Play("tap OpenSettings\ntap SetAutoHints\ntap Close\nexpect-screen none\ntap Hint\nwait 10");
    const auto restUntilDue = [this] {
        m_Driver.SetFrameTime(Engine::Current().SecondsToNextFrame());
        m_Driver.RunFrame();
    };
    // Whatever looked in the frames of the hint falls in step with the clock.
    for (int frame = 0; frame < 10; ++frame)
        restUntilDue();

    for (int second = 0; second < 5; ++second) {
        const std::string before = ClockShown();
        EXPECT_NEAR(Engine::Current().SecondsToNextFrame(), 1, 0.01);
        restUntilDue();
        EXPECT_NE(ClockShown(), before);
    }
}

} // namespace
} // namespace Zelmorant::Trevanel
