// Requests for a game, the booking of the one that is given up for it, and the flows that lay a game out.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/CrashKeys.h"
#include "game/flow/goals/GoalsManager.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

namespace {

// A game given up within this many seconds was never really begun.
constexpr float kShortestCountedGame = 1;
// The deal has come to rest by then.
constexpr double kFirstScreenDelay = 2.5;

int DifficultyOf(UserDifCategory category)
{
    switch (category) {
    case UserDifCategory::Advanced: return Constants::MediumDifficulty;
    case UserDifCategory::Master: return Constants::HardDifficulty;
    default: return Constants::EasyDifficulty;
    }
}

} // namespace

void TrevanelStore::OnClassicGameRequestReceived(int difficulty, int coins)
{
    SwitchToMode(ClassicGameManager());
    if (difficulty != m_ClassicGameManager->LastDifficulty())
        LeaveCampaign();
    m_ClassicGameManager->SetDifficulty(difficulty);
    m_ClassicGameManager->StartNewGame(coins);
    StartNewGame(false);
}

void TrevanelStore::OnNumberedDealGameRequestReceived(int dealNumber)
{
    SwitchToMode(ClassicGameManager());
    LeaveCampaign();
    m_ClassicGameManager->StartNewNumberedDeal(dealNumber);
    StartNewGame(false);
}

void TrevanelStore::SetUserCategory(UserDifCategory category)
{
    m_ClassicGameManager->SetUserCategory(category);
    AnalyticsManager::SetUserProperty("UserDifCategory", EnumName(category));
    const int difficulty = DifficultyOf(category);
    if (difficulty != Constants::EasyDifficulty)
        Vurl::SetOnboardingCompleted(true);
    // Set before the request, which would otherwise see a change of difficulty and end the campaign.
    m_ClassicGameManager->SetDifficulty(difficulty);
    OnClassicGameRequestReceived(m_ClassicGameManager->LastDifficulty(), 0);
}

void TrevanelStore::StartDailyGame(DateTime date)
{
    SwitchToMode(DailyGameManager());
    m_DailyGameManager->StartNewGame(date);
    StartNewGame(false);
}

Routine TrevanelStore::DoStartNextDailyGame(DateTime from)
{
    ForfeitGameInProgress();
    SetGameManager(DailyGameManager());
    m_DailyGameManager->StartNewGame(m_DailyGameManager->FindNextUnsolvedDay(from));
    StartNewGame(false);
    // Holds the handle, so that a second request in this frame is dropped.
    co_await NextFrame();
}

void TrevanelStore::StartGoal(const AGoal& goal)
{
    if (IsGameInProgress() && GoalsGameManager::IsServedByAnyGame(goal))
        return;
    if (m_GameManager != &GoalsGameManager())
        OnCurrentBoardFailed(false);
    SetGameManager(GoalsGameManager());
    if (IsGameInProgress() && goal.Id() == m_GoalsGameManager->CurrentGoalID())
        return ContinueGame(false);

    ForfeitGameInProgress();
    const int lastDifficulty = m_ClassicGameManager->LastDifficulty();
    if (const int difficulty = m_GoalsGameManager->StartGoal(goal, lastDifficulty); difficulty != lastDifficulty)
        m_ClassicGameManager->SetDifficulty(difficulty);
    StartNewGame(false);
}

void TrevanelStore::RestartGame()
{
    OnCurrentBoardFailed(true);
    if (IsGameManagerReady())
        m_GameManager->GameState()->Reset(Vurl::EmptyCells());
    else if (m_GameManager == &ClassicGameManager())
        m_ClassicGameManager->StartNewGame(0);
    else if (m_GameManager == &DailyGameManager())
        m_DailyGameManager->StartNewGame(Engine::Current().GetClock().Now());
    else
        return;

    const GameState& game = *m_GameManager->GameState();
    AnalyticsManager::LogEvent(AnalyticsEvent::REPLAY_GAME,
                               {{"DealMode", EnumName(game.DealType())}, {"DealID", ToText(game.DealID())}});
    StartNewGame(false);
}

void TrevanelStore::ReplayGame()
{
    if (!IsGameManagerReady())
        return;
    m_GameManager->GameState()->Reset(Vurl::EmptyCells());
    StartNewGame(false);
}

void TrevanelStore::ContinueClassicGame()
{
    if (!m_ClassicGameManager->GameState())
        return;
    SetGameManager(ClassicGameManager());
    ContinueGame(false);
}

// Gives up the running game, and the one that the other mode may still have from an earlier session.
void TrevanelStore::SwitchToMode(IGameManager& mode)
{
    OnCurrentBoardFailed(false);
    SetGameManager(mode);
    OnCurrentBoardFailed(false);
}

