/*
 * Manages classic games: which deal comes next, what is stored when a game ends, and how far the
 * campaign has moved. StartNewGame takes the next campaign deal while the player is on a campaign
 * step and a random deal of the last difficulty otherwise. OnBoardCompleted and OnBoardFailed
 * close the game, clear the stored state and pass the result to AdvanceCampaign.
 */
#include "game/flow/modes/ClassicGameManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/core/deals/DealDB.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"

#include <string>

namespace Zelmorant::Trevanel {

using Deals::DealDB;

ClassicGameManager::ClassicGameManager(int playedGames)
    : m_Data(LoadOrRecreate<ClassicGameData>(Constants::ClassicGameData,
                                             "[ClassicGameManager] Failed to load ClassicGameData: {0}"))
    , m_CampaignData(LoadOrRecreate<CampaignData>(Constants::CampaignData,
                                                  "[ClassicGameManager] Failed to load CampaignData: {0}"))
{
    // Both records are initialized before the active game state is taken from the first, so a game
    // in progress is picked up from prepared data.
    m_Data.Initialize();
    m_CampaignData.Initialize(playedGames, Vurl::SessionCount());
    m_GameState = m_Data.ActiveGameState();
}

// An unknown difficulty is replaced, not refused: the last one is kept if the deal database has
// it, otherwise the starting one is stored.
void ClassicGameManager::SetDifficulty(int difficulty)
{
    if (!DealDB::Packed().HasDifficulty(difficulty))
        difficulty =
            DealDB::Packed().HasDifficulty(LastDifficulty()) ? LastDifficulty() : Constants::StartingDifficulty;
    m_Data.SetLastDifficulty(difficulty);
}

// Campaign steps count from 1, and both ends belong to the campaign.
bool ClassicGameManager::IsOnCampaignStep() const
{
    return CampaignIdx() >= 1 && CampaignIdx() <= Constants::MaxCampaignLevel;
}

int ClassicGameManager::GetCampaignIndexById(int difficulty, int dealID) const
{
    return DealDB::Packed().GetCampaignIndexByID(difficulty, dealID);
}

void ClassicGameManager::StartNewGame(int coins)
{
    // Decks count from 0 and steps from 1, so step 1 takes deck 0.
    const int dealID = IsOnCampaignStep()
                           ? DealDB::Packed().GetCampaignDeck(LastDifficulty(), CampaignIdx() - 1)
                           : DealDB::Packed().GetRandomDifDeck(LastDifficulty(), Engine::Current().GetRandom());
    BeginGame(dealID, DealType::Normal, LastDifficulty(), coins);
    SaveState();
}

// Uses the given number whether or not a campaign step is due, and starts with 0 coins.
void ClassicGameManager::StartNewNumberedDeal(int dealNumber)
{
    BeginGame(dealNumber, DealType::Normal, LastDifficulty(), 0);
    SaveState();
    AnalyticsManager::LogEvent(AnalyticsEvent::START_GAME_NUMBERED_DEAL,
                               {{AnalyticsParam::ID, std::to_string(dealNumber)}});
}

void ClassicGameManager::OnBoardCompleted()
{
    EndGame(GameProgressState::Solved);
    m_Data.SetGameState(nullptr);
    AdvanceCampaign(true);
}

// A loss moves the campaign on just as a win does, unless the game was a replay.
void ClassicGameManager::OnBoardFailed(bool isReplay)
{
    EndGame(GameProgressState::Failed);
    m_Data.SetGameState(nullptr);
    if (!isReplay)
        AdvanceCampaign(false);
}

void ClassicGameManager::AdvanceCampaign(bool won)
{
    // Checked before the increment, so the last step still counts when it is finished.
    if (!IsOnCampaignStep())
        return;
    m_CampaignData.IncrementCampaign();
    // A lost level is passed without the level-completed event.
    if (won) {
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_COMPLETED_CMPG_LVL,
                                   {{AnalyticsParam::DIFFICULTY, std::to_string(LastDifficulty())},
                                    {AnalyticsParam::ID, std::to_string(CampaignIdx() + 1)}});
    }
    if (CampaignIdx() == Constants::MaxCampaignLevel)
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_COMPLETED_CMPG,
                                   {{AnalyticsParam::DIFFICULTY, LastDifficulty()}});
}

} // namespace Zelmorant::Trevanel
