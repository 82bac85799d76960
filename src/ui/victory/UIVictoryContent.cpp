/*
 * Plays the results of a win and starts the game that follows. OnPush copies the finished game,
 * resets the window with Prepare and lets Reveal show the parts over time. NewGame and ReplayGame
 * share the m_Chosen flag, send their event to the store and close the window through CloseSoon.
 * OnPop stops the reveal and falls back on NewGame when no game is in progress.
 */
#include "ui/victory/UIVictoryContent.h"

#include "device/Constants.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "ui/widgets/Earnings.h"
#include "ui/widgets/TimeText.h"

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds.
constexpr float kLineInterval = 1;
constexpr float kTotalInterval = 0.5f;
constexpr float kWinCountTime = 1;
constexpr float kButtonsDelay = 0.2f;

// The texts are set while the line is still hidden, so it appears complete.
void ShowLine(SceneObject& line, std::string current, std::string best, bool isRecord)
{
    line.Find<Label>("Current").SetText(std::move(current));
    line.Find<Label>("Best").SetText(std::move(best));
    line.Find<Label>("Record/Value").SetText(LocalizedNumber(Vurl::GameSetup().coins_per_record));
    line.Find("Record").SetActive(isRecord);
    line.SetActive(true);
}

} // namespace

void UIVictoryContent::OnPush(const UIScreen::Data& data)
{
    const auto& records = data.Get<VictoryData>(Constants::VictoryDataKey);
    const int coins = data.Get<int>(Constants::Coins);
    if (m_Store->IsGameManagerReady())
        m_WonGame = *m_Store->GameManager()->GameState();
    // Cleared on each push, or the choice made last time would block both buttons.
    m_Chosen = false;
    Prepare(coins);
    StartRoutine(m_ShowHandle, IfRunning::Overwrite, Reveal(records, coins));
}

void UIVictoryContent::OnPop()
{
    m_ShowHandle.Kill();
    // If a choice was made already, m_Chosen turns this call into nothing, so no second game is
    // started.
    if (!m_Store->GameManager() || !m_Store->GameManager()->IsInProgress())
        NewGame();
}

void UIVictoryContent::NewGame()
{
    // Sets the flag and reads its old value in one step. ReplayGame does the same, so a press on
    // one button also disables the other.
    if (std::exchange(m_Chosen, true))
        return;
    if (m_WonGame.DealType() == DealType::Daily) {
        // The day of the deal just won is sent, not today's; the event asks for the one that
        // follows it.
        const DateTime day = Engine::Current().GetClock().FromBinary(m_WonGame.TimeStamp());
        TNDispatcher::Instance().Dispatch(StartNextDailyGameEvent{.Current = day});
    } else {
        // A classic game goes on with the difficulty that was played last.
        const int difficulty = m_Store->ClassicGameManager().LastDifficulty();
        TNDispatcher::Instance().Dispatch(StartClassicGameEvent{.Difficulty = difficulty});
    }
    StartRoutine(CloseSoon());
}

void UIVictoryContent::ReplayGame()
{
    if (std::exchange(m_Chosen, true))
        return;
    TNDispatcher::Instance().Dispatch(ReplayGameEvent{});
    StartRoutine(CloseSoon());
}

void UIVictoryContent::WatchAd()
{
    m_Offer.Watch([this] { OnRewardedReceived(); });
}

void UIVictoryContent::OnWake()
{
    m_LineMoves = Find("Moves/Line");
    m_LineTime = Find("Time/Line");
    m_LineScore = Find("Score/Line");
    m_LineTotal = Find("Total");
    m_ButtonsContainer = Find("Buttons");
    // The icon and the value are looked up inside the total line, so that line has to be found
    // first. The same holds for the ad button and its parts below.
    m_Coins = m_LineTotal->Find("Icon");
    m_TotalRewardTxt = m_LineTotal->Find("Value");
    m_CoinsPerGameTxt = Find<Label>("WinCoins/Value");

    m_AdButton = Find<Button>("WatchAd").OnClick(*this, &UIVictoryContent::WatchAd).Object();
    m_AdCoins = m_AdButton->Find("Prize");
    m_WatchAdReward = m_AdButton->Find("Caption");
    m_NewGameTxt = Find<Button>("NewGame").OnClick(*this, &UIVictoryContent::NewGame).Find("Caption");
    Find<Button>("ReplayGame").OnClick(*this, &UIVictoryContent::ReplayGame);
}