void TrevanelStore::LeaveCampaign()
{
    if (!m_ClassicGameManager->UserInCampaign())
        return;
    m_ClassicGameManager->AbortCampaign();
    AnalyticsManager::LogEvent(AnalyticsEvent::USER_ABORTED_CAMPAIGN,
                               {{AnalyticsParam::DIFFICULTY, m_ClassicGameManager->LastDifficulty()}});
}

void TrevanelStore::OnCurrentBoardFailed(bool isReplay)
{
    if (!IsGameInProgress())
        return;
    const GameState& game = *m_GameManager->GameState();
    if (game.Moves() > 0 && game.GameTime() > kShortestCountedGame) {
        BookGame(false);
        LogPlayedGamesToAdjust();
    }
    GiveUpGame(isReplay);
}

// Unlike OnCurrentBoardFailed, it books the loss however little was played.
void TrevanelStore::ForfeitGameInProgress()
{
    if (!IsGameInProgress())
        return;
    BookGame(false);
    GiveUpGame(false);
}

void TrevanelStore::GiveUpGame(bool isReplay)
{
    m_GameManager->OnBoardFailed(isReplay);
    GoalsManager::Instance().OnGameAborted();
}

void TrevanelStore::StartNewGame(bool coldStart)
{
    EndRunningFlows();
    StartRoutine(m_StartGameHandle, IfRunning::Abort, DoStartNewGame(coldStart));
}

void TrevanelStore::ContinueGame(bool coldStart)
{
    EndRunningFlows();
    StartRoutine(m_ContinueGameHandle, IfRunning::Abort, DoContinueGame(coldStart));
}

// The game has just changed, so whatever still runs for the one before gives way.
void TrevanelStore::EndRunningFlows()
{
    m_StartGameHandle.Kill();
    m_ContinueGameHandle.Kill();
    m_WinHandle.Kill();
}

Routine TrevanelStore::DoStartNewGame(bool coldStart)
{
    // The automatic hint is for the first game only.
    if (m_StatsData.TotalGames() == 1)
        Vurl::SetAutoHint(false);
    co_await SetUpBoard(m_GameManager->GameState());
    m_CurrentBoard->DealCards();
    co_await NextFrame();

    co_await PaceInterstitial(coldStart);
    if (!AudioManager::Instance().IsTrackPlaying(AudioConstants::MusicBG))
        PlayMusic();
    EmitChanges(GameStartedEvent{});

    co_await Seconds(kFirstScreenDelay);
    if (IScreens::Instance().IsScreenOpen())
        co_return;
    if (!Vurl::OnboardingCompleted() && m_ClassicGameManager->LastDifficulty() < Constants::MediumDifficulty)
        IScreens::Instance().ShowScreen(PlainScreen::Tutorial);
    else
        GiveAvailableGift();
}

Routine TrevanelStore::DoContinueGame(bool coldStart)
{
    const std::shared_ptr<GameState> game = m_GameManager->GameState();
    const bool resumes = m_GameManager->CanBeContinued() && game->State() != GameBoardState::AutoCompleting
                         && game->State() != GameBoardState::Completed;
    if (!resumes)
        game->Reset(Vurl::EmptyCells());
    co_await SetUpBoard(game);
    if (!resumes) {
        m_CurrentBoard->DealCards();
    } else if (m_CurrentBoard->LoadGameState(game)) {
        AnalyticsManager::LogEvent(AnalyticsEvent::CONTINUE_GAME, {{AnalyticsParam::TYPE, EnumName(game->DealType())},
                                                                   {AnalyticsParam::ID, game->DealID()}});
    } else {
        DealDamagedGameAgain(game);
    }

    co_await PaceInterstitial(coldStart);
    EmitChanges(GameStartedEvent{});

    co_await Seconds(kFirstScreenDelay);
    GiveAvailableGift();
}

// The board holds the damaged game still, for the crash keys.
void TrevanelStore::DealDamagedGameAgain(const std::shared_ptr<GameState>& game)
{
    SetGameCustomKey();
    AnalyticsManager::LogException(std::runtime_error(
        fmt::format("[GAMEBOARD] LOAD GAME STATE - The saved position of deal {} is damaged.", game->DealID())));
    game->Reset(Vurl::EmptyCells());
    // Otherwise the file would be reported again at every start, until a move is made.
    m_GameManager->SaveState();
    m_CurrentBoard->Init(game);
    m_CurrentBoard->CreateCards();
    m_CurrentBoard->DealCards();
}

// The cards are left waiting in the deck.
Routine TrevanelStore::SetUpBoard(std::shared_ptr<GameState> game)
{
    if (!m_CurrentBoard) {
        co_await Until([this] { return m_BoardTemplate != nullptr; });
        m_CurrentBoard = Engine::Current().GetScenes().Instantiate(*m_BoardTemplate).Get<GameBoard>();
        co_await NextFrame();
    }
    m_CurrentBoard->Init(game);
    m_CurrentBoard->CreateCards();
}

} // namespace Zelmorant::Trevanel
