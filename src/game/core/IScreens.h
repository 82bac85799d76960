// What the board and the game flows need of the user interface: screens, questions, counters, the level bar and
// tooltips. The user interface implements it and provides it to the engine as a service.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "recordkeeper/XPState.h"

#include <functional>
#include <string>

namespace Keel {
class SceneObject;
}

namespace Zelmorant::Trevanel {

namespace UI {

// Yes and No are the first and the second button; Cancel is closing the popup without either.
KEEL_ENUM(UIMessageResponse, Yes, No, Cancel);
// Called once, with the player's answer.
using UIMessageCallback = std::function<void(UIMessageResponse)>;

KEEL_ENUM(Resource, Coin, Wand);

// The screens that open without any data.
KEEL_ENUM(PlainScreen, AppRater, ChooseLevel, Daily, Goals, Shop, Tutorial, WatchAd);

struct LevelUpData {
    int StartCoins = 0;
    int EndCoins = 0;
    XPState XP;
};

// A record stays 0 unless the game broke it.
struct VictoryData {
    int MovesRecord = 0;
    float TimeRecord = 0; // seconds
    int ScoreRecord = 0;
    int RecordCoins = 0;
};

} // namespace UI
using UI::LevelUpData;
using UI::PlainScreen;
using UI::Resource;
using UI::UIMessageCallback;
using UI::UIMessageResponse;
using UI::VictoryData;

// The tooltip channels that the board uses.
inline constexpr char kHintsChannel[] = "hints";
inline constexpr char kEncouragementChannel[] = "encouragement";

class IScreens {
public:
    virtual ~IScreens() = default;

    static IScreens& Instance();

    virtual bool IsScreenOpen() const = 0;
    virtual bool IsLevelUpOnTop() const = 0;
    // Every open screen redraws itself from the current state.
    virtual void RefreshScreens() = 0;

    // Each of these queues a screen, unless that screen is open already.
    virtual void ShowScreen(PlainScreen screen) = 0;
    virtual void ShowGoalsAfterWin() = 0;
    virtual void ShowVictory(const VictoryData& records, int coins) = 0;
    virtual void ShowLevelUp(const LevelUpData& data) = 0;

    virtual void ShowAutoComplete(UIMessageCallback onAnswer) = 0;
    virtual void ShowMagicWandInfo(UIMessageCallback onAnswer) = 0;
    virtual void ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer) = 0;
    virtual void ShowNotEnoughCoins(UIMessageCallback onAnswer) = 0;

    // The reward screen pays the amount itself, and reports the gift as collected when it has a name.
    virtual void ShowCoinsOffer(int amount, const std::string& giftName) = 0;
    virtual void ShowWandsOffer(int amount, const std::string& giftName) = 0;
    virtual void ShowThemeOffer(const std::string& themeID) = 0;

    // Only for show: runs a counter down while icons fly to the target. The caller changes the balance.
    virtual void RemoveResource(Resource item, int startValue, int endValue, Ref<SceneObject> target,
                                float seconds) = 0;

    // The level bar appears at `from` and fills by one win. It stays until it is hidden, which takes a moment too.
    virtual void ShowLevelBar(const XPState& from, const XPState& to) = 0;
    virtual void HideLevelBar() = 0;
    virtual bool IsLevelBarAnimating() const = 0;
    virtual bool IsLevelBarShowing() const = 0;

    // The message waits behind the one that its channel is showing.
    virtual void ShowTooltip(const std::string& channel, const std::string& message, Color color, int layer) = 0;
    virtual void StopTooltips(const std::string& channel) = 0;
    virtual void StopAllTooltips() = 0;
};

} // namespace Zelmorant::Trevanel
