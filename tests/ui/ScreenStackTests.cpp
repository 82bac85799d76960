/*
 * Queues pushes and pops on the screen manager and opens popups through UIMessageHelper, then
 * checks what is left on the stack and which answers came back. A test asks for several changes in
 * a row, lets time pass through Settle, RunFor or Press, and compares OpenScreens, which lists the
 * top screen first. Requests made while a window is closing wait for it, so the delays decide what
 * a check sees.
 */
#include "device/Constants.h"
#include "tests/ui/support/UIFixture.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/framework/UIWindow.h"
#include "ui/popups/MessageData.h"
#include "ui/popups/UIMessageHelper.h"

namespace Zelmorant::Trevanel::UI {
namespace {

using namespace ::testing;
using enum UIMessageResponse;

class ScreenStack : public UIFixture {
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        BootIntoGame();
    }

    void OpenThree()
    {
        Open(ScreenIDs::Menu, Constants::MenuScreen);
        Open(ScreenIDs::DealSelectionScreen, Constants::DealSelectionScreen);
        Open(ScreenIDs::Tutorial, Constants::TutorialScreen);
    }

    // Without running a frame.
    static void TapAtOnce(const UIScreen& screen, std::string_view name)
    {
        // Unlike TryPress, this does not ask whether the button is interactable or covered, so a
        // tap can be sent to a popup that has already been answered.
        for (const Button* button : screen.Object().GetAll<Button>()) {
            if (button->Object().Name() == name && button->IsLive()) {
                const Vec2 centre = button->Object().ScreenPosition();
                Engine::Current().GetInput().PointerDown(centre);
                Engine::Current().GetInput().PointerUp(centre);
            }
        }
    }

