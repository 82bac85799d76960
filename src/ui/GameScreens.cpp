/*
 * Gives the rest of the game one interface, IScreens, for opening screens, messages, tooltips and
 * the level bar. GameScreens has no fields: each method passes its call on to UIManager,
 * UIMessageHelper, UILevelBar, UIResourceRenderer or UITooltipManager. Full screens are queued
 * through UIManager::QueuePush with an ID, the screen's data and a template name.
 */
#include "ui/GameScreens.h"

#include "device/Constants.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/UILevelBar.h"
#include "ui/widgets/UIResourceRenderer.h"

namespace Zelmorant::Trevanel::UI {
namespace {

// What QueuePush needs to open a screen that takes no data, found by its PlainScreen value.
struct Destination {
    PlainScreen Screen;
    ScreenID ID;
    const char* Template;
};

// A PlainScreen value without a row here opens nothing and reports nothing, so a new value needs
// its row.
constexpr Destination kPlainScreens[] = {
    {PlainScreen::AppRater, ScreenIDs::AppRater, Constants::AppRaterScreen},
    {PlainScreen::ChooseLevel, ScreenIDs::ChooseLevel, Constants::ChooseLevelScreen},
    {PlainScreen::Daily, ScreenIDs::Daily, Constants::DailyScreen},
    {PlainScreen::Goals, ScreenIDs::Goals, Constants::GoalsScreen},
    {PlainScreen::Shop, ScreenIDs::Shop, Constants::ShopScreen},
    {PlainScreen::Tutorial, ScreenIDs::Tutorial, Constants::TutorialScreen},
    {PlainScreen::WatchAd, ScreenIDs::WatchAd, Constants::WatchAdScreen},
};

class GameScreens final : public IScreens {
public:
    bool IsScreenOpen() const override { return UIManager::Instance().GetTopScreen() != nullptr; }
    bool IsLevelUpOnTop() const override { return UIManager::Instance().IsOnTop(ScreenIDs::LevelUp); }
    void RefreshScreens() override { UIManager::Instance().RefreshScreens(); }

    void ShowScreen(PlainScreen screen) override
    {
        // The loop does not stop at a match. Each value must therefore have one row, or its
        // screens would all be queued.
        for (const Destination& destination : kPlainScreens) {
            if (destination.Screen == screen)
                UIManager::Instance().QueuePush(destination.ID, {}, destination.Template);
        }
    }

    void ShowGoalsAfterWin() override
    {
        // Same ID and template as PlainScreen::Goals. Only the flag in the data tells the screen
        // that it follows a win.
        UIManager::Instance().QueuePush(ScreenIDs::Goals, {Constants::GoalWinKey, true}, Constants::GoalsScreen);
    }

    void ShowVictory(const VictoryData& records, int coins) override
    {
        // The constructor takes the first pair and Add the others. The data is then moved into the
        // queue and must not be used afterwards.
        UIScreen::Data data(Constants::VictoryDataKey, records);
        data.Add(Constants::HideBG, true);
        data.Add(Constants::Coins, coins);
        UIManager::Instance().QueuePush(ScreenIDs::Victory, std::move(data), Constants::VictoryScreen);
    }

    void ShowLevelUp(const LevelUpData& data) override
    {
        // A single pair is enough here, so the data is built in place.
        UIManager::Instance().QueuePush(ScreenIDs::LevelUp, {Constants::LevelUpDataKey, data},
                                        Constants::LevelUpScreen);
    }

    // The answer to a message comes back through onAnswer and not as a result, so the caller must
    // carry on from there.
    void ShowAutoComplete(UIMessageCallback onAnswer) override { UIMessageHelper::ShowAutoComplete(onAnswer); }
    void ShowMagicWandInfo(UIMessageCallback onAnswer) override { UIMessageHelper::ShowMagicWandInfo(onAnswer); }
    void ShowNotEnoughCoins(UIMessageCallback onAnswer) override { UIMessageHelper::ShowNotEnoughCoins(onAnswer); }

    void ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer) override
    {
        UIMessageHelper::ShowBuyThemeConfirmation(cost, onAnswer);
    }

    void ShowCoinsOffer(int amount, const std::string& gift) override { UIMessageHelper::ShowCoinsOffer(amount, gift); }
    void ShowWandsOffer(int amount, const std::string& gift) override { UIMessageHelper::ShowWandsOffer(amount, gift); }
    void ShowThemeOffer(const std::string& themeID) override { UIMessageHelper::ShowThemeOffer(themeID); }

    // Both values come from the caller. Nothing is worked out or taken from a balance here; they
    // are only handed to the renderer.
    void RemoveResource(Resource item, int startValue, int endValue, Ref<SceneObject> target, float seconds) override
    {
        UIResourceRenderer::Instance().Remove(item, startValue, endValue, target, seconds);
    }

    void ShowLevelBar(const XPState& from, const XPState& to) override
    {
        UILevelBar::Instance().ShowWinAnimation(from, to);
    }

    void HideLevelBar() override { UILevelBar::Instance().Hide(); }
    bool IsLevelBarAnimating() const override { return UILevelBar::Instance().IsAnimating(); }
    bool IsLevelBarShowing() const override { return UILevelBar::Instance().IsShowing(); }

    void ShowTooltip(const std::string& channel, const std::string& message, Color color, int layer) override
    {
        // Message, colour and layer travel as one braced value, so their order matters.
        UITooltipManager::Instance().ShowTooltip(channel, {message, color, layer});
    }

    // Stops one channel, while the method below stops them all.
    void StopTooltips(const std::string& channel) override { UITooltipManager::Instance().StopAll(channel); }
    void StopAllTooltips() override { UITooltipManager::Instance().StopAllChannels(); }
};

} // namespace

// The class is local to this file, so this is how other code gets one. Objects from separate calls
// still act on the same shared instances.
std::shared_ptr<IScreens> MakeGameScreens()
{
    return std::make_shared<GameScreens>();
}

} // namespace Zelmorant::Trevanel::UI
