/*
 * Tests how routines start, wait, fail, replace each other and die, and when the engine asks for
 * its next frame. The fixture's coroutines leave their traces in m_Said or in the use count of a
 * token, while the tests run frames or tick the engine by hand. Routines started under m_Handle
 * share one place, and IfRunning settles what a second one does there; those started on an owner
 * alone run side by side. The easing curves are checked at the end without an engine.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/routines/Scheduler.h"
#include "tests/engine/support/EngineFixture.h"

#include <limits>
#include <thread>

namespace Keel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Routines : public EngineFixture {
protected:
    // The strings are taken by value, so they live in the coroutine's frame and are still there
    // after the pause.
    Routine Say(std::string first, double pause, std::string second)
    {
        m_Said.push_back(first);
        co_await Seconds(pause);
        m_Said.push_back(second);
    }

    Task<int> Halve(int number)
    {
        co_await NextFrame();
        if (number % 2 != 0)
            throw std::runtime_error("odd");
        co_return number / 2;
    }

    Routine HalveUntilItFails(int number)
    {
        for (;;) {
            // An exception thrown in Halve comes out of this co_await and, as nothing here catches
            // it, ends the loop and the routine.
            number = co_await Halve(number);
            m_Said.push_back(std::to_string(number));
        }
    }

    // Uses its frame after the kill, which ASan would catch had the frame been freed.
    Routine ReplaceSelf(std::string name, int times)
    {
        co_await NextFrame();
        // Both branches end the running routine from within itself. The step still goes on to note
        // its name, and stops at the await below.
        if (times > 0)
            m_Owner.StartRoutine(m_Handle, IfRunning::Overwrite, ReplaceSelf(name + "'", times - 1));
        else
            m_Handle.Kill();
        m_Said.push_back(name);
        // Say notes its first word as soon as it runs, so a routine that outlived its own end
        // would leave a "never" in m_Said.
        co_await Say("never", 0, "never");
    }

    // The token is a parameter and so lives in the coroutine's frame: its use count tells whether
    // the frame still exists. The condition is never met, so the routine lasts until it is killed.
    Routine Hold([[maybe_unused]] std::shared_ptr<int> token)
    {
        co_await Until([] { return false; });
    }

    Routine HoldNested(std::shared_ptr<int> token) { co_await Hold(token); }

    Routine Look(double soonest, double latest)
    {
        for (;;) {
            m_Said.emplace_back("looked");
            co_await Sometime(soonest, latest);
        }
    }

    std::vector<std::string> m_Said;
    RoutineOwner m_Owner;
    RoutineHandle m_Handle;
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitsAreExact)
{
    // Five frames fall short of 0.1 s and the sixth completes it.
    m_Owner.StartRoutine(Say("now", 0.1, "later"));
    RunFrames(5);
    EXPECT_THAT(m_Said, ElementsAre("now"));
    RunFrames();
    EXPECT_THAT(m_Said, ElementsAre("now", "later"));
}

TEST_F(Routines, BehavioursUnderOneHandle)
{
    // Abort drops the second routine, Overwrite kills the first during its pause, and Wait holds
    // the second back until the first is done: "b2" then comes at 1 + 0.5 = 1.5 s, within the two
    // seconds run.
    const std::pair<IfRunning, std::vector<std::string>> cases[] = {
        {IfRunning::Abort, {"a1", "a2"}},
        {IfRunning::Overwrite, {"a1", "b1", "b2"}},
        {IfRunning::Wait, {"a1", "a2", "b1", "b2"}},
    };
    for (const auto& [behaviour, expected] : cases) {
        m_Said.clear();
        m_Owner.StartRoutine(m_Handle, behaviour, Say("a1", 1, "a2"));
        m_Owner.StartRoutine(m_Handle, behaviour, Say("b1", 0.5, "b2"));
        RunFor(2);
        EXPECT_EQ(m_Said, expected);
        // The handle must be free again here, as the next behaviour is tried on the same one.
        EXPECT_FALSE(m_Handle.IsRunning());
    }
}

TEST_F(Routines, TasksHandBackValuesAndExceptions)
{
    // One division a frame: 12 gives 6, 6 gives 3, and the third frame throws on 3, well within
    // the five.
    const RoutineHandle handle = m_Owner.StartRoutine(HalveUntilItFails(12));
    RunFrames(5);
    EXPECT_THAT(m_Said, ElementsAre("6", "3"));
    EXPECT_THAT(TakeUnhandledExceptions(), ElementsAre("odd"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneMayReplaceOrKillItself)
{
    m_Owner.StartRoutine(m_Handle, IfRunning::Overwrite,
                         ReplaceSelf("a routine with a name too long to be stored inline", 2));
    RunFrames(6);
    // One name from each of the generations with 2, 1 and 0 replacements left.
    EXPECT_EQ(m_Said.size(), 3u);
    EXPECT_THAT(m_Said, testing::Each(testing::StartsWith("a routine")));
    EXPECT_EQ(m_Engine->GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, TheyDieWithTheirOwnerAndWithTheEngine)
{
    const auto token = std::make_shared<int>();
    // The temporary owner is destroyed at the end of this statement and takes both nested frames
    // with it, so the count is back to the test's own token without a frame being run.
    RoutineOwner().StartRoutine(HoldNested(token));
    EXPECT_EQ(token.use_count(), 1);

    m_Owner.StartRoutine(HoldNested(token));
    Spawn("<Object/>").StartRoutine(HoldNested(token));
    RunFrames();
    EXPECT_GT(token.use_count(), 1);
    // m_Owner is still alive here, so it is the engine's end that frees its routine.
    QuitEngine();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, GameTimeStandsStillWhilePausedAndTheWallClockDoesNot)
{
    const DateTime before = m_Clock->UtcNow();
    m_Owner.CallDelayed(1, [this] { m_Said.emplace_back("due"); });
    m_Engine->SetPaused(true);
    m_Engine->Tick(60);
    m_Engine->SetPaused(false);
    // The 60 seconds ticked during the pause must not count towards the delay of one second, which
    // is made up of 0.9 and 0.1 alone.
    RunFor(0.9);
    EXPECT_THAT(m_Said, IsEmpty());
    EXPECT_GT(m_Clock->UtcNow(), before.AddSeconds(60));
    RunFor(0.1);
    EXPECT_THAT(m_Said, ElementsAre("due"));
}

TEST_F(Routines, WorkPostedByAnotherThreadRunsInTheNextFrame)
{
    std::thread::id ranOn;
    // The join comes before the frame, so the work is already queued when the frame runs it, and
    // ranOn is not touched by two threads at once.
    std::thread([&] { m_Engine->Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// At rest the engine asks for no frame: only what waits, moves or was posted does.
TEST_F(Routines, TheEngineKnowsWhenItsNextFrameIsDue)
{
    constexpr double kNever = std::numeric_limits<double>::infinity();
    RunFrames();
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), kNever);

    m_Owner.CallDelayed(2, [this] { m_Said.emplace_back("due"); });
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 2, 1e-5);
    m_Engine->Post([] {});
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), 0);
    RunFrames();
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 2 - kFrame, 1e-5);

    m_Owner.StartRoutine(m_Handle, IfRunning::Abort, Hold(nullptr));
    // A condition may come true in any frame, so waiting on one asks for every frame.
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), 0);
    m_Handle.Kill();

    Animator& animator =
        Spawn(R"(<Object><clip name="Fade"><track property="alpha" keys="0 1, 0.5 0"/></clip></Object>)")
            .Get<Animator>();
    RunFrames();
    // Two frames have run since the delayed call was made; an animator that plays nothing asks for
    // none.
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 2 - 2 * kFrame, 1e-5);
    animator.Play("Fade");
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), 0);
    RunFor(0.5);
    // The clip is over after its half second, and about 2 - 0.5 s of the delayed call remain, less
    // the two frames.
    EXPECT_GT(m_Engine->SecondsToNextFrame(), 1);

    // One frame of the whole wait does what the frames in between would have done.
    m_Engine->Tick(m_Engine->SecondsToNextFrame());
    EXPECT_THAT(m_Said, ElementsAre("due"));
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), kNever);
}

// A routine that looks at what other work changes goes on with the frames that come, and asks for one of its own only
// when it has waited its longest, or soon after other work.
TEST_F(Routines, OneThatWaitsSometimeRidesOnOtherFrames)
{
    m_Owner.StartRoutine(Look(0.1, 5));
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 5, 1e-5);
    RunFor(1);
    // One look at the start, and one for each 0.1 s of the second that ran: the frames come often
    // enough for the shortest wait to decide.
    EXPECT_EQ(m_Said.size(), 11);

    m_Said.clear();
    m_Engine->Tick(0.1);
    m_Owner.StartRoutine(Say("asked", 0, "asked again"));
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), 0);
    m_Engine->Tick(0.1);
    EXPECT_THAT(m_Said, ElementsAre("looked", "asked", "looked", "asked again"));
    // The other routine has just worked, so a look is due after the shortest wait. The frame after
    // that finds nothing else at work, and the longest wait applies again.
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 0.1, 1e-5);
    m_Engine->Tick(0.1);
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 5, 1e-5);

    m_Engine->NoteActivity();
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 0.1, 1e-5);
    m_Engine->Tick(4);
    EXPECT_NEAR(m_Engine->SecondsToNextFrame(), 5, 1e-5);
    // Four seconds in one tick bring one look, not forty: five entries become six.
    EXPECT_EQ(m_Said.size(), 6);
}

TEST_F(Routines, TweensEndOnTargetAndSurviveTheirObject)
{
    SceneObject& object = Spawn("<Object/>");
    object.StartRoutine(Tween::Move(object, {3, 0.7f}, 0.5f, Ease::Linear));
    RunFor(0.25);
    EXPECT_NEAR(object.Position().X, 1.5f, 1e-4);
    RunFor(0.25);
    // Compared exactly, since the last step has to land on the target and not merely near it.
    EXPECT_EQ(object.Position(), (Vec2{3, 0.7f}));

    const RoutineHandle fromOutside = m_Owner.StartRoutine(Tween::Fade(object, 0, 1));
    // The object destroys itself from its own tween, while a fade owned by the fixture is still
    // working on it. That fade has to end within these frames, long before its time is up.
    object.StartRoutine(Tween::Value(0, 1, 1, [&object](float value) {
        if (value > 0)
            object.Destroy();
    }));
    RunFrames(3);
    EXPECT_FALSE(fromOutside.IsRunning());
    EXPECT_EQ(m_Engine->GetScheduler().RunningCount(), 0u);
}

TEST(Easing, EveryCurveJoinsItsEndsWithoutAJump)
{
    // The loop walks the enumerators from InQuad to OutBounce, so a new curve is covered if it is
    // declared between them. A step of 0.001 may change the value by 0.03 at most: steep curves
    // pass, a jump of 0.1 does not.
    for (int ease = static_cast<int>(Ease::InQuad); ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(static_cast<Ease>(ease), t), Eased(static_cast<Ease>(ease), t + 0.001f), 0.03f) << ease;
    }
}

} // namespace
} // namespace Keel
