// The remote configuration of what the player earns and spends: coins, wands, goals, gifts, the wheel and the shop.
// Read the live values through Vurl; GetDefault gives those that the game ships with.
#pragma once

#include "recordkeeper/remote/CommonConfig.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

// Has no constructor, so it stays an aggregate that GetDefault can fill by member name. Adding a
// constructor would break that.
struct RC_GameSetup {
    static RC_GameSetup GetDefault();

    // The zeros are only a blank start, not the shipped amounts: start_coins is 0 here and 100
    // from GetDefault.
    int start_coins = 0;
    int coins_per_win = 0;
    int coins_per_ad = 0;
    int coins_per_record = 0;
    int coins_per_daily_1 = 0;
    int coins_per_daily_2 = 0;
    int coins_per_daily_3 = 0;
    int coins_per_lvl = 0;
    int coins_per_lvl_base = 0;
    int coins_lvl_max = 0;
    int start_wands = 0;
    int auto_hint_interval = 0; // seconds
    bool show_choose_level = false;
    // The only number here that does not start at 0. The shipped value is also 1.
    int wands_per_ad = 1;
    // The daily challenge and the goals have separate thresholds, so each can open at its own
    // time, though the shipped values are equal.
    RC_AvailabilityConditions daily_challenge_req;
    RC_AvailabilityConditions goals_req;

    // The visitor gets the members themselves and not copies, so the same list can serve to fill
    // the struct as well as to read it. A new member needs a line here too.
    void Fields(auto& field)
    {
        field("start_coins", start_coins);
        field("coins_per_win", coins_per_win);
        field("coins_per_ad", coins_per_ad);
        field("coins_per_record", coins_per_record);
        field("coins_per_daily_1", coins_per_daily_1);
        field("coins_per_daily_2", coins_per_daily_2);
        field("coins_per_daily_3", coins_per_daily_3);
        field("coins_per_lvl", coins_per_lvl);
        field("coins_per_lvl_base", coins_per_lvl_base);
        field("coins_lvl_max", coins_lvl_max);
        field("start_wands", start_wands);
        field("auto_hint_interval", auto_hint_interval);
        field("show_choose_level", show_choose_level);
        field("wands_per_ad", wands_per_ad);
        field("daily_challenge_req", daily_challenge_req);
        field("goals_req", goals_req);
    }
};

struct RC_DailyGoals {
    static RC_DailyGoals GetDefault();

    bool is_available = false;
    RC_AvailabilityConditions availability_conditions;
    // Three named members and not a list, so the number of tasks is fixed by the type and remote
    // values cannot add a fourth.
    RC_Item task_1_reward;
    RC_Item task_2_reward;
    RC_Item task_3_reward;
    RC_Item bonus_reward;
    // Separate from the wands inside bonus_reward: the shipped values are 1 here and 3 there.
    int bonus_extra_wands = 0;

    void Fields(auto& field)
    {
        field("is_available", is_available);
        field("availability_conditions", availability_conditions);
        field("task_1_reward", task_1_reward);
        field("task_2_reward", task_2_reward);
        field("task_3_reward", task_3_reward);
        field("bonus_reward", bonus_reward);
        field("bonus_extra_wands", bonus_extra_wands);
    }
};

// Its constructors mean that it is not an aggregate, so unlike the neighbouring types it cannot be
// filled by member name.
struct RC_Gift {
    // Must be spelled out, because the constructor below suppresses the implicit one, and an empty
    // gift could then not be created to be filled through Fields.
    RC_Gift() = default;
    RC_Gift(std::string giftName, bool isAvailable, std::string startDate, std::string endDate, int session,
            int minutes, std::string theme, int coins, int wands);

    std::string name; // compared ignoring letter case
    bool is_available = false;
    // With the year first and a fixed width, comparing two such texts gives the same order as
    // comparing the days. That holds only for well-formed texts, which this type does not check.
    std::string start_date; // yyyyMMdd
    std::string end_date;
    // The long constructor sets only session and minutes, but a remote value can also set
    // games_played.
    RC_AvailabilityConditions conditions;
    RC_Item item;

    void Fields(auto& field)
    {
        field("name", name);
        field("is_available", is_available);
        field("start_date", start_date);
        field("end_date", end_date);
        field("conditions", conditions);
        field("item", item);
    }
};

struct RC_Items_Gifts {
    static RC_Items_Gifts GetDefault();

    std::vector<RC_Gift> gifts;
    // A threshold of its own, apart from the session in each gift's conditions.
    int session_to_report_theme = 0;

    void Fields(auto& field)
    {
        field("gifts", gifts);
        field("session_to_report_theme", session_to_report_theme);
    }
};

struct RC_PowerUp {
    std::string name; // compared ignoring letter case
    // Can arrive as zero or negative, in which case subtracting it would not lower a balance.
    int cost = 0;
    RC_AvailabilityConditions availability_conditions;

    void Fields(auto& field)
    {
        field("name", name);
        field("cost", cost);
        field("availability_conditions", availability_conditions);
    }
};

struct RC_PowerUps {
    static RC_PowerUps GetDefault();

    // The shipped list has one entry, magic_wand. Look entries up by name, since neither their
    // order nor their presence is fixed.
    std::vector<RC_PowerUp> power_ups;

    void Fields(auto& field) { field("power_ups", power_ups); }
};

// One segment of the wheel.
struct RC_SpinnerReward {
    // The shipped segments set just one of the two amounts, but the type allows both or neither.
    int coins = 0;
    int wands = 0;

    void Fields(auto& field)
    {
        field("coins", coins);
        field("wands", wands);
    }
};

struct RC_SpinnerWheel {
    // Spins a day. No remote value changes it.
    static constexpr int MAX_SPIN = 4;
    static constexpr int max_spin_count() { return MAX_SPIN; }
    // The wheel shows this many of the rewards.
    static constexpr int kSectors = 8;

    // Supplies as many rewards as kSectors, so the shipped wheel is full.
    static RC_SpinnerWheel GetDefault();

    bool is_active = false;
    int spin_multiplier = 0;
    // A remote list can be shorter or longer than kSectors, so check its size before taking a
    // segment by index.
    std::vector<RC_SpinnerReward> rewards;

    void Fields(auto& field)
    {
        field("is_active", is_active);
        field("spin_multiplier", spin_multiplier);
        field("rewards", rewards);
    }
};

// A product of the shop, bought with coins.
struct RC_InApp_InProduct {
    // The number at the end of a shipped id is not the amount: "ingame.wands.2" gives 5 wands.
    // Take the amount from prize.
    std::string id;
    int coin_cost = 0;
    RC_Item prize;

    void Fields(auto& field)
    {
        field("id", id);
        field("coin_cost", coin_cost);
        field("prize", prize);
    }
};

struct RC_InApps {
    static RC_InApps GetDefault();

    // May be empty, and nothing here keeps two products from having the same id.
    std::vector<RC_InApp_InProduct> ingame;

    void Fields(auto& field) { field("ingame", ingame); }
};

} // namespace Zelmorant::Trevanel
