// The configuration that the game ships with, and plays by until remote values arrive.
#include "engine/Engine.h"
#include "recordkeeper/remote/AdsConfig.h"
#include "recordkeeper/remote/EconomyConfig.h"
#include "recordkeeper/remote/PromptsConfig.h"

#include <utility>

namespace Zelmorant::Trevanel {

namespace {

// Fills in the first session and leaves minutes at 0, so AfterGames(4) gives session 1,
// games_played 4, minutes 0.
constexpr RC_AvailabilityConditions AfterGames(int gamesPlayed)
{
    return {.session = 1, .games_played = gamesPlayed};
}

// Not the same as an empty RC_AvailabilityConditions, whose session is 0 and not 1.
constexpr RC_AvailabilityConditions kFromTheStart = AfterGames(0);

} // namespace

RC_GameSetup RC_GameSetup::GetDefault()
{
    // Designated initializers must follow the order in which the struct declares its members, so
    // reordering them in the header stops this from compiling. A member not named here keeps its
    // initializer from the header.
    return {
        .start_coins = 100,
        .coins_per_win = 25,
        .coins_per_ad = 100,
        .coins_per_record = 10,
        .coins_per_daily_1 = 200,
        .coins_per_daily_2 = 500,
        .coins_per_daily_3 = 1000,
        .coins_per_lvl = 100,
        .coins_per_lvl_base = 100,
        .coins_lvl_max = 500,
        .start_wands = 2,
        .auto_hint_interval = 25,
        .show_choose_level = true,
        .wands_per_ad = 1,
        .daily_challenge_req = kFromTheStart,
        .goals_req = kFromTheStart,
    };
}

RC_DailyGoals RC_DailyGoals::GetDefault()
{
    // The task rewards rise from 100 to 200 coins, while the bonus gives wands alone. Parts of an
    // RC_Item that are not named stay at zero, or empty for the theme.
    return {
        .is_available = true,
        .availability_conditions = kFromTheStart,
        .task_1_reward = {.coins = 100},
        .task_2_reward = {.coins = 150},
        .task_3_reward = {.coins = 200},
        .bonus_reward = {.wands = 3},
        .bonus_extra_wands = 1,
    };
}

// Lets a gift be written as one row of a table. It takes no number of games, so games_played stays
// 0. The item is filled by position, and coins and wands are both int, so swapping them would
// still compile.
RC_Gift::RC_Gift(std::string giftName, bool isAvailable, std::string startDate, std::string endDate, int session,
                 int minutes, std::string theme, int coins, int wands)
    : name(std::move(giftName))
    , is_available(isAvailable)
    , start_date(std::move(startDate))
    , end_date(std::move(endDate))
    , conditions{.session = session, .minutes = minutes}
    , item{std::move(theme), coins, wands}
{
}

RC_Items_Gifts RC_Items_Gifts::GetDefault()
{
    // Minutes count whole days in the first three rows: 2880 is 2 days, 5760 is 4 and 8640 is 6.
    // The last, 11000, is about 7.6 days. Session and minutes both rise from row to row.
    const std::vector<RC_Gift> gifts{
        {"halloween_theme", true, "20231020", "20231110", 2, 2880, "bg_26", 0, 0},
        {"october_theme", true, "20230101", "21000101", 3, 5760, "bg_25", 0, 0},
        {"beach_theme", true, "20230101", "21000101", 4, 8640, "bg_28", 0, 0},
        {"lake_theme", true, "20230101", "21000101", 6, 11000, "bg_27", 0, 0},
    };
    return {.gifts = gifts, .session_to_report_theme = 4};
}

RC_PowerUps RC_PowerUps::GetDefault()
{
    // The braces stand for the result, its list and the single entry, so another power-up goes
    // beside the first one inside the second pair.
    return {.power_ups = {{.name = "magic_wand", .cost = 50, .availability_conditions = kFromTheStart}}};
}

RC_SpinnerWheel RC_SpinnerWheel::GetDefault()
{
    // Exactly RC_SpinnerWheel::kSectors segments, in alternating order of coins and wands. Adding
    // or removing one breaks the match with that constant.
    const std::vector<RC_SpinnerReward> segments{
        {.coins = 50},  {.wands = 1}, {.coins = 75}, {.wands = 3},
        {.coins = 100}, {.wands = 1}, {.coins = 50}, {.wands = 2},
    };
    return {.is_active = true, .spin_multiplier = 2, .rewards = segments};
}

RC_InApps RC_InApps::GetDefault()
{
    // The larger pack is cheaper per wand: 800 / 5 is 160 coins, against 200 for a single one.
    const std::vector<RC_InApp_InProduct> products{
        {.id = "ingame.wands.1", .coin_cost = 200, .prize = {.wands = 1}},
        {.id = "ingame.wands.2", .coin_cost = 800, .prize = {.wands = 5}},
    };
    return {.ingame = products};
}

RC_Ads RC_Ads::GetDefault()
{
    // Interstitials wait for four games, banners for none. The interval of 1 is the smallest
    // positive one, as 0 would mean never.
    const RC_Availability pacing{
        .interstitials = {.interval = 1, .availability_conditions = AfterGames(4)},
        .banners = {.availability_conditions = kFromTheStart},
        .app_open = {.cold_start_session = 3,
                     .background_min_session = 3,
                     .splash_timeout = 6,
                     .background_time_to_show_min = 6},
    };
    return {.availability = pacing, .enable_amazon_sdk = true, .enable_pubmatic_sdk = true};
}

RC_AppHarbr RC_AppHarbr::GetDefault()
{
    // The two report switches are not named and so stay false.
    return {.interstitial_time_limit = 15, .mute_sounds = true, .enabled_banners = true, .enabled_inter = true};
}

RC_CMPConsent RC_CMPConsent::GetDefault()
{
    // This comes to 10080 minutes.
    constexpr int kMinutesInWeek = 7 * 24 * 60;
    const DateTime requiredFrom(2024, 1, 16);
    // Decided at the moment of the call, with the first day included. A result obtained earlier
    // does not switch itself on when that day comes.
    return {.time_since_last_popup_minutes = kMinutesInWeek,
            .enabled = Engine::Current().GetClock().Now() >= requiredFrom};
}

RC_Adjust RC_Adjust::GetDefault()
{
    // Leaves the list of campaigns empty.
    return {};
}

RC_ABTests RC_ABTests::GetDefault()
{
    return {.report_snapshots = true};
}

RC_AppRater RC_AppRater::GetDefault()
{
    // The two numbers count different things: 5 is games played, 7 is games won.
    return {.availability_conditions = AfterGames(5), .interval = 7};
}

RC_IDFA RC_IDFA::GetDefault()
{
    // The member show_popup_first is not named and stays false.
    return {.ask_on_startup = true, .availability_conditions = AfterGames(1)};
}

RC_LocalPush RC_LocalPush::GetDefault()
{
    // The 7200 seconds are two hours, and the 32400 of the daily gift below are nine. Titles and
    // texts are given as keys, not as wording.
    const RC_LocalPush_CompleteLevel completeLevel{
        .is_available = true,
        .time_before_ending = 7200,
        .title_key = "LOCAL_PUSH_COMPLETE_LEVEL_TITLE",
        .text_key = "LOCAL_PUSH_COMPLETE_LEVEL_TEXT",
        .min_seconds_played = 20,
        .min_moves = 1,
    };
    const RC_LocalPush_DailyGift dailyGift{
        .is_available = true,
        .seconds_after_available = 32400,
        .title_key = "LOCAL_PUSH_DAILY_GIFT_TITLE",
        .text_key = "LOCAL_PUSH_DAILY_GIFT_TEXT",
    };
    return {.availability_conditions = AfterGames(3), .complete_level = completeLevel, .daily_gift = dailyGift};
}

} // namespace Zelmorant::Trevanel
