#include "tests/app/support/EnduranceFixture.h"
#include "tests/app/support/GameFixture.h"
#include "tests/app/support/Tour.h"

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
TEST_F(RestTest, AStillTableWantsFramesOnlyWhenItsClockChanges)
{
    WriteServiceFile("ads.json", R"({"fill":[],"consent":"not_required"})");
    BootToTable();
    Play("tap OpenSettings\ntap SetAutoHints\ntap Close\nexpect-screen none\ntap Hint\nwait 10");
    // Runs the frames that the game asks for until the clock shows another second, and tells how many and how long.
    const auto restUntilTheClockChanges = [this] {
        std::vector<double> frames;
        for (const std::string before = ClockShown(); ClockShown() == before && frames.size() < 10;) {
            frames.push_back(Engine::Current().SecondsToNextFrame());
            m_Driver.SetFrameTime(frames.back());
            m_Driver.RunFrame();
        }
        return frames;
    };
    // Whatever looked in the frames of the hint falls in step with the clock.
    for (int second = 0; second < 3; ++second)
        restUntilTheClockChanges();

    for (int second = 0; second < 5; ++second) {
        const std::vector<double> frames = restUntilTheClockChanges();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_NEAR(frames.front(), 1, 0.01);
    }
}

// A resting window runs only the frames that the engine asks for, so whatever changes the picture must ask for them, or
// freeze until something else wakes the game. On the way the driver looks at the picture around each frame that such a
// window would not have run, and fails where it shows something new.
class RestTour : public TourFixture {
protected:
    // Long enough at rest for whatever changes once a second to do so.
    void Look() override { Play("wait 1.2"); }
};

TEST_F(RestTour, EveryScreenAsksForTheFramesThatChangeIt)
{
    m_Driver.SetWatchesRest(true);
    TakeTour();
}

using RestMonkey = EnduranceFixture;

TEST_F(RestMonkey, WhateverItDoesAsksForTheFramesThatShowIt)
{
    TurnOnAllAds();
    m_Driver.SetWatchesRest(true);
    m_Driver.Launch();
    for (int action = 1, actions = Rounds(2000); action <= actions; ++action)
        ASSERT_NO_THROW(m_Monkey.Act()) << "at action " << action;
}

} // namespace
} // namespace Zelmorant::Trevanel