void UIVictoryContent::Prepare(int coins)
{
    // A window shown before still has its parts visible, and Reveal only ever turns them on.
    for (const Ref<SceneObject>& part : {m_LineMoves, m_LineTime, m_LineScore, m_LineTotal, m_ButtonsContainer})
        part->SetActive(false);
    // The button was hidden if the ad was watched during an earlier showing.
    m_AdButton->SetActive(true);

    const RC_GameSetup& setup = Vurl::GameSetup();
    const bool isDaily = m_WonGame.DealType() == DealType::Daily;
    // Added in 64 bits, as the sum of two ints might not fit. With 50 coins per win and a reward
    // of 20 it shows 70.
    m_CoinsPerGameTxt->SetText(LocalizedNumber(std::int64_t{setup.coins_per_win} + m_WonGame.RewardCoins()));
    m_WatchAdReward.SetText(Localized(LocalizationKeyEnum::GET_COINS, setup.coins_per_ad));
    m_NewGameTxt.SetText(Localized(isDaily ? LocalizationKeyEnum::BT_CONTINUE : LocalizationKeyEnum::BT_NEWGAME));
    m_TotalRewardTxt.SetText(LocalizedNumber(coins));
}

// Counted from the push, the moves show after 1 second, the time after 2, the score after 3 and
// the total after 3.5. The coins start at 4 and the buttons come at 4.2. The records are taken by
// value, because the screen's data need not outlive the waits.
Routine UIVictoryContent::Reveal(VictoryData records, int coins)
{
    // A reference, so each line shows the best value as it stands when the line appears.
    const StatisticsData& best = m_Store->StatsData();
    co_await Seconds(kLineInterval);
    ShowLine(*m_LineMoves, LocalizedNumber(m_WonGame.Moves()), LocalizedNumber(best.FewestWinMoves),
             records.MovesRecord > 0);
    co_await Seconds(kLineInterval);
    ShowLine(*m_LineTime, MinutesAndSeconds(m_WonGame.GameTime()), MinutesAndSeconds(best.ShortestWinTime),
             records.TimeRecord > 0);
    co_await Seconds(kLineInterval);
    ShowLine(*m_LineScore, LocalizedNumber(m_WonGame.Scoring().Score()), LocalizedNumber(best.HighestScore),
             records.ScoreRecord > 0);
    co_await Seconds(kTotalInterval);
    m_LineTotal->SetActive(true);
    co_await Seconds(kTotalInterval);

    // The win sequence has paid them already.
    const int balance = Vurl::Coins();
    // The count starts at the balance before the win: with 500 coins now and 70 won, it runs from
    // 430 to 500. The limits keep the start at 0 or above, and a negative win leaves it at the
    // balance.
    UIResourceRenderer::Instance().Add(Resource::Coin, std::max(0, balance - std::max(coins, 0)), balance, m_Coins,
                                       kWinCountTime);
    co_await Seconds(kButtonsDelay);
    m_ButtonsContainer->SetActive(true);
}

// The next game gets a head start on the closing window.
Routine UIVictoryContent::CloseSoon()
{
    co_await NextFrame();
    co_await NextFrame();
    m_OnClose();
}

void UIVictoryContent::OnRewardedReceived()
{
    EarnThroughStore(Resource::Coin, Vurl::GameSetup().coins_per_ad, *m_AdCoins);
    // One reward for each showing; Prepare brings the button back.
    m_AdButton->SetActive(false);
}

} // namespace Zelmorant::Trevanel::UI