    // The callback keeps a reference, so the vector has to outlive the popup. Answers are
    // appended, and a second one would show up as an extra entry.
    UIMessageCallback NoteIn(std::vector<UIMessageResponse>& answers)
    {
        return [&answers](UIMessageResponse answer) { answers.push_back(answer); };
    }
};
using Popup = ScreenStack;

TEST_F(ScreenStack, APushWaitsForTheClosingWindowAndAnOpenScreenIsNotPushedAgain)
{
    std::vector<std::string> diary;
    const auto notePush = [&diary](UIScreen& screen) { diary.push_back("pushed " + screen.PrefabName()); };
    Manager().QueuePush(ScreenIDs::Menu, {}, Constants::MenuScreen, notePush);
    Manager().QueuePush({"UIMenuScreen"}, {}, Constants::MenuScreen, notePush);
    Manager().QueuePop([&diary](ScreenID id) { diary.push_back("popped " + std::string(id.Name)); });
    // The template comes from the ID here, since the name argument is empty. The diary then
    // reports the template, UITutorialScreen, while the stack reports the ID, Help.
    Manager().QueuePush({"Help", Constants::TutorialScreen}, {}, "", notePush);
    EXPECT_THAT(OpenScreens(), IsEmpty());

    Settle();
    EXPECT_THAT(diary, ElementsAre("pushed UIMenuScreen", "popped UIMenuScreen", "pushed UITutorialScreen"));
    EXPECT_THAT(OpenScreens(), ElementsAre("Help"));
}

// The calendar's grid is the only one in the game, so a second calendar could not be built.
TEST_F(ScreenStack, AScreenAskedForTwiceWhileAnotherClosesOpensOnceButAPopupComesTwice)
{
    Open(ScreenIDs::Menu, Constants::MenuScreen);
    Manager().QueuePop();
    // Four requests wait for the menu to close and three screens come of them: the second calendar
    // is dropped, the second popup is not. The calendar was first in the queue, so it ends at the
    // bottom.
    for (int twice = 0; twice < 2; ++twice) {
        Manager().QueuePush(ScreenIDs::Daily, {}, Constants::DailyScreen);
        UIMessageHelper::ShowAdUnavailable();
    }
    Settle();
    EXPECT_THAT(OpenScreens(), ElementsAre("MessageNoAd", "MessageNoAd", "UIDailyScreen"));
}

TEST_F(ScreenStack, PoppingToAScreenClosesThoseAboveIt)
{
    const struct {
        ScreenID Target;
        bool Include;
        // Of three open screens, popping to the menu leaves 1, popping to the middle one and
        // including it leaves 1, and a target that is not open closes them all.
        size_t Left;
    } cases[] = {{ScreenIDs::Menu, false, 1}, {ScreenIDs::DealSelectionScreen, true, 1}, {ScreenIDs::Shop, false, 0}};
    for (const auto& [target, include, left] : cases) {
        // The menu left by the first two cases is not pushed again, so the stack is three high in
        // each round.
        OpenThree();
        Manager().QueuePopTo(target, include);
        RunFor(1);
        EXPECT_THAT(OpenScreens(), SizeIs(left)) << target.Name;
    }
}

TEST_F(ScreenStack, ASecondPopOfTheSameScreenIsDroppedAndTheQueueGoesOn)
{
    OpenThree();
    // Three pops in a row close two screens. One of them falls on a screen that is closing
    // already, and dropping it must not hold up the push behind it.
    for (int i = 0; i < 3; ++i)
        Manager().QueuePop();
    Manager().QueuePush(ScreenIDs::WatchAd, {}, Constants::WatchAdScreen);
    Settle();
    EXPECT_THAT(OpenScreens(), ElementsAre("UIWatchAdScreen", "UIMenuScreen"));
}

TEST_F(ScreenStack, OneScreenOfATemplateIsCachedAndComesBackOnTop)
{
    UIMessageHelper::ShowAdUnavailable();
    const Keel::Ref<UIScreen> second = Manager().GetTopScreen();
    UIMessageHelper::ShowAutoComplete(nullptr);
    const Keel::Ref<UIScreen> first = Manager().GetTopScreen();
    // Closes from the top down, so first reaches the cache before second does. That fills the one
    // place for their shared template, and second is destroyed.
    Manager().QueuePopTo(ScreenIDs::MessageNoAd, true);
    Settle();
    EXPECT_FALSE(second) << "it has no place in the cache";

    Open(ScreenIDs::Menu, Constants::MenuScreen);
    UIMessageHelper::ShowExitAppConfirmation(nullptr);
    EXPECT_EQ(Manager().GetScreen(ScreenIDs::ExitApp), first.Get());
    Press("NoClick");
    EXPECT_THAT(OpenScreens(), ElementsAre("UIMenuScreen"));
}

TEST_F(ScreenStack, APushThatFailsTellsItsCallerAndLeavesTheStackWorking)
{
    // The victory data is right and the coins are text, so the screen gets past its first key and
    // fails at the cast.
    ScreenData wrongType(Constants::VictoryDataKey, VictoryData{});
    wrongType.Add(Constants::Coins, std::string("many"));
    EXPECT_THROW(wrongType.Add(Constants::Coins, 1), std::invalid_argument);

    const auto push = [](const char* prefab, ScreenData data) {
        return [=] { Manager().QueuePush(ScreenIDs::Victory, data, prefab); };
    };
    EXPECT_THAT(push("Nowhere", {}), ThrowsMessage<std::exception>(HasSubstr("Nowhere")));
    EXPECT_THAT(push(Constants::VictoryScreen, {}),
                ThrowsMessage<std::exception>(StrEq("[UIScreen.Data] No object found for key 'VIC_DATA'")));
    EXPECT_THAT(
        push(Constants::VictoryScreen, wrongType),
        ThrowsMessage<std::exception>(StrEq("[UIScreen.Data] Could not cast data object 'coins' to type 'int'")));

    Press("OpenMenu");
    EXPECT_THAT(OpenScreens(), ElementsAre("UIMenuScreen"));
}

TEST_F(ScreenStack, TheOpenerCanHideTheCloseControlAndHoldTheBackdrop)
{
    ScreenData data(Constants::HideClose, true);
    data.Add(Constants::ActivateBGTime, 2.f);
    Open(ScreenIDs::Menu, Constants::MenuScreen, data);
    const Vec2 besideTheWindow{5, 480};
    EXPECT_FALSE(TryPress("Close"));
    // Open has let 0.6 seconds pass, short of the 2 that the backdrop is held, so this tap does
    // nothing. The same tap after 2 more seconds closes the menu.
    Tap(besideTheWindow);
    EXPECT_THAT(OpenScreens(), SizeIs(1));

    RunFor(2);
    Tap(besideTheWindow);
    EXPECT_THAT(OpenScreens(), IsEmpty());
}

TEST_F(Popup, AnswersOnceAndOnlyToItsOwnOpener)
{
    const std::pair<const char*, UIMessageResponse> cases[] = {{"YesClick", Yes}, {"NoClick", No}, {"Close", Cancel}};
    // Sized before the loop and never grown, because the callbacks hold references to its
    // elements.
    std::vector<std::vector<UIMessageResponse>> heard(std::size(cases));
    for (size_t i = 0; i < heard.size(); ++i) {
        UIMessageHelper::ShowStartNewGameConfirmation(NoteIn(heard[i]));
        Settle();
        UIScreen& popup = *Manager().GetTopScreen();
        // A quick double tap: the second lands in the same frame, before the window has begun to close.
        TapAtOnce(popup, cases[i].first);
        TapAtOnce(popup, "Close");
        RunFor(0.05);
        EXPECT_FALSE(TryPress("Close") || TryPress("YesClick")) << "a closing window takes no presses";
        // A further attempt, past the buttons: the window is told to close while it is closing,
        // and must not give a second answer.
        popup.Object().Get<UIWindow>().OnClose();
        Settle();
    }
    EXPECT_THAT(heard, ElementsAre(ElementsAre(Yes), ElementsAre(No), ElementsAre(Cancel)));
}

TEST_F(Popup, OneThatIsCoveredAsItIsAnsweredLeavesTheOtherAlone)
{
    std::vector<UIMessageResponse> answers;
    UIMessageHelper::ShowAutoComplete(NoteIn(answers));
    // The answer, Cancel, is given here, but the popup is covered before its window has closed. It
    // stays on the stack until the one above goes, and then leaves without a press of its own.
    Manager().GetTopScreen()->OnClose();
    UIMessageHelper::ShowAdUnavailable();
    Settle();
    EXPECT_THAT(OpenScreens(), ElementsAre("MessageNoAd", "MessageAutoComplete"));

    Press("YesClick");
    Settle();
    EXPECT_THAT(OpenScreens(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(Cancel));
}

TEST_F(Popup, AnUnknownThemeIsNotOffered)
{
    UIMessageHelper::ShowThemeOffer("../unknown");
    EXPECT_THAT(OpenScreens(), IsEmpty());
}

TEST_F(Popup, ShowsTheBodyThatItsButtonsNeed)
{
    const auto shown = [this](const std::function<void()>& open) {
        open();
        Settle();
        std::vector<std::string> texts;
        for (const Label* label : Manager().GetTopScreen()->Object().GetAll<Label>()) {
            if (label->IsLive())
                texts.push_back(label->Text());
        }
        Press("Close");
        Settle();
        return texts;
    };
    using enum LocalizationKeyEnum;

    EXPECT_THAT(shown(UIMessageHelper::ShowAdUnavailable),
                UnorderedElementsAre(Localized(NO_AD), Localized(TRY_LATER), "Close"));
    EXPECT_THAT(shown([] { UIMessageHelper::ShowBuyThemeConfirmation(750, nullptr); }),
                UnorderedElementsAre(Localized(BUY_THEME), HasSubstr("750"), "Buy", "No"));
    EXPECT_THAT(
        shown([] {
            const MessageData three{.MessageKey = "UNKNOWN", .YesKey = "YES", .CancelKey = "BT_CANCEL", .NoKey = "NO"};
            Manager().QueuePush(ScreenIDs::MessageReward, {Constants::MessageDataKey, three}, Constants::MessageScreen);
        }),
        UnorderedElementsAre("", "[UNKNOWN]", "Yes", "No", "Cancel"));
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
