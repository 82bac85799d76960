/*
 * Builds the data for a popup, reward or theme offer and queues its screen with the UIManager. All
 * popups but the theme purchase are rows of a constant table, which Show turns into a MessageData
 * and ShowMessage pushes. The answer comes later through the callback, so code after a call here
 * runs before the player has chosen. Rewards go through ShowReward, and an offer without a gift
 * name first waits in ShowRewardInTurn until no reward screen is there.
 */
#include "ui/popups/UIMessageHelper.h"

#include "device/Constants.h"
#include "game/core/TNDispatcher.h"
#include "game/flow/Events.h"
#include "game/flow/themes/ThemesManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/MessageData.h"
#include "ui/rewards/RewardData.h"
#include "ui/shop/OfferThemeScreenData.h"

#include <memory>

namespace Zelmorant::Trevanel::UI::UIMessageHelper {
namespace {

using enum LocalizationKeyEnum;
using namespace ScreenIDs;

// A popup whose texts need no arguments. It has no place for a NoKey, so it gets one button or
// two, never three; the second is labelled by Cancel and answers No.
struct Popup {
    ScreenID ID;
    LocalizationKeyEnum Title;
    LocalizationKeyEnum Message;
    // With these defaults a row that names only a title and a message asks a YES or NO question.
    // None as Cancel leaves one button.
    LocalizationKeyEnum Yes = YES;
    LocalizationKeyEnum Cancel = NO;
    EMessageType Type = EMessageType::Simple;
};

constexpr Popup kAdUnavailable{MessageNoAd, NO_AD, TRY_LATER, BT_CLOSE, None};
// Shares its screen ID with the notice above, but keeps both default buttons and so is a question.
constexpr Popup kSettingChanged{MessageNoAd, SETTING_CHANGED, SETTING_CHANGED_MSG};
constexpr Popup kAutoComplete{MessageAutoComplete, AUTO_COMPLETE_AVAILABLE, AUTO_COMPLETE_MSG};
constexpr Popup kMagicWandInfo{MessageWand, MAGIC_WAND, SUGGEST_MAGIC_WAND, OK, None, EMessageType::MagicWand};
constexpr Popup kRestartGame{MessageConfirmation, BT_REPLAY, RESET_GAME_MSG};
constexpr Popup kStartNewGame{MessageConfirmation, BT_NEWGAME, NEW_GAME_MSG};
constexpr Popup kRestartStats{MessageConfirmation, RESET_STATS, RESET_STATS_MSG};
constexpr Popup kNotEnoughCoins{MessageConfirmation, NOT_ENOUGH_COINS, NOT_ENOUGH_COINS_MSG, BT_SHOP, BT_CANCEL};
constexpr Popup kNotEnoughCoinsInShop{MessageConfirmation, NOT_ENOUGH_COINS, NOT_ENOUGH_COINS_MSG, OK, None};
constexpr Popup kNoMoreMoves{MessageConfirmation, NO_MORE_MOVES, NO_MORE_MSG_MOVES};
constexpr Popup kNoNetForCoins{MessageConfirmation, NO_NET_CONNECTION, NO_NET_MSG_VIEW_AD, OK, None};
constexpr Popup kNoNetForWands{MessageConfirmation, NO_NET_CONNECTION, NO_NET_MSG_VIEW_AD_WAND, OK, None};
constexpr Popup kExitApp{ExitApp, APP_QUIT, APP_QUIT_MSG};

std::string KeyName(LocalizationKeyEnum key)
{
    // The empty string is what makes the message screen leave out a button, so None must not
    // become a key of its own.
    return key == None ? "" : EnumName(key);
}

void ShowMessage(ScreenID id, MessageData message)
{
    UIManager::Instance().QueuePush(id, {Constants::MessageDataKey, std::move(message)}, Constants::MessageScreen);
}

void Show(const Popup& popup, UIMessageCallback onAnswer)
{
    ShowMessage(popup.ID, {.Type = popup.Type,
                           .TitleKey = KeyName(popup.Title),
                           .MessageKey = KeyName(popup.Message),
                           .YesKey = KeyName(popup.Yes),
                           .CancelKey = KeyName(popup.Cancel),
                           .Result = std::move(onAnswer)});
}

void RefreshAndShow(const Popup& popup, UIMessageCallback onAnswer)
{
    UIManager::Instance().RefreshScreens();
    Show(popup, std::move(onAnswer));
}

void ShowReward(std::shared_ptr<RewardData> reward)
{
    UIManager::Instance().QueuePush(Reward, {Constants::RewardDataKey, std::move(reward)}, Constants::RewardScreen);
}

// The reward is taken by value: a coroutine keeps its own copy, while a reference could outlive
// the caller's pointer.
Routine ShowRewardInTurn(std::shared_ptr<RewardData> reward)
{
    // Tested before the first wait, so a free screen is taken without one. Otherwise it is asked
    // again each frame.
    while (UIManager::Instance().GetScreen(Reward))
        co_await NextFrame();
    ShowReward(reward);
}

template <class Payload>
void ShowOffer(int amount, LocalizationKeyEnum message, const std::string& giftName)
{
    // The amount has to go into the message, so the texts are localized here and marked as literal
    // by the true. The nullptr leaves OnConfirm empty.
    const auto offer = std::make_shared<Payload>(amount, Localized(OFFER_COINS), Localized(message, amount),
                                                 Localized(COLLECT), true, nullptr);
    offer->GiftName = giftName;
    // A gift that finds the screen taken comes again. A push message does not.
    if (giftName.empty())
        UIManager::Instance().StartRoutine(ShowRewardInTurn(offer));
    else
        ShowReward(offer);
}

} // namespace

void ShowAdUnavailable()
{
    Show(kAdUnavailable, nullptr);
}

void ShowMagicWandInfo(UIMessageCallback onAnswer)
{
    RefreshAndShow(kMagicWandInfo, std::move(onAnswer));
}

void ShowNotEnoughCoinsInShop(UIMessageCallback onAnswer)
{
    Show(kNotEnoughCoinsInShop, std::move(onAnswer));
}

void ShowNoInternetConnectionToViewAdForCoins(UIMessageCallback onAnswer)
{
    Show(kNoNetForCoins, std::move(onAnswer));
}

void ShowNoInternetConnectionToViewAdForWands(UIMessageCallback onAnswer)
{
    Show(kNoNetForWands, std::move(onAnswer));
}

void ShowSettingChanged()
{
    Show(kSettingChanged, [](UIMessageResponse response) {
        if (response == UIMessageResponse::Yes)
            TNDispatcher::Instance().Dispatch(RestartGameEvent{});
    });
}

void ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer)
{
    // The cost is part of the message, which a Popup row can't hold. MessageLiteral covers the
    // button texts too, so BUY and NO must be localized here as well.
    ShowMessage(MessageBuyTheme, {.TitleKey = Localized(BUY_THEME),
                                  .MessageKey = Localized(UNLOCK_THEME_MSG, cost),
                                  .YesKey = Localized(BUY),
                                  .CancelKey = Localized(NO),
                                  .Result = std::move(onAnswer),
                                  .TitleLiteral = true,
                                  .MessageLiteral = true});
}

