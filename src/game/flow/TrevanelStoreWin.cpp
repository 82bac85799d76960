// The win sequence, and the booking of every finished game in the statistics and the score report.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/WinAnimationRenderer.h"
#include "game/flow/IAppServicesManager.h"
#include "game/flow/WinRewards.h"
#include "game/flow/goals/GoalsManager.h"
#include "game/reports/ReportScoreService.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/gameservices/GameServicesTracker.h"

#include <cmath>

namespace Zelmorant::Trevanel {

namespace {

constexpr double kCelebrationDelay = 0.1;
constexpr double kPromptDelay = 2;
constexpr int kWinsOfMilestone = 10;

} // namespace

Routine TrevanelStore::ShowWinAnimation()
{
    // Everything that must last is done and saved before the first wait, after which a new request may end the
    // sequence, and the system the game.
    AudioManager::Instance().PlayAudioClip(AudioConstants::Win);
    const GameState& game = *m_GameManager->GameState();
    const VictoryData records = GetRecords(game, m_StatsData, Vurl::GameSetup());
    const int winCoins = GetWinCoins(game, records, Vurl::GameSetup());
    Vurl::AddCoins(winCoins);
    BookGame(true);
    m_GameManager->OnBoardCompleted();
    LogPlayedGamesToAdjust();
    LogWonGamesToAdjust();
    m_CurrentBoard->HideObjects();
    const XPState before = Vurl::UserXP();
    const int startCoins = Vurl::Coins();
    Vurl::UpdateUserXP(m_StatsData.GamesWon);
    if (before.Lvl < Vurl::UserXP().Lvl)
        Vurl::AddCoins(GetLevelUpCoins(Vurl::UserXP().Lvl, Vurl::GameSetup()));
    // The win is in the statistics' file already, and must not be parted from its coins.
    Vurl::Save();

    co_await Seconds(kCelebrationDelay);
    AudioManager::Instance().StopAudioTrack(AudioConstants::MusicBG, true);
    WinAnimationRenderer::Instance().Show(before, Vurl::UserXP(), startCoins, Vurl::Coins());
    co_await Until([] { return !WinAnimationRenderer::Instance().IsShowing(); });

    if (GoalsManager::Instance().GetUncollectedGoalsCount() > 0) {
        IScreens::Instance().ShowGoalsAfterWin();
        co_await NextFrame();
    }
    co_await Until([] { return !IScreens::Instance().IsScreenOpen(); });
    IScreens::Instance().ShowVictory(records, winCoins);
    StartRoutine(m_CheckEndGameHandle, IfRunning::Abort, CheckWinConditions());
}

Routine TrevanelStore::CheckWinConditions()
{
    co_await Seconds(kPromptDelay);
    IAppServicesManager* appServices = IAppServicesManager::Find();
    if (Vurl::CanShowAppRater(m_StatsData.GamesWon)) {
        IScreens::Instance().ShowScreen(PlainScreen::AppRater);
    } else if (appServices && Vurl::CanAskShowPush(m_StatsData.TotalGames())) {
        appServices->SetupMessaging();
        appServices->AskForPermission();
        Vurl::SetSeenPush(true);
    }
}

void TrevanelStore::BookGame(bool won)
{
    m_GameManager->NoteWandsRemaining();
    const GameState& gameState = *m_GameManager->GameState();
    RegisterGameRecord(gameState, won);
    LogGameScore(gameState, won);
}

void TrevanelStore::RegisterGameRecord(const GameState& gameState, bool won)
{
    m_StatsData.AddRecord(gameState, won);
    UpdateGameStats();
    if (m_StatsData.GamesWon == kWinsOfMilestone)
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_WON_10_GAMES);
}

void TrevanelStore::LogGameScore(const GameState& gameState, bool success)
{
    if (!std::isfinite(gameState.GameTime()) || gameState.GameTime() < 1 || gameState.Moves() == 0)
        return;
    const int campaignLevel = CampaignLevelOf(gameState);
    const int category = static_cast<int>(m_ClassicGameManager->UserCategory());
    GameServicesTracker::GetService(std::make_shared<ReportScoreService>(gameState, category, campaignLevel, success));
}

// 0 outside the campaign. A classic game that is not the deal of its step shows that the player has left it.
int TrevanelStore::CampaignLevelOf(const GameState& gameState)
{
    Trevanel::ClassicGameManager& classic = ClassicGameManager();
    if (m_GameManager != &classic || !classic.IsOnCampaignStep())
        return 0;
    if (classic.GetCampaignIndexById(gameState.Difficulty(), gameState.DealID()) != classic.CampaignIdx())
        classic.AbortCampaign();
    return classic.CampaignIdx();
}

} // namespace Zelmorant::Trevanel
