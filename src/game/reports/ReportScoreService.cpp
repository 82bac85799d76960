/*
 * Builds the score report from a finished GameState: ScoreOf copies the figures, CheckValue
 * derives a check text from three of them, and the constructor sends the JSON as the request's
 * body. Times are cut to whole seconds and then given in milliseconds. Everything is read from the
 * state during construction, and no reference to it is kept.
 */
#include "game/reports/ReportScoreService.h"

#include "engine/base/Json.h"
#include "game/core/model/GameState.h"
#include "platform/BackendSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zelmorant::Trevanel {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

// The sum wraps round at 32 bits, as it does on the backend.
std::string CheckValue(int time, int dealID, int score)
{
    const ScoreCheckConstants& check = BackendSettings::Current().ScoreCheck;
    const auto product = [](std::uint32_t value, std::uint32_t factor) { return value * factor; };
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be. A
    // negative input enters as its value modulo 2^32.
    const std::uint32_t sum = product(time, check.TimeFactor) + product(dealID, check.SeedFactor)
                              + product(score, check.PointsFactor) + check.Offset;
    // The sum is printed as a signed number, so 4294967295 is hashed as the text "-1".
    return BaseServiceRequest::CreateMD5(std::to_string(static_cast<std::int32_t>(sum)));
}

ReportScoreService::ScoreData ScoreOf(const GameState& state, int userCat, int campaignLevel, bool success)
{
    // A game without any time is reported as 1000 milliseconds. The same value goes into the check
    // below, so the two agree.
    const int time = state.GameTime() > 0 ? ReportedTime(state.GameTime()) : kMillisecondsPerSecond;
    return {
        .seed = state.DealID(),
        .time = time,
        .points = state.Scoring().Score(),
        .moves = state.Moves(),
        .difficulty = state.Difficulty(),
        .number_helps_used = state.MagicWands(),
        .number_helps_remaining = state.MagicWandsRemaining(),
        .number_helps_gained = state.MagicWandsGained(),
        .hints_used = state.Hints(),
        .user_cat = userCat,
        .campaign_level = campaignLevel,
        .success = success,
        .registerid = CheckValue(time, state.DealID(), state.Scoring().Score()),
        .used_help = state.MagicWands() > 0,
    };
}

} // namespace

int ReportedTime(double seconds)
{
    // The integer division gives 2147483 seconds, and 2147483000 milliseconds still fits an int.
    constexpr double kMostSeconds = std::numeric_limits<int>::max() / kMillisecondsPerSecond;
    // The cast drops the fraction before the multiplication, so 12.9 becomes 12000. Negative times
    // are clamped to 0, and the finite test comes first because a NaN cannot be clamped or cast to
    // an int.
    return std::isfinite(seconds) ? static_cast<int>(std::clamp(seconds, 0.0, kMostSeconds)) * kMillisecondsPerSecond
                                  : 0;
}

std::string ReportScoreService::ScoreData::ToString() const
{
    return ToJson(*this);
}

ReportScoreService::ReportScoreService(const GameState& state, int userCat, int campaignLevel, bool success)
    : BaseServiceRequest({.Path = "/game/trevanelapp/log/score", .Tokens = TokenType::SESSION},
                         ScoreOf(state, userCat, campaignLevel, success).ToString())
{
}

} // namespace Zelmorant::Trevanel
