/*
 * Drives the diagnostic console as a tester would: messages go in through Log or functions through
 * BindFunction, a frame runs, and the labels under the hub's named objects are read back. Every
 * path starts at the hub's single instance, which has to be switched on in the engine's settings
 * before it is built. New messages reach the counters and rows when a frame runs, so the tests run
 * one between logging and reading. Rows show only part of the log, while the counters cover all of
 * it.
 */
#include "debug/Widgets.h"
#include "debug/console/DiagnosticHub.h"
#include "engine/widgets/Label.h"
#include "platform/local/LocalDevice.h"
#include "tests/debug/support/DebugFixture.h"

#include <atomic>
#include <thread>

namespace Kestrivo::Diagnostics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Console : public Zelmorant::Trevanel::DebugFixture {
protected:
    static SceneObject& Find(std::string_view path) { return DiagnosticHub::Instance().Find(path); }
    static std::vector<std::string> Messages() { return Texts(Find("Rows")); }
    // Of infos, warnings and errors.
    static std::vector<std::string> Counts() { return Texts(Find("ConsoleButtons")); }

    // Switches the setting on before the instance is first asked for, since a hub that finds it
    // off removes itself. Later calls in the same test give the same hub, so functions can be
    // bound one after another.
    DiagnosticHub& Build()
    {
        m_Engine->Slot<DiagnosticSettings>().Enabled = true;
        return DiagnosticHub::Instance();
    }

    void Open()
    {
        Build().Open();
        RunFrames();
    }

    // Both ends are included, so 33 to 33 logs one message. The frame runs after the whole batch,
    // which therefore arrives at the console at once.
    void LogNumbers(int from, int to)
    {
        for (int number = from; number <= to; ++number)
            Log::Info(std::to_string(number));
        RunFrames();
    }
};

TEST_F(Console, TheHubRemovesItselfUnlessSwitchedOn)
{
    // The count is taken before the hub is made. After one frame it has to be the same again, so
    // the hub may leave none of its child objects behind.
    const size_t objects = m_Engine->GetScenes().ObjectCount();
    m_Engine->GetScenes().Instantiate(DiagnosticHub::Template.Name);
    EXPECT_EQ(DiagnosticHub::TryInstance(), nullptr);
    RunFrames();
    EXPECT_FALSE(DiagnosticHub::HasInstance());
    EXPECT_EQ(m_Engine->GetScenes().ObjectCount(), objects);
}

TEST_F(Console, OpensOnASwipeWithTwoFingersAndGivesTheOrientationBack)
{
    Build();
    // Fingers, distance, and whether the console opens. Fingers go down at a height of 400 and
    // lift at 400 plus the distance: one or three are refused even over 200, two are refused over
    // 10, and two open it over 20 in the negative direction. The opening swipe comes last because
    // the console then stays open.
    const std::tuple<int, float, bool> swipes[]{{1, 200, false}, {3, 200, false}, {2, 10, false}, {2, -20, true}};
    for (const auto& [fingers, distance, opens] : swipes) {
        // All fingers go down before the first one lifts; otherwise they would be a series of
        // single touches.
        for (const bool down : {true, false}) {
            for (int finger = 0; finger < fingers; ++finger)
                m_Engine->GetInput().OnTouch.Raise({finger, down, {100, 400 + (down ? 0 : distance)}});
        }
        EXPECT_EQ(Find("Root").IsActive(), opens) << fingers << " fingers, " << distance;
    }

    const IDevice& device = m_Engine->Service<IDevice>();
    EXPECT_EQ(device.Orientation(), ScreenOrientation::LandscapeLeft);
    // Opens a console that is already open. If this stored the orientation afresh, closing would
    // give back LandscapeLeft instead of Portrait.
    Open();
    Press(Find("Header/Close"));
    EXPECT_EQ(device.Orientation(), ScreenOrientation::Portrait);
}

