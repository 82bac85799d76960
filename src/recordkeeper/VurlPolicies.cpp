// What the player's counters and the remote thresholds allow: ads, prompts, challenges, power-ups and gifts.
#include "recordkeeper/Vurl.h"

#include "recordkeeper/VurlState.h"
#include "toolkit/ads/AdsManager.h"

#include <algorithm>
#include <cstdint>

namespace RecordKeeperVurl {

namespace {

// Stands in for an interval of 0, which IsMultiple would never match.
constexpr int kFallbackRaterInterval = 7;

// Both limits are inclusive minimums and both must hold: with session 2 and games_played 5, the
// second session and the fifth game already pass.
bool Meets(const RC_AvailabilityConditions& conditions, int games)
{
    return Vurl::SessionCount() >= conditions.session && games >= conditions.games_played;
}

// A negative threshold switches the thing off.
bool ReachedSession(int threshold)
{
    return threshold >= 0 && Vurl::SessionCount() >= threshold;
}

// In 64 bits, where the smallest int divided by -1 does not trap.
bool IsMultiple(std::int64_t count, std::int64_t interval)
{
    // The zero test comes first because a remainder by zero is undefined. A count of 0 passes for
    // every other interval, so callers have to deal with it themselves.
    return interval != 0 && count % interval == 0;
}

// The pointer leads into the list itself and holds only until that list changes. Null means that
// no entry has the name; of two with the same name, the first wins.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name)
{
    const auto found = std::ranges::find_if(entries, [name](const Entry& entry) { return SameName(entry.name, name); });
    return found != entries.end() ? &*found : nullptr;
}

} // namespace

bool Vurl::CanShowBanner(int totalGames)
{
    return Meets(Ads().availability.banners.availability_conditions, totalGames);
}

bool Vurl::CanShowInterstitial(int totalGames)
{
    const RC_Interstitials& pacing = Ads().availability.interstitials;
    // With an interval of 3, totals of 3, 6 and 9 pass, and so does 0: before the first game only
    // the availability conditions can hold the ad back.
    return IsMultiple(totalGames, pacing.interval) && Meets(pacing.availability_conditions, totalGames);
}

bool Vurl::CanShowColdStartAOAD()
{
    return ReachedSession(Ads().availability.app_open.cold_start_session);
}

bool Vurl::CanShowBackgroundAOAD()
{
    return ReachedSession(Ads().availability.app_open.background_min_session);
}

bool Vurl::CanAskShowPush(int games)
{
    return !SeenPush() && Meets(LocalPush().availability_conditions, games);
}

// Unlike the other thresholds, this one is an upper limit.
bool Vurl::CanAskIDFA(int games)
{
    return games <= IDFA().availability_conditions.games_played;
}

bool Vurl::CanShowAppRater(int gamesWon)
{
    // Zero is a multiple of any interval, so a player without a win would otherwise pass the last
    // test.
    if (gamesWon == 0)
        return false;
    // A reference to the record's own value: the fallback written below stays there for later
    // calls.
    RC_AppRater& rater = AppRater();
    if (rater.interval == 0)
        rater.interval = kFallbackRaterInterval;
    if (SessionCount() < rater.availability_conditions.session || RateStars() != 0)
        return false;
    // With games_played 3 and interval 7, the wins that pass are 3, 7, 14, 21 and so on. Here
    // games_played is one extra moment, not a minimum.
    return gamesWon == rater.availability_conditions.games_played || IsMultiple(gamesWon, rater.interval);
}

// Either threshold is enough.
bool Vurl::CanShowDailyChallenges(int totalGames)
{
    const RC_AvailabilityConditions& required = GameSetup().daily_challenge_req;
    return SessionCount() >= required.session || totalGames >= required.games_played;
}

bool Vurl::IsPowerUpAvailable(std::string_view name, int games)
{
    const RC_PowerUp* powerUp = FindNamed(PowerUps().power_ups, name);
    return powerUp && Meets(powerUp->availability_conditions, games);
}

bool Vurl::IsGiftAvailable(std::string_view id)
{
    return FindNamed(Gifts().gifts, id) != nullptr;
}

bool Vurl::MustShowConsentPrivacyForm()
{
    return CmpConsent().enabled && AdsManager::Instance().IsConsentRequiredForRewarded();
}

std::optional<RC_Item> Vurl::GetGoalReward(EGoalDifficulty difficulty)
{
    // The reward is copied out, so a caller that changes it does not touch the record.
    switch (difficulty) {
    case EGoalDifficulty::Easy: return DailyGoals().task_1_reward;
    case EGoalDifficulty::Normal: return DailyGoals().task_2_reward;
    case EGoalDifficulty::Hard: return DailyGoals().task_3_reward;
    default: return std::nullopt;
    }
}

} // namespace RecordKeeperVurl
