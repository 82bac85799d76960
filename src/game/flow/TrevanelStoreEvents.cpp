// The store's reaction to each event, and which events it passes on to its observers.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "game/core/board/GameBoard.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Zelmorant::Trevanel {

namespace {

template <class Reaction, class E>
void ReactIfOfType(FluxEvent event, const Reaction& reaction, void (Reaction::*)(const E&) const)
{
    if (const E* typed = event.As<E>())
        reaction(*typed);
}

// Runs the reaction whose parameter is of the event's type, if there is one.
template <class... Reactions>
void React(FluxEvent event, const Reactions&... reactions)
{
    (ReactIfOfType(event, reactions, &Reactions::operator()), ...);
}

bool IsForObservers(FluxEvent event)
{
    return event.Is<GameWonEvent, BoardChangedEvent, ShowHintMoveEvent, InvalidMoveEvent, AutoCompleteAvailableEvent,
                    ChangeLanguageEvent, ChangeMusicEvent, ChangeSoundEvent, ChangeTimeSettingEvent,
                    ChangeScoreSettingEvent, ChangeMovesSettingEvent, ChangeHandSettingEvent>();
}

} // namespace

void TrevanelStore::OnDispatch(FluxEvent event)
{
    OnGameRequest(event);
    OnSettingEvent(event);
    OnPlayerEvent(event);
    if (m_CurrentBoard)
        OnBoardEvent(event, *m_CurrentBoard);
    if (IsForObservers(event))
        EmitChanges(event);
}

void TrevanelStore::OnGameRequest(FluxEvent event)
{
    React(
        event, [&](const StartClassicGameEvent& start) { OnClassicGameRequestReceived(start.Difficulty, start.Coins); },
        [&](const StartNumberedDealEvent& start) { OnNumberedDealGameRequestReceived(start.DealNumber); },
        [&](const UserSetDifCategoryEvent& choice) { SetUserCategory(choice.Category); },
        [&](const StartDailyGameEvent& start) { StartDailyGame(start.Date); },
        [&](const StartNextDailyGameEvent& start) {
            StartRoutine(m_NextDailyHandle, IfRunning::Abort, DoStartNextDailyGame(start.Current));
        },
        [&](const StarGoalEvent& start) { StartGoal(*start.Goal); }, [&](const RestartGameEvent&) { RestartGame(); },
        [&](const ReplayGameEvent&) { ReplayGame(); }, [&](const ContinueClassicGameEvent&) { ContinueClassicGame(); },
        [&](const ContinueDailyGameEvent&) { m_GameManager = &DailyGameManager(); });
}

void TrevanelStore::OnBoardEvent(FluxEvent event, GameBoard& board)
{
    React(
        event, [&](const CardPushedToPileEvent& pushed) { board.OnCardPushedToPile(pushed.Card, pushed.Pile); },
        [&](const ChangeScoreEvent& change) { board.ChangeScore(change.ScoreAction); },
        [&](const GameWonEvent&) { StartRoutine(m_WinHandle, IfRunning::Abort, ShowWinAnimation()); },
        [&](const UseUndoEvent&) {
            board.RestoreToLastState();
            AudioManager::Instance().PlayAudioClip(AudioConstants::Undo);
            AnalyticsManager::LogEvent(AnalyticsEvent::USE_UNDO);
        },
        [&](const UseHintEvent&) {
            board.ShowHint(false);
            AudioManager::Instance().PlayAudioClip(AudioConstants::Hint);
            AnalyticsManager::LogEvent(AnalyticsEvent::USE_HINT);
        },
        [&](const UseAutoCompleteEvent&) { board.AutoComplete(); },
        [&](const UseMagicWandEvent& use) { UseMagicWand(use, board); },
        [&](const ForceNewHintsEvent&) { board.GenerateNewHints(); });
}

void TrevanelStore::OnSettingEvent(FluxEvent event)
{
    React(
        event,
        [&](const ChangeLanguageEvent& change) {
            Vurl::SetLanguageCode(change.IsoCode);
            LocalizationManager::Instance().ChangeLanguage(Vurl::LanguageCode());
            IScreens::Instance().RefreshScreens();
        },
        [&](const ChangeMusicEvent& change) { SetMusic(change.On); },
        [&](const ChangeSoundEvent& change) { Vurl::SetSoundsOn(change.On); },
        [&](const ChangeTimeSettingEvent& change) { Vurl::SetTimeOn(change.On); },
        [&](const ChangeScoreSettingEvent& change) { Vurl::SetScoreOn(change.On); },
        [&](const ChangeMovesSettingEvent& change) { Vurl::SetMovesOn(change.On); },
        [&](const ChangeHandSettingEvent& change) { Vurl::SetLeftHanded(change.On); },
        [&](const ChangeAutoHintSettingEvent& change) {
            Vurl::SetAutoHint(change.On);
            if (m_CurrentBoard)
                m_CurrentBoard->SetAutoHint(change.On);
        },
        [&](const ChangeTrevanelLeftSetting& change) {
            if (change.On == Vurl::EmptyCellsLeft())
                return;
            Vurl::SetEmptyCellsLeft(change.On);
            if (m_CurrentBoard)
                m_CurrentBoard->UpdateTopPilePositions();
        });
}

void TrevanelStore::OnPlayerEvent(FluxEvent event)
{
    React(
        event,
        [&](const AddCoinsEvent& add) {
            Vurl::AddCoins(add.Amount);
            IScreens::Instance().RefreshScreens();
        },
        [&](const AddMagicWandEvent& add) { Vurl::AddWands(add.Amount); },
        [&](const ThemeSelectedEvent& selected) { OnThemeSelected(selected); },
        [&](const UserRatedAppEvent& rating) {
            Vurl::SetRateStars(rating.Stars);
            AnalyticsManager::LogEvent(AnalyticsEvent::APPRATER_GIVEN, {{AnalyticsParam::VALUE, rating.Stars}});
        },
        [&](const RegisterOpenParamsEvent& message) { ReceiveAppMessage(message.Params); });
}

void TrevanelStore::UseMagicWand(const UseMagicWandEvent& event, GameBoard& board)
{
    if (!board.GameState() || !board.IsPlayable())
        return;
    if (Vurl::MagicWands() < 1) {
        AnalyticsManager::LogEvent(AnalyticsEvent::CLICKED_WAND_NO_WANDS);
        IScreens::Instance().ShowScreen(PlainScreen::WatchAd);
        return;
    }
    board.MagicWand(event.Delay);
    EmitChanges(event);
}

void TrevanelStore::SetMusic(bool on)
{
    if (on == Vurl::MusicOn())
        return;
    Vurl::SetMusicOn(on);
    if (on)
        PlayMusic();
    else
        AudioManager::Instance().ShutOffMusic();
}

} // namespace Zelmorant::Trevanel
