// The remote configuration of what the game asks or tells unprompted: rating, tracking and local notifications.
// Read the live values through Vurl; GetDefault gives those that the game ships with.
#pragma once

#include "recordkeeper/remote/CommonConfig.h"

#include <string>

namespace Zelmorant::Trevanel {

struct RC_AppRater {
    static RC_AppRater GetDefault();

    // Counts games played, while the interval below counts games won, so the two numbers cannot be
    // compared directly. They ship as 5 and 7.
    RC_AvailabilityConditions availability_conditions;
    int interval = 0; // in games won

    void Fields(auto& field)
    {
        field("availability_conditions", availability_conditions);
        field("interval", interval);
    }
};

// The prompt for permission to track.
struct RC_IDFA {
    static RC_IDFA GetDefault();

    // Ships as true together with a threshold of one game played, so the switch and the conditions
    // have to be read together.
    bool ask_on_startup = false;
    RC_AvailabilityConditions availability_conditions;
    bool show_popup_first = false;

    void Fields(auto& field)
    {
        field("ask_on_startup", ask_on_startup);
        field("availability_conditions", availability_conditions);
        field("show_popup_first", show_popup_first);
    }
};

// Times and activity have separate members: the shipped values are 7200 seconds for the ending,
// and 20 seconds played with 1 move as minimums.
struct RC_LocalPush_CompleteLevel {
    bool is_available = false;
    int time_before_ending = 0; // seconds
    // Holds a key such as "LOCAL_PUSH_COMPLETE_LEVEL_TITLE", not the words to show. It is empty
    // unless set.
    std::string title_key;
    std::string text_key;
    int min_seconds_played = 0;
    int min_moves = 0;

    void Fields(auto& field)
    {
        field("is_available", is_available);
        field("time_before_ending", time_before_ending);
        field("title_key", title_key);
        field("text_key", text_key);
        field("min_seconds_played", min_seconds_played);
        field("min_moves", min_moves);
    }
};

struct RC_LocalPush_DailyGift {
    bool is_available = false;
    // Ships as 32400, which is nine hours.
    int seconds_after_available = 0;
    std::string title_key;
    std::string text_key;

    void Fields(auto& field)
    {
        field("is_available", is_available);
        field("seconds_after_available", seconds_after_available);
        field("title_key", title_key);
        field("text_key", text_key);
    }
};

struct RC_LocalPush {
    static RC_LocalPush GetDefault();

    // The notices below have no thresholds of this kind, only their own is_available switches. The
    // shipped value asks for three games.
    RC_AvailabilityConditions availability_conditions;
    RC_LocalPush_CompleteLevel complete_level;
    RC_LocalPush_DailyGift daily_gift;

    // The notices are passed whole and list their own members, so a new member of a notice is
    // added there and not here.
    void Fields(auto& field)
    {
        field("availability_conditions", availability_conditions);
        field("complete_level", complete_level);
        field("daily_gift", daily_gift);
    }
};

} // namespace Zelmorant::Trevanel