TEST_F(Console, CountsWhileClosedAndListsWhatIsSwitchedOn)
{
    Build();
    Log::Info("Dealt <b>617</b>");
    Log::Warning("Battery low");
    Log::Error("Deal missing");
    Log::Exception(std::runtime_error("Undo failed\nin the second line"));
    RunFrames();
    Open();
    // An exception counts as an error, which makes two. The warning is counted but not listed, as
    // warnings start switched off, and the exception's row stops at its first line with an
    // ellipsis.
    EXPECT_THAT(Counts(), ElementsAre("1", "1", "2"));
    EXPECT_THAT(Messages(), ElementsAre("Dealt <b>617</b>", "Deal missing", "Undo failed…"));

    Press(Find("ToggleWarningLog"));
    Press(Find("ToggleFilter"));
    Press(Find("Rows").Child(2));
    Draw("console_log");
    // With errors off and warnings on, two of the four messages remain; the filter then leaves the
    // one that contains "low".
    Press(Find("ToggleErrorLog"));
    EXPECT_THAT(Messages(), ElementsAre("Dealt <b>617</b>", "Battery low"));

    Press(Find("FilterInput"));
    m_Engine->GetInput().TypeText("low");
    Press(Find("ApplyFilter"));
    EXPECT_THAT(Messages(), ElementsAre("Battery low"));

    Press(Find("Clear"));
    EXPECT_THAT(Counts(), ElementsAre("0", "0", "0"));
    // Stack traces contain addresses that begin with 0x, so finding none shows that the selected
    // message's details went away along with the rows.
    EXPECT_THAT(Texts(Find("TabContent")), testing::Not(testing::Contains(HasSubstr("0x"))));
    EXPECT_THAT(Texts(Find("Scroller")), ElementsAre("No messages"));
}

TEST_F(Console, ShowsTheWholeOfASelectedMessageWithItsStack)
{
    Open();
    Log::Error("first\nsecond");
    RunFrames();
    // Only one message was logged, so the second row is an unused one, and pressing it must select
    // nothing.
    Press(Find("Rows").Child(1));
    EXPECT_THAT(Texts(Find("StackTrace")), ElementsAre());

    Press(Find("Rows").Child(0));
    Press(Find("ViewSelected"));
    EXPECT_THAT(Find("MessageView").Find<LongText>("Text").Text(), testing::ContainsRegex("^first\nsecond\r\n.*0x"));
}

TEST_F(Console, FollowsTheNewestMessageUntilDragged)
{
    Open();
    LogNumbers(1, 30);
    EXPECT_EQ(Messages().back(), "30");

    // Dragging to the oldest message stops the following: 31 and 32 arrive, yet the first row
    // stays at 1.
    Drag({270, 150}, {270, 700});
    LogNumbers(31, 32);
    EXPECT_EQ(Messages().front(), "1");

    // Dragging back to the end does not resume the following. The list stops at 32 when 33
    // arrives, until GoToLastEntry is pressed.
    Drag({270, 650}, {270, 50});
    LogNumbers(33, 33);
    EXPECT_EQ(Messages().back(), "32");
    // One text for each row object: the rows that exist are just those in view, not one for each
    // of the 33 messages.
    EXPECT_EQ(Messages().size(), Find("Rows").ChildCount());

    Press(Find("GoToLastEntry"));
    EXPECT_EQ(Messages().back(), "33");
}

TEST_F(Console, RefitsItsRowsWhenTheScreenTurns)
{
    Open();
    LogNumbers(1, 30);
    const size_t upright = Messages().size();

    m_Engine->SetScreenSize({960, 540});
    RunFrames(2);
    EXPECT_NEAR(Find("Root").ScreenBounds().Width, 960, 1);
    // The turned screen is 540 high instead of 960, so fewer rows fit, and the list must still end
    // at the newest message.
    EXPECT_LT(Messages().size(), upright);
    EXPECT_EQ(Messages().back(), "30");
    Draw("console_turned");
}

