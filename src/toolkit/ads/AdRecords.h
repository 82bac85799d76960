// The two files that the ads manager keeps by itself: when the player was last asked for consent, and what the
// player's ads have earned.
#pragma once

#include "engine/base/DateTime.h"
#include "toolkit/essentials/PersistentData.h"

#include <cstdint>

namespace Kestrivo::Ads {

// Every change is saved at once.
class CMPConsentData : public PersistentDataHelper<CMPConsentData> {
public:
    // Gives a new record its first date.
    void Init();
    void UpdateConsentDate(DateTime date);
    void IncreaseCMPShowCount();

    DateTime LastUpdateDate() const;
    int CmpCount() const { return m_CMPCount; }

    void Fields(auto& field)
    {
        field("_Date", m_Date);
        field("_CMPCount", m_CMPCount);
        field("_Initialized", m_Initialized);
    }

private:
    std::int64_t m_Date = 0;
    int m_CMPCount = 0;
    bool m_Initialized = false;
};

// The sum of all paid impressions, in micros. Currencies are added without conversion.
class UserLVT : public PersistentDataHelper<UserLVT> {
public:
    static constexpr std::string_view kFileName = "user_lvt";

    std::int64_t LVT() const { return m_lvt; }
    void UpdateLVT(std::int64_t amount);

    void Fields(auto& field) { field("_lvt", m_lvt); }

private:
    std::int64_t m_lvt = 0;
};

} // namespace Kestrivo::Ads
