// The store's reaction to each event, and which events it passes on to its observers.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "game/core/board/GameBoard.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/localization/LocalizationManager.h"

#include <concepts>

namespace Zelmorant::Trevanel {

namespace {

// Runs the reaction when the event is of that type. The reaction takes the event, or nothing.
template <class Event, class Reaction>
void On(FluxEvent event, const Reaction& reaction)
{
    // As gives null for an event of another type, so the handlers below can list their On calls
    // one after another and those that don't match do nothing.
    const Event* typed = event.As<Event>();
    if (!typed)
        return;
    // A lambda without parameters takes the first branch; one that takes const auto& can't be
    // called with nothing and gets the event. The choice has to be made at compile time, because
    // the call in the other branch would not compile.
    if constexpr (std::invocable<Reaction>)
        reaction();
    else
        reaction(*typed);
}

// Events missing here stop at the store unless a reaction emits them itself, as UseMagicWand does.
bool IsForObservers(FluxEvent event)
{
    return event.Is<GameWonEvent, BoardChangedEvent, GameClockTickEvent, ShowHintMoveEvent, InvalidMoveEvent,
                    AutoCompleteAvailableEvent, ChangeLanguageEvent, ChangeMusicEvent, ChangeSoundEvent,
                    ChangeTimeSettingEvent, ChangeScoreSettingEvent, ChangeMovesSettingEvent, ChangeHandSettingEvent>();
}

} // namespace

void TrevanelStore::OnDispatch(FluxEvent event)
{
    // The reactions come before EmitChanges, so an observer that hears of a changed setting
    // already finds the new value in Vurl.
    OnGameRequest(event);
    OnSettingEvent(event);
    OnPlayerEvent(event);
    // There is no board until SetUpBoard has created it for the first game. Board events that
    // arrive earlier get no reaction, though those in IsForObservers are still passed on.
    if (m_CurrentBoard)
        OnBoardEvent(event, *m_CurrentBoard);
    if (IsForObservers(event))
        EmitChanges(event);
}

void TrevanelStore::OnGameRequest(FluxEvent event)
{
    // A request at the last difficulty keeps a campaign going and a different one ends it, while a
    // numbered deal ends it in either case.
    On<StartClassicGameEvent>(event,
                              [&](const auto& start) { OnClassicGameRequestReceived(start.Difficulty, start.Coins); });
    On<StartNumberedDealEvent>(event, [&](const auto& start) { OnNumberedDealGameRequestReceived(start.DealNumber); });
    On<UserSetDifCategoryEvent>(event, [&](const auto& choice) { SetUserCategory(choice.Category); });
    On<StartDailyGameEvent>(event, [&](const auto& start) { StartDailyGame(start.Date); });
    On<StartNextDailyGameEvent>(event, [&](const auto& start) {
        // With Abort the new request is dropped while the handle is still held, so a double tap
        // doesn't skip a day.
        StartRoutine(m_NextDailyHandle, IfRunning::Abort, DoStartNextDailyGame(start.Current));
    });
    On<StarGoalEvent>(event, [&](const auto& start) { StartGoal(*start.Goal); });
    // Restarting first gives up the running game, which counts as a loss once it has a move and
    // more than a second of play. ReplayGame resets the same deal without booking anything.
    On<RestartGameEvent>(event, [&] { RestartGame(); });
    On<ReplayGameEvent>(event, [&] { ReplayGame(); });
    On<ContinueClassicGameEvent>(event, [&] { ContinueClassicGame(); });
    On<ContinueDailyGameEvent>(event, [&] { SetGameManager(DailyGameManager()); });
}

void TrevanelStore::OnBoardEvent(FluxEvent event, GameBoard& board)
{
    On<CardPushedToPileEvent>(event, [&](const auto& pushed) { board.OnCardPushedToPile(pushed.Card, pushed.Pile); });
    On<ChangeScoreEvent>(event, [&](const auto& change) { board.ChangeScore(change.ScoreAction); });
    // A second win event is dropped while the animation runs. Starting or continuing a game kills
    // this handle through EndRunningFlows.
    On<GameWonEvent>(event, [&] { StartRoutine(m_WinHandle, IfRunning::Abort, ShowWinAnimation()); });
    On<UseUndoEvent>(event, [&] {
        board.RestoreToLastState();
        AudioManager::Instance().PlayAudioClip(AudioConstants::Undo);
        AnalyticsManager::LogEvent(AnalyticsEvent::USE_UNDO);
    });
    On<UseHintEvent>(event, [&] {
        board.ShowHint(false);
        AudioManager::Instance().PlayAudioClip(AudioConstants::Hint);
        AnalyticsManager::LogEvent(AnalyticsEvent::USE_HINT);
    });
    On<UseAutoCompleteEvent>(event, [&] { board.AutoComplete(); });
    On<UseMagicWandEvent>(event, [&](const auto& use) { UseMagicWand(use, board); });
    On<ForceNewHintsEvent>(event, [&] { board.GenerateNewHints(); });
}

void TrevanelStore::OnSettingEvent(FluxEvent event)
{
    On<ChangeLanguageEvent>(event, [&](const auto& change) {
        Vurl::SetLanguageCode(change.IsoCode);
        LocalizationManager::Instance().ChangeLanguage(Vurl::LanguageCode());
        // Comes after the language change, so that open screens are refreshed with the new texts.
        IScreens::Instance().RefreshScreens();
    });
    On<ChangeMusicEvent>(event, [&](const auto& change) { SetMusic(change.On); });
    On<ChangeSoundEvent>(event, [&](const auto& change) { Vurl::SetSoundsOn(change.On); });
    On<ChangeTimeSettingEvent>(event, [&](const auto& change) { Vurl::SetTimeOn(change.On); });
    On<ChangeScoreSettingEvent>(event, [&](const auto& change) { Vurl::SetScoreOn(change.On); });
    On<ChangeMovesSettingEvent>(event, [&](const auto& change) { Vurl::SetMovesOn(change.On); });
    On<ChangeHandSettingEvent>(event, [&](const auto& change) { Vurl::SetLeftHanded(change.On); });
    On<ChangeAutoHintSettingEvent>(event, [&](const auto& change) {
        Vurl::SetAutoHint(change.On);
        // Observers aren't told of this event, so the board is told directly. Before the first
        // game the choice is only saved.
        if (m_CurrentBoard)
            m_CurrentBoard->SetAutoHint(change.On);
    });
    On<ChangeTrevanelLeftSetting>(event, [&](const auto& change) {
        if (change.On == Vurl::EmptyCellsLeft())
            return;
        // Saved before the piles are moved, since UpdateTopPilePositions isn't handed the new
        // side.
        Vurl::SetEmptyCellsLeft(change.On);
        if (m_CurrentBoard)
            m_CurrentBoard->UpdateTopPilePositions();
    });
}

void TrevanelStore::OnPlayerEvent(FluxEvent event)
{
    On<AddCoinsEvent>(event, [&](const auto& add) {
        Vurl::AddCoins(add.Amount);
        // AddCoinsEvent isn't passed to observers, so the screens are refreshed from here.
        IScreens::Instance().RefreshScreens();
    });
    On<AddMagicWandEvent>(event, [&](const auto& add) { Vurl::AddWands(add.Amount); });
    On<ThemeSelectedEvent>(event, [&](const auto& selected) { OnThemeSelected(selected); });
    On<UserRatedAppEvent>(event, [&](const auto& rating) {
        Vurl::SetRateStars(rating.Stars);
        AnalyticsManager::LogEvent(AnalyticsEvent::APPRATER_GIVEN, {{AnalyticsParam::VALUE, rating.Stars}});
    });
    On<RegisterOpenParamsEvent>(event, [&](const auto& message) { ReceiveAppMessage(message.Params); });
}

void TrevanelStore::UseMagicWand(const UseMagicWandEvent& event, GameBoard& board)
{
    // Checked before the wands are counted, so a board that can't be played never leads to the ad
    // screen.
    if (!board.IsPlayable())
        return;
    // With 0 wands the player is offered an ad and the board stays as it is; with 1 the wand goes
    // ahead.
    if (Vurl::MagicWands() < 1) {
        AnalyticsManager::LogEvent(AnalyticsEvent::CLICKED_WAND_NO_WANDS);
        IScreens::Instance().ShowScreen(PlainScreen::WatchAd);
        return;
    }
    board.MagicWand(event.Delay);
    // Emitted here and not through IsForObservers, so that observers hear only of a wand that
    // passed both checks.
    EmitChanges(event);
}

void TrevanelStore::SetMusic(bool on)
{
    // Keeps a repeated "on" from calling PlayMusic again. Observers still receive the event, as
    // OnDispatch passes it on regardless.
    if (on == Vurl::MusicOn())
        return;
    Vurl::SetMusicOn(on);
    if (on)
        PlayMusic();
    else
        AudioManager::Instance().ShutOffMusic();
}

} // namespace Zelmorant::Trevanel
