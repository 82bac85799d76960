// The classic mode: games by difficulty, numbered deals, and the campaign of five fixed deals for a new player.
// It also keeps the last difficulty and the player's category.
#pragma once

#include "game/flow/modes/GameManager.h"
#include "game/flow/records/CampaignData.h"
#include "game/flow/records/GameModeData.h"

namespace Zelmorant::Trevanel {

class ClassicGameManager final : public GameManager {
public:
    // The games played so far tell whether the player is new.
    explicit ClassicGameManager(int playedGames);

    int LastDifficulty() const { return m_Data.LastDifficulty(); }
    // One that has no deals changes nothing.
    void SetDifficulty(int difficulty);

    UserDifCategory UserCategory() const { return m_CampaignData.UserDifCategory(); }
    void SetUserCategory(int difficulty) { m_CampaignData.SetUserCategory(difficulty); }
    void SetUserCategory(UserDifCategory category) { m_CampaignData.SetUserCategory(category); }

    int CampaignIdx() const { return m_CampaignData.CampaignIdx(); }
    bool UserInCampaign() const { return !m_CampaignData.CampaignCompleted(); }
    // Unlike UserInCampaign, this includes the fifth game.
    bool IsOnCampaignStep() const;
    // The deal's place in its set, from 1, or 0 when it is not there.
    int GetCampaignIndexById(int difficulty, int dealID) const;
    void AbortCampaign() { m_CampaignData.AbortCampaign(); }

    // The coins are paid on top when the game is won.
    void StartNewGame(int coins);
    void StartNewNumberedDeal(int dealNumber);

    void SaveState() override { m_Data.SetGameState(m_GameState); }
    void OnBoardCompleted() override;
    void OnBoardFailed(bool isReplay) override;

private:
    void AdvanceCampaign(bool won);

    ClassicGameData m_Data;
    CampaignData m_CampaignData;
};

} // namespace Zelmorant::Trevanel
