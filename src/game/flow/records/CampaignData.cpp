/*
 * Sets up and advances a new player's place in the campaign, saving after each change. The index
 * and the completed flag move separately, since the last game is reached before it is played.
 */
#include "game/flow/records/CampaignData.h"

#include "device/Constants.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

void CampaignData::Initialize(int playedGames, int sessions)
{
    if (m_Version != CurrentVersion || !m_Initialized) {
        const bool isNewPlayer = playedGames <= 1 && sessions <= 1;
        m_Version = CurrentVersion;
        m_Initialized = true;
        m_UserDifCategory = UserDifCategory::NotSet;
        m_CampaignIdx = isNewPlayer ? 1 : 0;
        // A campaign already completed stays so across a version change, even for a player who
        // counts as new.
        m_CampaignCompleted = m_CampaignCompleted || !isNewPlayer;
    }
    m_CampaignIdx = std::clamp(m_CampaignIdx, 0, Constants::MaxCampaignLevel + 1);
    if (!IsDefined(m_UserDifCategory))
        m_UserDifCategory = UserDifCategory::NotSet;
    Save();
}

void CampaignData::SetUserCategory(int lastDifficulty)
{
    if (lastDifficulty <= Constants::EasyDifficulty)
        SetUserCategory(UserDifCategory::Beginner);
    else if (lastDifficulty <= Constants::MediumDifficulty)
        SetUserCategory(UserDifCategory::Advanced);
    else
        SetUserCategory(UserDifCategory::Master);
}

void CampaignData::SetUserCategory(Trevanel::UserDifCategory category)
{
    m_UserDifCategory = category;
    Save();
}

void CampaignData::IncrementCampaign()
{
    // Going from 4 to 5 sets the flag; going from 5 to 6 leaves it as it was.
    if (++m_CampaignIdx == Constants::MaxCampaignLevel)
        m_CampaignCompleted = true;
    Save();
}

void CampaignData::AbortCampaign()
{
    m_CampaignIdx = 0;
    m_CampaignCompleted = true;
    Save();
}

} // namespace Zelmorant::Trevanel
