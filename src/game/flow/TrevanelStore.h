// The one store of the game. Every change that a screen, the board or a push message asks for arrives here as an event
// (Events.h); the store changes the state, runs the long flows and tells its observers. It owns the three game modes,
// the board, the statistics and the wheel's record.
#pragma once

#include "game/core/IScreens.h"
#include "game/flow/Events.h"
#include "game/flow/modes/ClassicGameManager.h"
#include "game/flow/modes/DailyGameManager.h"
#include "game/flow/modes/GoalsGameManager.h"
#include "game/flow/records/GiftsData.h"
#include "game/flow/records/SpinnerData.h"
#include "game/flow/records/StatisticsData.h"
#include "toolkit/essentials/Stores.h"

#include <memory>
#include <optional>
#include <string>

namespace Zelmorant::Trevanel {

class GameBoard;

class TrevanelStore : public BaseSceneStore<TrevanelStore> {
public:
    int StoreID() const override { return 0; }
    IDispatcher& Dispatcher() const override { return TNDispatcher::Instance(); }
    void OnDispatch(FluxEvent event) override;

    // Start-up calls this once the game scene is loaded. The store is ready when the first screen or game is up.
    void OnBoostrapSuccess();
    bool IsReady() const { return m_IsReady; }
    DateTime LaunchTime() const { return m_LaunchTime; }

    // The active mode. Null until the first game is chosen.
    IGameManager* GameManager() const { return m_GameManager; }
    void SetGameManager(IGameManager& mode) { m_GameManager = &mode; }
    bool IsGameManagerReady() const { return m_GameManager && m_GameManager->GameState(); }
    Trevanel::ClassicGameManager& ClassicGameManager() { return *m_ClassicGameManager; }
    Trevanel::DailyGameManager& DailyGameManager() { return *m_DailyGameManager; }
    Trevanel::GoalsGameManager& GoalsGameManager() { return *m_GoalsGameManager; }

    // Null until the first game is laid out; every later game uses the same board.
    GameBoard* CurrentBoard() const;

    StatisticsData& StatsData() { return m_StatsData; }
    Trevanel::SpinnerData& SpinnerData() { return m_SpinnerData; }

private:
    // TrevanelStore.cpp
    bool ShouldDestroyOnLoad() const override { return false; }
    void Initialize() override;
    Routine FollowBattery();
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void LoadDataFiles();
    static void PlayMusic();
    Routine RegisterNewUser();
    Routine LoadTrevanel();
    void OpenFirstScreenOrGame();
    void OpenFirstGame();
    bool StartGameOfMessage(const IOpenParams& openParams);
    void ReceiveAppMessage(const IOpenParams& openParams);
    Routine OnAppMessageReceived(IOpenParams openParams, double delay);

    // TrevanelStoreEvents.cpp
    void OnGameRequest(FluxEvent event);
    void OnBoardEvent(FluxEvent event, GameBoard& board);
    void OnSettingEvent(FluxEvent event);
    void OnPlayerEvent(FluxEvent event);
    void UseMagicWand(const UseMagicWandEvent& event, GameBoard& board);
    static void SetMusic(bool on);

    // TrevanelStoreGames.cpp
    void OnClassicGameRequestReceived(int difficulty, int coins);
    void OnNumberedDealGameRequestReceived(int dealNumber);
    void SetUserCategory(UserDifCategory category);
    void StartDailyGame(DateTime date);
    Routine DoStartNextDailyGame(DateTime from);
    void StartGoal(const AGoal& goal);
    void RestartGame();
    void ReplayGame();
    void ContinueClassicGame();
    void SwitchToMode(IGameManager& mode);
    void LeaveCampaign();
    bool IsGameInProgress() const { return m_GameManager && m_GameManager->IsInProgress(); }
    void OnCurrentBoardFailed(bool isReplay);
    void ForfeitGameInProgress();
    void GiveUpGame(bool isReplay);
    void StartNewGame(bool coldStart);
    void ContinueGame(bool coldStart);
    Routine DoStartNewGame(bool coldStart);
    Routine DoContinueGame(bool coldStart);
    void EndRunningFlows();
    void DealDamagedGameAgain(const std::shared_ptr<GameState>& game);
    Routine SetUpBoard(std::shared_ptr<GameState> game);

    // TrevanelStoreWin.cpp
    Routine ShowWinAnimation();
    Routine CheckWinConditions();
    // The current game, into the statistics and the score report.
    void BookGame(bool won);
    void RegisterGameRecord(const GameState& gameState, bool won);
    void UpdateGameStats() { m_StatsData.Update(); }
    void LogGameScore(const GameState& gameState, bool success);
    int CampaignLevelOf(const GameState& gameState);

    // TrevanelStoreThemes.cpp
    void OnThemeSelected(const ThemeSelectedEvent& event);
    void BuyTheme(const ThemeSelectedEvent& event);
    void SelectTheme(EThemeCategory cat, const std::string& themeID, bool fromOffer);
    void GiveAvailableGift();
    void GiveGift(const Gift& gift);

    // TrevanelStoreAds.cpp
    void ListenToAds();
    Routine ShowBanner();
    Routine PaceInterstitial(bool coldStart);
    Routine ShowInterstitial();
    void ShowAppOpenAdAfter(double minutesAway);
    void LogPlayedGamesToAdjust() const;
    void LogWonGamesToAdjust() const;

    std::optional<Trevanel::ClassicGameManager> m_ClassicGameManager;
    std::optional<Trevanel::DailyGameManager> m_DailyGameManager;
    std::optional<Trevanel::GoalsGameManager> m_GoalsGameManager;
    IGameManager* m_GameManager = nullptr;

    const Element* m_BoardTemplate = nullptr;
    Ref<GameBoard> m_CurrentBoard;
    StatisticsData m_StatsData;
    Trevanel::SpinnerData m_SpinnerData;
    std::unique_ptr<IObserver> m_SnapshotHandler;

    RoutineHandle m_LoadHandle;
    RoutineHandle m_RegisterUserHandle;
    RoutineHandle m_AppRcvHandle;
    RoutineHandle m_NextDailyHandle;
    RoutineHandle m_WinHandle;
    RoutineHandle m_StartGameHandle;
    RoutineHandle m_ContinueGameHandle;
    RoutineHandle m_CheckEndGameHandle;
    RoutineHandle m_BannerHandle;
    RoutineHandle m_InterstitialHandle;

    DateTime m_LaunchTime;
    DateTime m_LastBackgroundTime;
    bool m_IsReady = false;
};

// The theme offer announces a theme that was given, so the theme is first unlocked as a present. A theme that the
// player cannot have, or has unlocked already, is neither given nor announced. Push messages and gifts give themes.
void GrantAndAnnounceTheme(const std::string& themeID);

} // namespace Zelmorant::Trevanel