void ShowAutoComplete(UIMessageCallback onAnswer)
{
    Show(kAutoComplete, std::move(onAnswer));
}

void ShowRestartGameConfirmation(UIMessageCallback onAnswer)
{
    RefreshAndShow(kRestartGame, std::move(onAnswer));
}

void ShowStartNewGameConfirmation(UIMessageCallback onAnswer)
{
    Show(kStartNewGame, std::move(onAnswer));
}

void ConfirmNewGame(std::function<void()> start)
{
    // Needs a start that is not empty, since it is called without a test. It runs before the log
    // entry, where closing the popup counts as a No.
    ShowStartNewGameConfirmation([start = std::move(start)](UIMessageResponse response) {
        const bool confirmed = response == UIMessageResponse::Yes;
        if (confirmed)
            start();
        AnalyticsManager::LogEvent(confirmed ? AnalyticsEvent::CLICKED_YES_RESET_GAME
                                             : AnalyticsEvent::CLICKED_NO_RESET_GAME);
    });
}

void ShowRestartStatsConfirmation(UIMessageCallback onAnswer)
{
    RefreshAndShow(kRestartStats, std::move(onAnswer));
}

// Yes is the BT_SHOP button here. What follows from it is left to onAnswer.
void ShowNotEnoughCoins(UIMessageCallback onAnswer)
{
    Show(kNotEnoughCoins, std::move(onAnswer));
}

void ShowNoMoreMoves(UIMessageCallback onAnswer)
{
    Show(kNoMoreMoves, std::move(onAnswer));
}

void ShowExitAppConfirmation(UIMessageCallback onAnswer)
{
    Show(kExitApp, std::move(onAnswer));
}

void ShowCoinsOffer(int amount, const std::string& giftName)
{
    ShowOffer<CoinsRewardData>(amount, OFFER_COINS_MSG, giftName);
}

void ShowWandsOffer(int amount, const std::string& giftName)
{
    ShowOffer<WandsRewardData>(amount, OFFER_WANDS_MSG, giftName);
}

void ShowDailyContentReward(int amount, std::function<void()> onConfirm)
{
    // The texts are handed over as keys, hence the false, and the reward body localizes them. The
    // push is queued at once, without the wait that ShowRewardInTurn makes.
    ShowReward(std::make_shared<CoinsRewardData>(amount, KeyName(DAILY_REWARD), KeyName(MSG_DAILY_REWARD_RECEIVED),
                                                 KeyName(COLLECT), false, std::move(onConfirm)));
}

void ShowThemeOffer(const std::string& themeID)
{
    if (const auto category = ThemesManager::Instance().GetThemeCategory(themeID)) {
        UIManager::Instance().QueuePush(OfferTheme,
                                        {Constants::OfferThemeKey, OfferThemeScreenData{themeID, *category}},
                                        Constants::OfferThemeScreen);
    }
}

} // namespace Zelmorant::Trevanel::UI::UIMessageHelper
