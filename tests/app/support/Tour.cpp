/*
 * Leads a new player's game past its screens, tooltips and popups in one fixed order and calls
 * Look at each stop. TakeTour gets around by driver scripts, while VisitTooltips and VisitPopups
 * bring theirs up straight from code. Each script starts on the screen where the one before it
 * ended, so a stop cannot be moved or taken out by itself.
 */
#include "tests/app/support/Tour.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/rewards/RewardData.h"

namespace Zelmorant::Trevanel {
namespace {

using namespace UI;
using enum LocalizationKeyEnum;

// After these the wheel shows the time until the next spin.
constexpr int kSpinsForAds = 3;

} // namespace

void TourFixture::TakeTour()
{
    // The services' files are written before the boot, and the tour leans on them: the second stop
    // taps AcceptConsent, and later ones tap WatchAd for a rewarded ad.
    WriteServiceFile("ads.json", R"({"fill": ["banner", "rewarded"], "consent": "required"})");
    WriteServiceFile("remote_config.json", R"({"Ads": {"availability": {"banners":
        {"availability_conditions": {"session": 1, "games_played": 0, "minutes": 0}}}}})");
    WriteServiceFile("backend.json", R"({"support_address": "help@trevanel.example"})");

    // The clock is set ahead of the boot, so the game starts on the same date in every run.
    VisitEach({"clock 2026-09-23T09:00:00\nboot", "tap AcceptConsent\nexpect-screen UIChooseLevelScreen",
               "tap ChooseEasy\nexpect-screen UITutorialScreen", "tap NextMessage", "tap NextMessage",
               "tap NextMessage", "tap Play\nwait 3"});
    VisitTooltips();
    VisitEach({"tap OpenSettings", "tap OpenStatistics", "tap Close\ntap OpenThemes", "tap Close\ntap OpenLanguages",
               "tap Close\ntap OpenMoreGames", "tap Close\ntap OpenAppRater", "tap SetRate_3\ntap OnSendRate",
               "tap Close", "tap Close\ntap OpenMissions"});
    // Comes while the screen from OpenMissions is still up; the next script closes it.
    AtGoals();
    VisitEach({"tap Close\ntap OpenShop", "tap WatchAd"});
    AtTips();
    VisitEach({"wait 5", "tap CollectReward\nwait 3\ntap Close\ntap OpenMenu", "tap OpenNumberedDeal",
               "tap Close\ntap OnSpinnerClick", "tap Spin\nwait 8"});
    // With the spin before the loop this makes four.
    for (int spin = 0; spin < kSpinsForAds; ++spin)
        Visit("tap WatchAd\ntap CollectReward\nwait 8");
    VisitEach({"tap Close\ntap OpenDailyChallenges", "tap OnPlayClicked\ntap YesClick\nexpect-screen none\nwait 3"});
    // Played without a stop, as it only deals the numbered game that the next script solves. The
    // win must then show the new level first and the victory after it.
    Play("tap OpenMenu\ntap OpenNumberedDeal\ntap AddNumber_1\ntap Submit\ntap YesClick\nwait 1\ntap Close");
    VisitEach({"solve\nexpect-screen UILevelUpScreen\nwait 2", "tap Close\nexpect-screen UIVictoryScreen\nwait 4"});
    Play("tap NewGame\nwait 4");
    VisitPopups();
}

void TourFixture::Visit(const std::string& script)
{
    // The wait gives the screen time to settle. A script of several lines is still one stop: after
    // "tap Close\ntap OpenThemes" only what OpenThemes brought up is looked at.
    Play(script + "\nwait 0.7");
    Look();
}

void TourFixture::VisitEach(std::initializer_list<const char*> scripts)
{
    for (const char* script : scripts)
        Visit(script);
}

void TourFixture::VisitTooltips()
{
    const auto show = [this](std::string_view channel, LocalizationKeyEnum key) {
        // Overwrite lets each tooltip take the place of the last without waiting for it to go.
        UITooltipManager::Instance().ShowTooltip(channel, {Localized(key, 12, 13)}, TooltipBehaviour::Overwrite);
        Visit();
    };
    for (const LocalizationKeyEnum key : {INVALID_MOVE, MOVE_TO, MOVE_TO_EMPTY, SUGGEST_MAGIC_WAND})
        show(TooltipChannels::Hints, key);
    show(TooltipChannels::Encouragement, EXCELENT);
}

void TourFixture::VisitPopups()
{
    using namespace UIMessageHelper;
    const auto visit = [this] {
        Visit("wait 2");
        // Takes off one screen and then expects none, so a popup that brought a second one along
        // fails here and does not spoil the stops after it.
        UIManager::Instance().QueuePop();
        Play("expect-screen none");
    };
    for (const auto show :
         {ShowMagicWandInfo, ShowNoInternetConnectionToViewAdForCoins, ShowNoInternetConnectionToViewAdForWands,
          ShowAutoComplete, ShowRestartGameConfirmation, ShowStartNewGameConfirmation, ShowRestartStatsConfirmation,
          ShowNotEnoughCoins, ShowNoMoreMoves, ShowExitAppConfirmation}) {
        // These popups ask a question. It is popped without an answer, and the callback would
        // ignore one, so no game is restarted and nothing is left.
        show([](UIMessageResponse) {});
        visit();
    }
    const auto cards = std::make_shared<Pick3RewardData>();
    cards->Items = {{.coins = 50}, {.wands = 1}, {.coins = 20}};
    const auto push = [](ScreenID id, const char* prefab, ScreenData data = {}) {
        UIManager::Instance().QueuePush(id, std::move(data), prefab);
    };
    // Those that take other arguments are wrapped to fit one shape. Some of them refer to push and
    // cards above, which must therefore live until the loop is done.
    const std::function<void()> others[]{
        ShowAdUnavailable,
        ShowSettingChanged,
        [] { ShowBuyThemeConfirmation(300, nullptr); },
        [] { ShowThemeOffer("front_3"); },
        [] { ShowThemeOffer("bg_25"); },
        [&] { push(ScreenIDs::WatchAd, Constants::WatchAdScreen); },
        [&] { push(ScreenIDs::BonusWand, Constants::BonusWandScreen); },
        [] { ShowCoinsOffer(250, ""); },
        [] { ShowWandsOffer(2, ""); },
        [] { ShowDailyContentReward(100, nullptr); },
        [&] {
            push(ScreenIDs::Reward, Constants::RewardScreen,
                 {Constants::RewardDataKey, std::shared_ptr<RewardData>(cards)});
        },
    };
    for (const auto& show : others) {
        show();
        visit();
    }
}

} // namespace Zelmorant::Trevanel