TEST_F(Console, LosesNothingThatOtherThreadsLogWhileItDraws)
{
    constexpr int kThreads = 3;
    constexpr int kMessagesEach = 400;
    Open();

    // Declared before the threads, so it is destroyed after them: each jthread joins in its
    // destructor and may use the counter until then.
    std::atomic<int> finished = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&finished] {
            for (int message = 0; message < kMessagesEach; ++message)
                Log::Error("from another thread");
            ++finished;
        });
    }
    // Each press runs a frame and switches the errors on or off, so the list is rebuilt while
    // messages pour in. A thread counts itself finished after its last message, so one more frame
    // collects what is left. The total must be 3 times 400, or 1200, whichever way the switch
    // ends.
    while (finished < kThreads)
        Press(Find("ToggleErrorLog"));
    RunFrames();

    EXPECT_THAT(Counts(), ElementsAre("0", "0", std::to_string(kThreads * kMessagesEach)));
}

TEST_F(Console, RunsBoundFunctions)
{
    std::string calls;
    Build().BindFunction(1, "Win the game", [&] { calls += "win"; });
    // A number that is already bound keeps its first function: the button runs "win", and
    // unbinding 1 leaves no trace of this one.
    Build().BindFunction(1, "Bound twice", [&] { calls += "twice"; });
    Build().BindFunction(2, "Add coins", [&] { calls += "coins"; });
    Open();
    Press(Find("Functions_Button"));
    EXPECT_FALSE(Find("ConsoleButtons").IsActive());
    Press(Find("Function_1"));
    EXPECT_EQ(calls, "win");
    Draw("console_functions");

    Build().UnBindFunction(1);
    RunFrames();
    EXPECT_THAT(Texts(Find("TabContent")), ElementsAre("Add coins"));
}

TEST_F(Console, TellsWhatTheDeviceAndTheDisplayReportAndNoMore)
{
    struct Case {
        DisplayFacts Display;
        DeviceFacts Device;
        std::vector<std::string> Lines;
    };
    // Each text must occur in the page as it stands, so one that spans several lines also fixes
    // their order. Facts that were not given read n/a, which differs from a given false, and a DPI
    // of 95.6 is rounded to 96.
    const Case cases[]{
        {{},
         {},
         {"Device Version:\t\tn/a\nMax Tex Size:\t\tn/a\nFill Rate:\t\t\tUnknown\nNPOT Support:\t\tn/a\n",
          "Shadows:\t\t\tn/a\n", "\n\n\nDisplay:\n\nResolution:\t\t\t540x960\nDPI:\t\t\t\tn/a\n",
          "Device Features:\n\nLocation:\t\t\tn/a\nAccelerometer:\t\tn/a\n",
          "Gyroscope:\t\t\tn/a\nVibration:\t\t\tn/a\n", "Trevanel:\n\nPlay Time:\t\t\tn/a\nLevel Play Time:\t\tn/a\n",
          "Current Level:\t\tn/a\nVibration:\t\t\tn/a\n"}},
        {{.Dpi = 95.6f,
          .RendererName = "opengl",
          .MaxTextureSize = 16384,
          .TexturesOfAnySize = true,
          .RendersToTextures = false},
         {.Location = false, .Accelerometer = true, .Gyroscope = false, .Vibration = true},
         {"Device Version:\t\topengl\nMax Tex Size:\t\t16384\nFill Rate:\t\t\tUnknown\nNPOT Support:\t\tTrue\n",
          "3D Textures:\t\tn/a\n", "Shadows:\t\t\tFalse\n", "DPI:\t\t\t\t96\n",
          "Device Features:\n\nLocation:\t\t\tFalse\nAccelerometer:\t\tTrue\n",
          "Gyroscope:\t\t\tFalse\nVibration:\t\t\tTrue\n", "Current Level:\t\tn/a\nVibration:\t\t\tTrue\n"}},
    };
    for (const Case& told : cases) {
        m_Config.Display = told.Display;
        // The display facts come from the config, so they are set before the restart. The device
        // is provided after it, to the running engine, and before the page is opened.
        Restart();
        m_Engine->Provide<IDevice>(
            std::make_shared<LocalDevice>(m_Engine->DataFolder(), DeviceLocale{"en", "GB"}, told.Device));
        Open();
        Press(Find("System_Button"));
        const std::string facts = Find("Info").Get<Label>().PlainText();
        for (const std::string& line : told.Lines)
            EXPECT_THAT(facts, HasSubstr(line));
    }
    Draw("console_system");
}

} // namespace
} // namespace Kestrivo::Diagnostics
