// The one place that opens popups, the reward screen and the theme offer.
// A popup answers once: Yes or No by its first or second button, Cancel when it is closed. A callback may be left out.
#pragma once

#include "game/core/IScreens.h"

#include <functional>
#include <string>

namespace Zelmorant::Trevanel::UI::UIMessageHelper {

// Notices with one button.
void ShowAdUnavailable();
void ShowMagicWandInfo(UIMessageCallback onAnswer);
void ShowNotEnoughCoinsInShop(UIMessageCallback onAnswer = {});
void ShowNoInternetConnectionToViewAdForCoins(UIMessageCallback onAnswer = {});
void ShowNoInternetConnectionToViewAdForWands(UIMessageCallback onAnswer = {});

// Questions. Yes to a changed setting restarts the game.
void ShowSettingChanged();
void ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer);
void ShowAutoComplete(UIMessageCallback onAnswer);
void ShowRestartGameConfirmation(UIMessageCallback onAnswer);
void ShowStartNewGameConfirmation(UIMessageCallback onAnswer);
void ShowRestartStatsConfirmation(UIMessageCallback onAnswer);
void ShowNotEnoughCoins(UIMessageCallback onAnswer);
void ShowNoMoreMoves(UIMessageCallback onAnswer);
void ShowExitAppConfirmation(UIMessageCallback onAnswer);

// Asks before a new game takes the place of the current one, and tells analytics the answer.
void ConfirmNewGame(std::function<void()> start);

// The reward screen pays the amount itself.
void ShowCoinsOffer(int amount, const std::string& giftName);
void ShowWandsOffer(int amount, const std::string& giftName);
void ShowDailyContentReward(int amount, std::function<void()> onConfirm);

// Opens nothing for an unknown theme.
void ShowThemeOffer(const std::string& themeID);

} // namespace Zelmorant::Trevanel::UI::UIMessageHelper
