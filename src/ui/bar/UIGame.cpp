/*
 * Keeps the bar in step with the game. The store's events arrive in Refresh, where a started game
 * launches DoUpdate: it resets the bar, waits for a playable board and then redraws the readouts
 * until the game is no longer being played. Other events are answered at once with a tooltip, a
 * new arrangement or the wand's effect. The game is looked up anew through CurrentGame for each
 * use, and is null until the store has its game manager ready. DoUpdate and PlayWandFx run side by
 * side and both switch the buttons through SetButtonsState.
 */
#include "ui/bar/UIGame.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/goals/GoalsManager.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/bar/UITooltipManager.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/TimeText.h"

#include <algorithm>

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds.
constexpr float kRefreshInterval = 0.1f;
// What the bar shows of the day, such as the daily challenge's badge, follows the wall clock this closely at rest: a
// little over a second, so that it falls in with the frames of a running clock.
constexpr double kLongestRefresh = 1.1;
constexpr float kWandFxDelay = 0.5f;
constexpr float kRestAfterWandFx = 0.25f;

struct DifficultyBand {
    int UpTo;
    LocalizationKeyEnum Name;
};

// Must stay in ascending order of UpTo, because RenderDealType searches it with lower_bound.
constexpr DifficultyBand kDifficultyBands[] = {
    {Constants::EasyDifficulty, LocalizationKeyEnum::BT_EASY},
    {Constants::MediumDifficulty, LocalizationKeyEnum::BT_MEDIUM},
    {Constants::HardDifficulty, LocalizationKeyEnum::BT_HARD},
    {Constants::VeryHardDifficulty, LocalizationKeyEnum::BT_VERY_HARD},
};

// Overwrites by default, so that the answer to the latest move does not queue behind older ones.
void Tell(std::string message, TooltipBehaviour behaviour = TooltipBehaviour::Overwrite)
{
    UITooltipManager::Instance().ShowTooltip(TooltipChannels::Hints, {std::move(message)}, behaviour);
}

} // namespace

// At most one branch runs for an event. Starting a game again replaces the running update routine,
// so two loops never draw the bar together.
void UIGame::Refresh(FluxEvent event)
{
    if (event.Is<GameStartedEvent>())
        StartRoutine(m_UpdateHandle, IfRunning::Overwrite, DoUpdate());
    else if (event.Is<ChangeTimeSettingEvent, ChangeScoreSettingEvent, ChangeMovesSettingEvent>())
        ShowReadouts();
    else if (event.Is<ChangeHandSettingEvent>())
        ArrangeButtons();
    else if (event.Is<ChangeLanguageEvent>())
        RenderDealType();
    else if (event.Is<GameClockTickEvent>() && CurrentGame())
        RenderClock();
    else if (const auto* hint = event.As<ShowHintMoveEvent>())
        ShowHintText(*hint);
    else if (const auto* invalid = event.As<InvalidMoveEvent>())
        Tell(Localized(LocalizationKeyEnum::INVALID_MOVE, Format("<color=#00FF00>{0}</color>", invalid->MaxMoveSize)));
    else if (event.Is<GameWonEvent>())
        OnGameWon();
    else if (const auto* offer = event.As<AutoCompleteAvailableEvent>())
        OnAutoCompleteAvailable(offer->On);
    else if (const auto* wand = event.As<UseMagicWandEvent>(); wand && !IsBoard(GameBoardState::Sorted))
        StartRoutine(m_WandFxHandle, IfRunning::Overwrite, PlayWandFx(wand->Delay));
}

void UIGame::RenderDealType()
{
    const GameState* game = CurrentGame();
    if (!game)
        return;

    // A daily game is named by its day, which its time stamp holds; other games are named by
    // difficulty. The search takes the first band whose bound is not below the difficulty, so a
    // game of exactly EasyDifficulty is still easy and one just above it is medium. A difficulty
    // above the last bound sets no name.
    if (game->DealType() == DealType::Daily) {
        const DateTime day = Engine::Current().GetClock().FromBinary(game->TimeStamp());
        SetLocalizedTextLiteral(m_LevelDifTxt, "{0} {1}", Localized(LocalizationKeyEnum::BT_DAILY),
                                LocalizedDate(LocalizationKeyEnum::DATE_DAY_OF_GAME, day));
    } else if (const auto band =
                   std::ranges::lower_bound(kDifficultyBands, game->Difficulty(), {}, &DifficultyBand::UpTo);
               band != std::end(kDifficultyBands)) {
        SetLocalizedText(m_LevelDifTxt, band->Name);
    }
    m_LvlDifContainer->SetActive(!m_LevelDifTxt->Text().empty());
}

