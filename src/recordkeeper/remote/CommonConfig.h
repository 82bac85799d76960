// The pieces that several remote-configuration records share. In all RC_ types a member's name is its JSON key, and
// its value comes from outside: any number may be huge or negative, and any list short or empty.
#pragma once

#include "recordkeeper/Namespace.h"

#include <string>

namespace Zelmorant::Trevanel {

// Thresholds. Which of them count depends on the reader.
struct RC_AvailabilityConditions {
    int session = 0;
    int games_played = 0;
    int minutes = 0;

    void Fields(auto& field)
    {
        field("session", session);
        field("games_played", games_played);
        field("minutes", minutes);
    }
};

// A reward or a prize.
struct RC_Item {
    std::string theme; // empty for none
    int coins = 0;
    int wands = 0;

    void Fields(auto& field)
    {
        field("theme", theme);
        field("coins", coins);
        field("wands", wands);
    }
};

} // namespace Zelmorant::Trevanel
