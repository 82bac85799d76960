// The report of a finished game to the backend, won or given up. It is sent once, and nobody reads the reply.
#pragma once

#include "device/Namespace.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <string>

namespace Zelmorant::Trevanel {

class GameState;

// Whole seconds as milliseconds, which is how reports tell time. What does not fit becomes the longest time that does.
int ReportedTime(double seconds);

class ReportScoreService final : public BaseServiceRequest {
public:
    struct ScoreData {
        int seed = 0;
        int time = 0;
        int points = 0;
        int moves = 0;
        int platform = 0;
        int difficulty = 0;
        int number_helps_used = 0;
        int number_helps_remaining = 0;
        int number_helps_gained = 0;
        int hints_used = 0;
        int user_cat = 0;
        int campaign_level = 0;
        bool success = false;
        std::string registerid;
        bool used_help = false;
        bool is_debug = false;

        std::string ToString() const;

        void Fields(auto& field)
        {
            field("seed", seed);
            field("time", time);
            field("points", points);
            field("moves", moves);
            field("platform", platform);
            field("difficulty", difficulty);
            field("number_helps_used", number_helps_used);
            field("number_helps_remaining", number_helps_remaining);
            field("number_helps_gained", number_helps_gained);
            field("hints_used", hints_used);
            field("user_cat", user_cat);
            field("campaign_level", campaign_level);
            field("success", success);
            field("registerid", registerid);
            field("used_help", used_help);
            field("is_debug", is_debug);
        }
    };

    // The campaign level is 0 outside the campaign.
    ReportScoreService(const GameState& state, int userCat, int campaignLevel, bool success);
};

} // namespace Zelmorant::Trevanel
