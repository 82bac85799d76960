// How far a new player has come in the campaign, the five fixed deals that open the game, and the player's category.
// The classic mode owns it. Every change is saved at once.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "toolkit/essentials/PersistentData.h"

namespace Zelmorant::Trevanel {

KEEL_ENUM(UserDifCategory, NotSet, Beginner, Advanced, Master);

class CampaignData : public PersistentDataHelper<CampaignData> {
public:
    static constexpr int CurrentVersion = 1;

    // A player who is not new when the record is first set up skips the campaign.
    void Initialize(int playedGames, int sessions);

    Trevanel::UserDifCategory UserDifCategory() const { return m_UserDifCategory; }
    // 1 to 5 are the campaign's games, 6 is past them, and 0 means that it was left or skipped.
    int CampaignIdx() const { return m_CampaignIdx; }
    // Set as soon as the fifth game is reached, which is still played.
    bool CampaignCompleted() const { return m_CampaignCompleted; }

    void SetUserCategory(int lastDifficulty);
    void SetUserCategory(Trevanel::UserDifCategory category);
    void IncrementCampaign();
    void AbortCampaign();

    void Fields(auto& field)
    {
        field("_Version", m_Version);
        field("_Initialized", m_Initialized);
        field("_UserDifCategory", m_UserDifCategory);
        field("_CampaignCompleted", m_CampaignCompleted);
        field("_CampaignIdx", m_CampaignIdx);
    }

private:
    int m_Version = 0;
    bool m_Initialized = false;
    Trevanel::UserDifCategory m_UserDifCategory = Trevanel::UserDifCategory::NotSet;
    bool m_CampaignCompleted = false;
    int m_CampaignIdx = 1;
};

} // namespace Zelmorant::Trevanel
