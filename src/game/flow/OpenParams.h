// What a push message asks the game to do. The push handler fills one of the six kinds and checks its numbers;
// the app store acts on it.
#pragma once

#include <string>
#include <variant>

namespace Zelmorant::Trevanel {

// Opens the daily challenges.
struct DailyParams {};

// Coins, or else wands.
struct OfferParams {
    int Coins = 0;
    int Wands = 0;
};

struct ThemeParams {
    std::string ThemeID;
};

struct PlayLevelParams {
    int Difficulty = 0; // 1 to 10
};

// Opens the goals.
struct MissionParams {};

// A classic game that pays these coins on top when it is won.
struct ChallengeParams {
    int Coins = 0;
    int Difficulty = 0; // 1 to 10
};

using IOpenParams =
    std::variant<DailyParams, OfferParams, ThemeParams, PlayLevelParams, MissionParams, ChallengeParams>;

} // namespace Zelmorant::Trevanel
