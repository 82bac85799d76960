// The three ways in which the board plays by itself (auto-complete, quick play and the magic wand), and the reward for
// every card that reaches a foundation.
#include "game/core/board/GameBoard.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "engine/Engine.h"
#include "game/core/BoardEvents.h"
#include "game/core/IBoardHost.h"
#include "game/core/IScreens.h"
#include "game/core/model/Rules.h"
#include "game/core/views/CardView.h"
#include "game/core/views/FXSpawnable.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Zelmorant::Trevanel {
namespace {

constexpr double kAutoCompleteInterval = 0.15;
constexpr double kQuickPlayDelay = 0.2;
constexpr double kWandAimingTime = 0.75;

// In the order of CardSuit.
constexpr std::array kSuitEffects{Constants::FXClubsAssetName, Constants::FXDiamondsAssetName,
                                  Constants::FXHeartsAssetName, Constants::FXSpadesAssetName};
constexpr float kSuitEffectDelay = 0.35f;

constexpr int kCardsPerEncouragement = 10;
constexpr Color kEncouragementColor{1, 235 / 255.f, 4 / 255.f, 1};
constexpr int kEncouragementLayer = 270;

void Encourage()
{
    const auto& words = Constants::EncouragmentWords;
    const char* key = words[Engine::Current().GetRandom().Range(0, static_cast<int>(words.size()))];
    IScreens::Instance().ShowTooltip(kEncouragementChannel, LocalizationManager::Instance().GetTextValue(key),
                                     kEncouragementColor, kEncouragementLayer);
}

// The first empty foundation; else the lowest, and of equals the last.
const Pile& WandTarget(const Position& position)
{
    const Pile* target = &position.Foundations.front();
    for (const Pile& foundation : position.Foundations) {
        if (!target->IsEmpty() && foundation.GetSize() <= target->GetSize())
            target = &foundation;
    }
    return *target;
}

} // namespace

void GameBoard::OnCardPushedToPile(const Card& card, const Pile& pile)
{
    if (pile.Type() != PileType::Foundation)
        return;
    AudioManager::Instance().PlayAudioClip(AudioConstants::CardFoundation);
    TNDispatcher::Instance().Dispatch(ChangeScoreEvent{.ScoreAction = ScoreAction::ToFoundation});

    const Vec2 place = GetPileView(pile.Type(), pile.ID()).Object().WorldPosition();
    FXSpawnable::Spawn(kSuitEffects.at(static_cast<size_t>(card.Suit())), place).Play(kSuitEffectDelay);
    if (m_Position.CardsOnFoundations() % kCardsPerEncouragement == 0 && IsPlayable())
        Encourage();
}

void GameBoard::ChangeScore(ScoreAction scoreAction)
{
    m_GameState->Scoring().ChangeScore(scoreAction);
}

// The card that an unfinished foundation needs next, as it lies now. For an empty one it is the first free ace dealt.
Card GameBoard::NextCardFor(const Pile& foundation) const
{
    if (const Card* top = foundation.GetTopCard())
        return *m_Position.FindCard(top->ID() + SuitsPerDeck);
    return *m_Position.FindCard(*std::ranges::find_if(m_DeckOrder, [this](int id) {
        const Card& card = *m_Position.FindCard(id);
        return card.Rank() == CardRank::Ace && card.PileType() != PileType::Foundation;
    }));
}

// Takes the card from wherever it lies. Those that covered it close the gap.
void GameBoard::AddCardToPile(const Card& card, Pile& target)
{
    Pile& source = m_Position.GetPile(card.PileType(), card.PileID());
    const int covering = source.GetSize() - card.Index();
    source.Remove(card);
    source.SortIndexes();
    source.SortCardOrders();
    target.PushCard(card, SendCardPushedToPile);

    MoveCardViews(source.PeekFromSize(covering));
    MoveCardViews(target.PeekFromSize(1));
    CountMove();
    CheckCardStatus();
}

void GameBoard::AutoComplete()
{
    // Cards go up only from the top of their piles, which finishes the game only when every column is sorted.
    if (!IsPlayable() || m_GameState->State() != GameBoardState::Sorted || !m_Position.IsSorted())
        return;
    StopTimer();
    StartRoutine(m_AutoCompleteHandle, IfRunning::Abort, DoAutoComplete());
}

