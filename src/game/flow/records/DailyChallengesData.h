// The saved record of the daily mode: the solved days, each month's rewards and the daily game in progress.
// A day is keyed by the ticks of its midnight, and a month by those of its first day.
#pragma once

#include "engine/base/DateTime.h"
#include "game/flow/records/GameModeData.h"
#include "toolkit/essentials/UDictionary.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelmorant::Trevanel {

// One month's three reward tiers: whether each is reached, and whether it is collected. No flag is ever cleared.
struct DailyRewardState {
    static constexpr int kFirstTierDays = 10;
    static constexpr int kSecondTierDays = 20; // the third takes the whole month

    bool R1 = false;
    bool R2 = false;
    bool R3 = false;
    bool R1_C = false;
    bool R2_C = false;
    bool R3_C = false;

    bool operator==(const DailyRewardState&) const = default;

    void Fields(auto& field)
    {
        field("R1", R1);
        field("R2", R2);
        field("R3", R3);
        field("R1_C", R1_C);
        field("R2_C", R2_C);
        field("R3_C", R3_C);
    }
};

class DailyChallengesData : public GameModeData<DailyChallengesData> {
public:
    static constexpr int CurrentVersion = 1;

    // Works out the rewards of a file that has solved days but no rewards yet, and saves.
    void Initialize();

    const UDictionary<std::int64_t, bool>& Challenges() const { return m_Challenges; }
    bool IsDaySolved(std::int64_t timestamp) const;
    bool IsReplay(std::int64_t dailyTimestamp) const { return m_Challenges.ContainsKey(dailyTimestamp); }
    std::vector<std::int64_t> GetSolvedDays() const;
    // Nothing for a month without a solved day.
    std::optional<DailyRewardState> GetRewardState(int year, int month) const;

    // Both save what they change.
    void RegisterChallengeCompleted(std::int64_t ticks);
    void SetDailyRewardCollected(int year, int month, bool r1, bool r2, bool r3);

    void Fields(auto& field)
    {
        field("_Challenges", m_Challenges);
        field("_ChallengeRewards", m_ChallengeRewards);
        field("_Version", m_Version);
        field("_ActiveGameState", m_ActiveGameState);
    }

private:
    void UpdateRewards(DateTime dayOfMonth);

    UDictionary<std::int64_t, bool> m_Challenges;
    UDictionary<std::int64_t, DailyRewardState> m_ChallengeRewards;
};

} // namespace Zelmorant::Trevanel