void UIGame::UpdateNotifications()
{
    const bool challengeWaits = !m_Store->DailyGameManager().IsDaySolved(Engine::Current().GetClock().Today().Ticks())
                                && Vurl::CanShowDailyChallenges(m_Store->StatsData().TotalGames());
    const int challenges = challengeWaits ? 1 : 0;
    const int goals = Goals::GoalsManager::Instance().GetUncollectedGoalsCount();
    SetBadgeCount(*m_Notifications, challenges);
    SetBadgeCount(*m_NotificationMission, goals);

    // Logged only on the step from some to none. Going from 3 to 1 logs nothing, going from 1 to 0
    // logs once, and the next refresh finds the stored count at 0 and stays silent.
    if (m_NotificationCount > 0 && challenges + goals == 0)
        AnalyticsManager::LogEvent(AnalyticsEvent::CLEARED_ALL_NOT);
    m_NotificationCount = challenges + goals;
}

void UIGame::OnWake()
{
    m_TopBarContent = Find("TopBar");
    m_Score = Find("Score");
    m_Moves = Find("Moves");
    m_Timer = Find("Timer");
    m_LvlDifContainer = Find("DealType");
    m_ScoreTxt = m_Score->Find<Label>("Value");
    m_MovesTxt = m_Moves->Find<Label>("Value");
    m_TimerTxt = m_Timer->Find<Label>("Value");
    m_LevelDifTxt = m_LvlDifContainer->Find<Label>("Value");

    m_GameBar = Find("GameBar");
    m_GameBarAnimator = m_GameBar->Get<Animator>();
    m_GameBarContent = m_GameBar->Children();
    m_WandCounter = Find("WandCounter");
    m_Notifications = Find("DailyCounter");
    m_NotificationMission = Find("GoalsCounter");
    m_MagicWandFx = Find<Animator>("WandFx");
    BindButtons();
}

void UIGame::OnStart()
{
    m_Store = TrevanelStore::Instance();
    m_Store->RegisterObserver(*this);
}

void UIGame::OnDestroy()
{
    // The store is fetched in OnStart, so it is still null if the bar goes away before that.
    if (m_Store)
        m_Store->UnregisterObserver(*this);
}

// The pointer does not own the state. Ask again after each wait in a routine instead of keeping
// it, since the game may have changed meanwhile.
const GameState* UIGame::CurrentGame() const
{
    return m_Store && m_Store->IsGameManagerReady() ? m_Store->GameManager()->GameState().get() : nullptr;
}

bool UIGame::IsGameInProgress() const
{
    return CurrentGame() && CurrentGame()->Progress() == GameProgressState::Playing;
}

bool UIGame::IsBoard(GameBoardState state) const
{
    return IsGameInProgress() && CurrentGame()->State() == state;
}

Routine UIGame::DoUpdate()
{
    co_await NextFrame();
    PrepareForGame();

    // PrepareForGame has turned the buttons off, and they stay off until the board can take a move
    // or is sorted.
    co_await Until([this] { return IsBoardPlayable(); });
    SetButtonsState(true);
    // The check also vouches for the game that RenderGame dereferences. Once the game ends the
    // routine ends too, and only another GameStartedEvent brings it back.
    while (IsGameInProgress()) {
        RenderGame();
        co_await Sometime(kRefreshInterval, kLongestRefresh);
    }
}

void UIGame::PrepareForGame()
{
    SetButtonsState(false);
    m_GameBar->SetActive(true);
    m_GameBarAnimator->SetBool("Hidden", false);
    m_MagicWandButton->Object().SetActive(
        Vurl::IsPowerUpAvailable(Constants::MagicWandID, m_Store->StatsData().TotalGames()));
    m_TopBarContent->SetActive(true);
    ShowReadouts();
    ArrangeButtons();

    // A game that is resumed sorted does not repeat its offer.
    m_AutoCompleteButton->Object().SetActive(IsBoard(GameBoardState::Sorted) && Vurl::AutoComplete());
    if (CurrentGame()) {
        RenderDealType();
        RenderGame();
    }
}

