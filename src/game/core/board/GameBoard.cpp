// Setting up a game, dealing, and keeping the table in step with the themes and the settings.
#include "game/core/board/GameBoard.h"

#include "device/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "game/core/BoardEvents.h"
#include "game/core/IBoardHost.h"
#include "game/core/deals/Deck.h"
#include "game/core/views/CardView.h"
#include "game/core/views/GameAssets.h"
#include "game/core/views/PileView.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/essentials/SimplePool.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

namespace Zelmorant::Trevanel {
namespace {

constexpr double kDealInterval = 0.025;
constexpr double kDealSettleTime = 0.4;
constexpr double kLastCardLandingTime = 0.45;
constexpr float kFadeOutTime = 0.25f;

// Read anew on each call and passed to the layout as `invert`, whose normal side for the reserves
// is the left.
bool ReservesOnTheRight()
{
    return !Vurl::EmptyCellsLeft();
}

template <class View>
View& SpawnUnder(SceneObject& parent, const std::string& asset, Vec2 position)
{
    SceneObject& object = SimplePool::Spawn(GameAssetPath(asset), position);
    object.SetParent(&parent);
    return object.Get<View>();
}

std::string TopCards(std::span<const Pile> piles)
{
    std::string line;
    for (const Pile& pile : piles)
        line += (line.empty() ? "" : " ") + (pile.IsEmpty() ? "--" : pile.GetTopCard()->Name());
    return line;
}

} // namespace

void GameBoard::OnWake()
{
    m_FrontCardTheme = FrontCardTheme::LoadSelected();
    m_LayoutSettings =
        BoardLayout(Engine::Current().GetAssets().LoadTemplate(GameAssetPath(Constants::BoardLayoutAssetName)));
    // Init must precede the camera size, which is worked out from the selected layout.
    m_LayoutSettings.Init();
    Engine::Current().GetCamera().SetOrthographicSize(m_LayoutSettings.GetCameraSize());
    Keep(DeviceUtils::OnOrientationChange().Subscribe([this](ScreenOrientation) { m_LayoutSettings.Init(); }));
}

void GameBoard::Init(std::shared_ptr<Trevanel::GameState> gameState)
{
    ReleaseObjects();
    ++m_GameNumber;
    m_GameState = std::move(gameState);
    // A reserve count from a damaged file must not build the table; LoadGameState then refuses the game.
    m_Position = Position(ClampReserveCount(m_GameState->Trevanels()));
    m_LastMove = m_LastMoveBeforeLast = {};
    m_FoundationsEntry.clear();
    m_ClearedColumns.assign(Tableaus, false);
    m_ForbiddenMoves = {};
    m_HintMoves.clear();
    m_AutoCompleteAsked = false;

    // The piles come after m_Position, whose reserve count decides how many reserve views are
    // made.
    InitPiles();
    IBoardHost::Instance().OnNewGameStarted();
}

void GameBoard::ReleaseObjects()
{
    // Nothing that belongs to one game may go on to act on the next.
    EndHintDisplay();
    // The routines end before the maps are emptied, because DoDealCards goes on looking cards up
    // by ID and would find none.
    KillRoutines();
    m_DragCards.clear();
    // The exchange empties the map before the first Release, so code reached from a release
    // already finds IsPlayable false.
    for (const Ref<CardView>& view : std::exchange(m_Cards, {}) | std::views::values)
        view->Release();
    for (const Ref<PileView>& view : std::exchange(m_Piles, {}) | std::views::values | std::views::join)
        view->Release();
    // DoHideObjects may have faded the board, or been killed halfway through.
    Object().SetAlpha(1);
}

void GameBoard::InitPiles()
{
    for (const PileType type : {PileType::Tableau, PileType::Foundation, PileType::Reserve}) {
        for (const Pile& pile : m_Position.GetPiles(type))
            CreatePileView(pile);
    }
}

void GameBoard::CreatePileView(const Pile& pile)
{
    const Vec2 position = m_LayoutSettings.GetPilePosition(pile.Type(), pile.ID(), ReservesOnTheRight());
    auto& view = SpawnUnder<PileView>(Object(), Constants::PileAssetName, position);
    view.Load(pile, m_LayoutSettings.GetPileSize(pile.Type()), OnGetCardPosition(pile.Type(), pile.ID(), 1),
              IBoardHost::Instance().GetBackgroundThemeAssetColor());
    // GetPileView looks a pile up by its place in this list, so InitPiles has to visit the piles
    // of a type in order of ID.
    m_Piles[pile.Type()].emplace_back(view);
}

void GameBoard::CreateCards()
{
    const Deals::Deck deck(m_GameState->DealID());
    m_DeckOrder.clear();
    for (const Card& card : deck.Cards)
        CreateCardView(card);

    // The card views must exist by now, since each dealt card is announced by an event that
    // reaches the board through the store. Until Deal returns, m_Position is still the old one.
    // The same number of reserves goes in, so the pile views from InitPiles still fit.
    m_Position = deck.Deal(static_cast<int>(m_Position.Reserves.size()), SendCardPushedToPile);
    for (const int id : m_DeckOrder)
        GetCardView(id).SetCard(*m_Position.FindCard(id));
    SetState(GameBoardState::Playing);
}

void GameBoard::CreateCardView(const Card& card)
{
    auto& view = SpawnUnder<CardView>(Object(), Constants::CardAssetName, m_LayoutSettings.GetDealPosition());
    view.Load(card.Suit(), card.Rank(),
              {.TakesInput = std::bind_front(&GameBoard::IsPlayable, this),
               .OnGetCardPosition = std::bind_front(&GameBoard::OnGetCardPosition, this),
               .OnCardClicked = std::bind_front(&GameBoard::OnCardClicked, this),
               .OnCardBeginDrag = std::bind_front(&GameBoard::OnCardBeginDrag, this),
               .OnCardDrag = std::bind_front(&GameBoard::OnCardDrag, this),
               .OnCardEndDrag = std::bind_front(&GameBoard::OnCardEndDrag, this)});
    view.UpdateGraphics(m_FrontCardTheme.GetCardSprite(card.ID()));
    m_Cards[card.ID()] = view;
    // m_Cards sorts by ID, so the order of the deck is kept here for DoDealCards to send the cards
    // out in.
    m_DeckOrder.push_back(card.ID());
}

void GameBoard::DealCards()
{
    StartRoutine(m_DealCardsHandle, IfRunning::Abort, DoDealCards());
}

Routine GameBoard::DoDealCards()
{
    CheckCardStatus();
    // Dealing makes IsPlayable false, so taps and drags are refused until the last card is face
    // up.
    SetState(GameBoardState::Dealing);
    AudioManager::Instance().PlayAudioClip(AudioConstants::DealCards);

    // The interval is no whole number of frames, so the cards leave by the clock.
    double due = Engine::Current().Time();
    for (const int id : m_DeckOrder) {
        CardView* view = &GetCardView(id);
        view->MoveToPosition([view] { view->Flip(); });
        // Adding to the old due time, not to the current time, keeps the average right. At 60
        // frames a second the first four waits end about 0.033, 0.05, 0.083 and 0.1 seconds after
        // the start; a fresh wait for each card would take 0.033 every time.
        due += kDealInterval;
        co_await Until([&due] { return Engine::Current().Time() >= due; });
    }
    co_await Seconds(kDealSettleTime);
    // The fixed wait does not prove that the last flip is over, and Playing would let the player
    // touch a card still face down.
    co_await Until([this] { return std::ranges::all_of(m_Cards | std::views::values, &CardView::IsFaceUp); });
    SetState(GameBoardState::Playing);
    GenerateNewHints();
}

void GameBoard::HideObjects()
{
    StartRoutine(DoHideObjects());
}

Routine GameBoard::DoHideObjects()
{
    co_await Seconds(kLastCardLandingTime);
    co_await Tween::Fade(Object(), 0, kFadeOutTime);
    // The views are only switched off here. They stay in m_Cards and m_Piles until ReleaseObjects,
    // which the next Init calls.
    for (const Ref<SceneObject>& cardOrPile : Object().Children())
        cardOrPile->SetActive(false);
}

void GameBoard::UpdateCardSprites()
{
    // The new theme is in place before the loop, because OnGetCardPosition reads the spacing from
    // it. Only a change of spacing moves the slots, so otherwise the cards stay put.
    const bool hadExtraSpace = std::exchange(m_FrontCardTheme, FrontCardTheme::LoadSelected()).ExtraSpace;
    for (const auto& [id, view] : m_Cards) {
        view->UpdateGraphics(m_FrontCardTheme.GetCardSprite(id));
        if (m_FrontCardTheme.ExtraSpace != hadExtraSpace)
            view->FollowSlot();
    }
}

void GameBoard::UpdatePileSprites()
{
    const Color color = IBoardHost::Instance().GetBackgroundThemeAssetColor();
    for (const Ref<PileView>& view : m_Piles | std::views::values | std::views::join)
        view->SetPileThemeColor(color);
}

void GameBoard::UpdateTopPilePositions()
{
    for (const Ref<PileView>& view : m_Piles | std::views::values | std::views::join)
        view->Object().SetWorldPosition(
            m_LayoutSettings.GetPilePosition(view->Type(), view->Index(), ReservesOnTheRight()));
    for (const Ref<CardView>& view : m_Cards | std::views::values)
        view->FollowSlot();
}

Vec2 GameBoard::OnGetCardPosition(PileType type, int pileIndex, int cardIndex) const
{
    // The inverse of the split in TableauSlot: with 20 rows, card 3 of pile 2 is slot 43, and a
    // card index of 20 would land in the next column. Other piles ignore the card index, so their
    // cards share one spot.
    const int slot = type == PileType::Tableau ? cardIndex + pileIndex * m_LayoutSettings.TableauHeight() : pileIndex;
    return m_LayoutSettings.GetCardPosition(type, slot, ReservesOnTheRight(), m_FrontCardTheme.ExtraSpace);
}

void GameBoard::SetState(GameBoardState state)
{
    m_GameState->SetState(state);
    // A drag must not outlive the state that allowed it.
    if (!IsPlayable())
        ResetDragCards();
}

bool GameBoard::IsPlayable() const
{
    // The card check comes first: before the first Init m_GameState is null, and m_Cards is empty
    // then.
    return !m_Cards.empty()
           && (m_GameState->State() == GameBoardState::Playing || m_GameState->State() == GameBoardState::Sorted);
}

CardView& GameBoard::GetCardView(int id) const
{
    return *m_Cards.at(id);
}

PileView& GameBoard::GetPileView(PileType type, int index) const
{
    return *m_Piles.at(type).at(index);
}

std::vector<Vec2> GameBoard::GetFoundationPositions() const
{
    std::vector<Vec2> positions;
    // Taken from the views, so the positions follow a change of sides once UpdateTopPilePositions
    // has run.
    for (const Ref<PileView>& view : m_Piles.at(PileType::Foundation))
        positions.push_back(view->Object().WorldPosition());
    return positions;
}

std::string GameBoard::ToString() const
{
    std::string text = "HH CC DD SS\n" + TopCards(m_Position.Foundations) + "\n\n00 01 02 03\n"
                       + TopCards(m_Position.Reserves) + "\n\n00 01 02 03 04 05 06 07\n-- -- -- -- -- -- -- --";
    // The longest tableau sets the number of rows. A shorter one is filled up with two spaces, as
    // wide as the column numbers above, so that the later columns stay in line.
    const int longest = std::ranges::max(m_Position.Tableaus | std::views::transform(&Pile::GetSize));
    for (int row = 0; row < longest; ++row) {
        for (const Pile& tableau : m_Position.Tableaus) {
            text += tableau.ID() == 0 ? '\n' : ' ';
            text += row < tableau.GetSize() ? tableau.Cards()[row].Name() : "  ";
        }
    }
    return text;
}

} // namespace Zelmorant::Trevanel