Routine GameBoard::DoAutoComplete()
{
    TNDispatcher::Instance().Dispatch(AutoCompleteAvailableEvent{.On = false});
    SetState(GameBoardState::AutoCompleting);
    EndHintDisplay();
    // A foundation's turn passes while its next card is covered. Auto-complete starts only on sorted columns, where the
    // lowest card left always lies on top, so every round takes at least one card.
    for (int turn = 0; !m_Position.IsWon(); turn = (turn + 1) % Foundations) {
        Pile& foundation = m_Position.Foundations[turn];
        if (foundation.GetSize() == CardsPerSuit)
            continue;
        if (const std::optional<Card> card = UncoveredCardFor(foundation)) {
            AddCardToPile(*card, foundation);
            co_await Seconds(kAutoCompleteInterval);
        }
    }
    OnBoardCompleted();
}

std::optional<Card> GameBoard::UncoveredCardFor(const Pile& foundation) const
{
    const Card card = NextCardFor(foundation);
    const Card* top = m_Position.GetPile(card.PileType(), card.PileID()).GetTopCard();
    return top->ID() == card.ID() ? std::optional(card) : std::nullopt;
}

void GameBoard::StartQuickPlay()
{
    if (Vurl::QuickPlay() && IsPlayable())
        StartRoutine(m_QuickPlayHandle, IfRunning::Overwrite, ExecuteQuickPlay());
}

// One step. The move that it makes starts the next.
Routine GameBoard::ExecuteQuickPlay()
{
    const std::optional<Move> move = GetAutoMove(m_Position);
    if (!move)
        co_return;
    const GameBoardState interrupted = m_GameState->State();
    SetState(GameBoardState::QuickPlay);
    co_await Seconds(kQuickPlayDelay);
    SetState(interrupted);
    ExecuteMove(*move);
}

void GameBoard::MagicWand(float delay)
{
    if (CanUseMagicWand())
        StartRoutine(m_MagicWandHandle, IfRunning::Abort, DoMagicWand(delay));
}

bool GameBoard::CanUseMagicWand() const
{
    return IsPlayable() && m_GameState->State() == GameBoardState::Playing;
}

Routine GameBoard::DoMagicWand(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    if (!CanUseMagicWand())
        co_return;

    SetState(GameBoardState::MagicWand);
    if (!IScreens::Instance().IsScreenOpen() && !Vurl::UsedMagicWand())
        co_await ExplainMagicWand();

    StartTimer();
    EndHintDisplay();
    Vurl::AddWands(-1);
    m_GameState->SetMagicWands(m_GameState->MagicWands() + 1);
    AnalyticsManager::LogEvent(AnalyticsEvent::USED_MAGIC_WAND);
    co_await Seconds(Constants::MagicWandDuration);

    const int foundation = WandTarget(m_Position).ID();
    const Card card = NextCardFor(m_Position.Foundations[foundation]);
    GetCardView(card.ID()).SetCardMovable(true);
    GetCardView(card.ID()).Highlight();
    co_await Seconds(kWandAimingTime);

    PlayWandMove(card, foundation);
    // The move may have sorted every column, or won.
    if (m_GameState->State() == GameBoardState::MagicWand)
        SetState(GameBoardState::Playing);
    SaveGame();
    // A sorted board makes no offer to auto-complete while quick play can finish it.
    if (m_GameState->State() == GameBoardState::Sorted)
        StartQuickPlay();
}

Routine GameBoard::ExplainMagicWand()
{
    const auto answered = std::make_shared<bool>(false);
    IScreens::Instance().ShowMagicWandInfo([answered](UIMessageResponse answer) {
        *answered = true;
        Vurl::SetUsedMagicWand(true);
        if (answer != UIMessageResponse::Yes)
            AnalyticsManager::LogEvent(AnalyticsEvent::CLOSED_WAND_POPUP);
    });
    co_await Until([&answered] { return *answered; });
}

void GameBoard::PlayWandMove(const Card& card, int foundation)
{
    SaveState();
    Pile& target = m_Position.Foundations[foundation];
    AddCardToPile(card, target);
    NoteProgress(m_Position.GetPile(card.PileType(), card.PileID()), target);
    RememberMove(Move::Get(MoveType::MagicWand, card.PileID(), foundation, 1));

    GetCardView(card.ID()).PlayWandFXAnimation();
    AudioManager::Instance().PlayAudioClip(AudioConstants::CardMove);
    IBoardHost::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnWandUsed);
    CheckBoardStatus();
}

} // namespace Zelmorant::Trevanel