// Needs a current game; both callers make sure of one. Calling RefreshUndo from here is what turns
// undo on again after its lock has run out.
void UIGame::RenderGame()
{
    const GameState& game = *CurrentGame();
    m_ScoreTxt->SetText(LocalizedNumber(game.Scoring().Score()));
    m_MovesTxt->SetText(LocalizedNumber(game.Moves()));
    RenderClock();
    RefreshUndo();
    SetBadgeCount(*m_WandCounter, Vurl::MagicWands());
    UpdateNotifications();
}

// At rest the clock is shown when it changes, and not only by the bar's refresh.
void UIGame::RenderClock()
{
    m_TimerTxt->SetText(MinutesAndSeconds(CurrentGame()->GameTime()));
}

void UIGame::ShowReadouts()
{
    m_Timer->SetActive(Vurl::TimeOn());
    m_Score->SetActive(Vurl::ScoreOn());
    m_Moves->SetActive(Vurl::MovesOn());
}

// Each button in turn is sent to the front or to the back. For children A, B, C, sending each to
// the front gives C, B, A, the mirrored bar, and sending each to the back gives A, B, C. The list
// keeps the template's order, so the result does not depend on how the bar is arranged now, and
// repeating the call changes nothing.
void UIGame::ArrangeButtons()
{
    for (const Ref<SceneObject>& button : m_GameBarContent)
        button->SetSiblingIndex(Vurl::LeftHanded() ? 0 : m_GameBarContent.size() - 1);
}

// The first case that fits decides the text, and a hint that fits none shows nothing.
void UIGame::ShowHintText(const ShowHintMoveEvent& hint)
{
    if (hint.MoveMax > 0) {
        Tell(Localized(LocalizationKeyEnum::MOVE_TO, hint.MoveNumber, hint.MoveMax));
    } else if (hint.ToEmpty) {
        Tell(Localized(LocalizationKeyEnum::MOVE_TO_EMPTY));
    } else if (hint.NoMoreMoves) {
        // Asking again starts the pair anew, and does not pile up suggestions.
        UITooltipManager::Instance().StopAll(TooltipChannels::Hints);
        Tell(Localized(LocalizationKeyEnum::NO_MORE_MOVES));
        Tell(Localized(LocalizationKeyEnum::SUGGEST_MAGIC_WAND), TooltipBehaviour::Wait);
    }
}

void UIGame::OnGameWon()
{
    m_GameBar->SetActive(false);
    m_GameBarAnimator->SetBool("Hidden", true);
    m_TopBarContent->SetActive(false);
    OnAutoCompleteAvailable(false);
}

void UIGame::OnAutoCompleteAvailable(bool on)
{
    m_AutoCompleteButton->Object().SetActive(on);
    // Withdrawing the offer turns the other buttons off as well, while making it leaves them as
    // they are. OnGameWon relies on this to switch off the whole bar.
    if (!on)
        SetButtonsState(false);
}

// Not on a sorted board, where the wand does nothing.
Routine UIGame::PlayWandFx(float wandDelay)
{
    // The buttons stay off until the last line of this routine. If another wand replaces it
    // halfway, the newer run is the one that turns them on again.
    SetButtonsState(false);
    // The board explains the wand before its first use, unless a screen is in the way.
    if (!Vurl::UsedMagicWand()) {
        co_await Seconds(wandDelay);
        // IsBoard is false without a game in progress, so the wait also ends when the game does.
        co_await Until([this] { return Vurl::UsedMagicWand() || !IsBoard(GameBoardState::MagicWand); });
    }
    co_await Seconds(kWandFxDelay);

    AudioManager::Instance().PlayAudioClip(AudioConstants::WandUsed);
    m_MagicWandFx->Object().SetActive(true);
    m_MagicWandFx->Play(ANIM_WAND_APPEAR);
    // The effect's object is active only for the length of its clip.
    co_await Seconds(m_MagicWandFx->Length(ANIM_WAND_APPEAR));
    m_MagicWandFx->Object().SetActive(false);

    co_await Seconds(kRestAfterWandFx);
    SetButtonsState(true);
}

} // namespace Zelmorant::Trevanel::UI
