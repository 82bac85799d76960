// A user interface that shows nothing and remembers all that it was asked for. Provide it as the IScreens.
// A screen stays open until the test closes or answers it; the level bar takes as long as the real one.
#pragma once

#include "game/core/IScreens.h"

#include <optional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

class ScriptedScreens : public IScreens {
public:
    // A screen goes by the call that opened it, less the "Show", or by its PlainScreen name. What the call handed
    // over follows after spaces: "Shop", "Victory 45", "CoinsOffer 100 welcome".
    std::vector<std::string> Shown;
    // With this set, every screen closes as soon as it opens, and questions get this answer.
    std::optional<UIMessageResponse> AutoAnswer;

    std::optional<VictoryData> LastVictory;
    std::optional<LevelUpData> LastLevelUp;
    std::vector<std::string> LevelBars;        // "1 -> 2", by level
    std::vector<std::string> RemovedResources; // "Coin 250 -> 50"
    std::vector<std::string> Tooltips;         // "channel: message"
    int Refreshes = 0;

    // As if the player had opened it.
    void Open(const std::string& name, UIMessageCallback onAnswer = {});
    // Empty when no screen is open.
    std::string Top() const { return m_Open.empty() ? "" : m_Open.back().Name; }
    // Closes the top screen, which there must be.
    void Answer(UIMessageResponse response);
    void Close() { Answer(UIMessageResponse::Cancel); }

    bool IsScreenOpen() const override { return !m_Open.empty(); }
    bool IsLevelUpOnTop() const override { return Top() == "LevelUp"; }
    void RefreshScreens() override { ++Refreshes; }

    void ShowScreen(PlainScreen screen) override { Open(EnumName(screen)); }
    void ShowGoalsAfterWin() override { Open("GoalsAfterWin"); }
    void ShowVictory(const VictoryData& records, int coins) override;
    void ShowLevelUp(const LevelUpData& data) override;
    void ShowAutoComplete(UIMessageCallback onAnswer) override { Open("AutoComplete", onAnswer); }
    void ShowMagicWandInfo(UIMessageCallback onAnswer) override { Open("MagicWandInfo", onAnswer); }
    void ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer) override;
    void ShowNotEnoughCoins(UIMessageCallback onAnswer) override { Open("NotEnoughCoins", onAnswer); }
    void ShowCoinsOffer(int amount, const std::string& giftName) override { Offer("CoinsOffer", amount, giftName); }
    void ShowWandsOffer(int amount, const std::string& giftName) override { Offer("WandsOffer", amount, giftName); }
    void ShowThemeOffer(const std::string& themeID) override { Open("ThemeOffer " + themeID); }

    void RemoveResource(Resource item, int startValue, int endValue, Ref<SceneObject> target, float seconds) override;

    void ShowLevelBar(const XPState& from, const XPState& to) override;
    void HideLevelBar() override;
    bool IsLevelBarAnimating() const override;
    bool IsLevelBarShowing() const override;

    void ShowTooltip(const std::string& channel, const std::string& message, Color color, int layer) override;
    void StopTooltips(const std::string&) override {}
    void StopAllTooltips() override {}

private:
    struct Screen {
        std::string Name;
        UIMessageCallback OnAnswer;
    };

    void Offer(const std::string& kind, int amount, const std::string& giftName);

    std::vector<Screen> m_Open;
    // In the engine's time.
    double m_BarFullAt = 0;
    double m_BarGoneAt = 0;
};

} // namespace Zelmorant::Trevanel
