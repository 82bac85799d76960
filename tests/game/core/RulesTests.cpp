/*
 * Exercises cards, piles, moves, taps, quick play and hints on small positions written as text,
 * where "-" stands for an empty pile. A move is written as type, source index, target index and
 * number of cards. Table-driven cases fix the order of preference and the limits one by one. At
 * the end, random play on many deals compares all offered moves with a second, independent
 * judgement, so a change to the rules is checked from both sides.
 */
#include "engine/base/Random.h"
#include "game/core/deals/Deck.h"
#include "game/core/model/Hints.h"
#include "game/core/model/Rules.h"
#include "tests/game/core/support/Positions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace Zelmorant::Trevanel {
namespace {

using testing::ElementsAre;
using enum MoveType;

// Fills the tableaus that a case leaves out with a card that neither moves nor takes any of the case's cards.
Position WithNoOtherEmptyTableau(PositionText text)
{
    // A tableau left empty would raise the capacity and offer a free column, which would change
    // the answer of many cases. The same king may stand in several columns, since a case need not
    // be a full deck.
    text.Tableaus.resize(kTableauCount, "KC");
    return MakePosition(text);
}

TEST(Card, HasAnIdentityAndNames)
{
    // The ID is rank * 4 + suit, both counted from zero: 11 * 4 + 2 = 46. The four aces are thus 0
    // to 3, and adding 4 gives the next rank of the same suit.
    const Card queen(CardSuit::Hearts, CardRank::Queen);
    EXPECT_EQ(queen.ID(), 46);
    EXPECT_EQ(queen.ToString(), "QH");
    EXPECT_EQ(queen.GetSymbol(), "Q♥");
    // GetName counts differently from ID(): suit * 13 + rank, so 22 = 1 * 13 + 9 is the TD. Read
    // as an ID, 22 would be the 6H.
    EXPECT_EQ(Card::GetName(22), "TD");
    EXPECT_EQ(Card::GetRankName(9), "10");
}

TEST(Pile, TakesCardsByTheRuleOfItsType)
{
    // Foundations go up in one suit from the ace, and tableaus go down in alternating colours.
    // Ranks do not wrap round, so a king is refused on an ace. A pile of undefined type takes
    // nothing.
    const struct {
        PileType Type;
        const char* Cards;
        const char* Offered;
        bool Taken;
    } cases[] = {
        {PileType::Foundation, "", "AS", true},    {PileType::Foundation, "", "2S", false},
        {PileType::Foundation, "5H", "6H", true},  {PileType::Foundation, "5H", "6D", false},
        {PileType::Foundation, "5H", "7H", false}, {PileType::Tableau, "", "4D", true},
        {PileType::Tableau, "5H", "4S", true},     {PileType::Tableau, "5H", "4D", false},
        {PileType::Tableau, "5H", "6S", false},    {PileType::Tableau, "AH", "KS", false},
        {PileType::Reserve, "", "KS", true},       {PileType::Reserve, "5H", "4S", false},
        {PileType::Undefined, "", "AS", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakePile(c.Type, c.Cards).CanPush(CardNamed(c.Offered)), c.Taken) << c.Offered << " on " << c.Cards;
}

TEST(Pile, CountsTheCardsOfItsRunThatFitATarget)
{
    // The run is 8C 7D 6S 5H, since 9C and 8C are both black. A filled target takes the part of
    // the run that starts one rank below it: 8S takes 7D 6S 5H, which is 3. TD gets 0, because the
    // 9C that would fit lies outside the run.
    const Pile pile = MakePile(PileType::Tableau, "9C 8C 7D 6S 5H");
    const std::pair<const char*, int> cases[] = {{"", 4},   {"9H", 4}, {"9S", 0}, {"8S", 3},
                                                 {"6C", 1}, {"5S", 0}, {"TD", 0}};
    for (const auto& [target, count] : cases)
        EXPECT_EQ(pile.CountMovable(MakePile(PileType::Tableau, target)), count) << target;

    const Pile empty(PileType::Tableau, 1);
    // Only a card inside the run can be moved: 8C starts it, 9C lies below it, and 2C is not in
    // the pile at all.
    EXPECT_TRUE(pile.CanMove(CardNamed("8C"), empty));
    EXPECT_FALSE(pile.CanMove(CardNamed("9C"), empty));
    EXPECT_FALSE(pile.CanMove(CardNamed("2C"), empty));
}

TEST(Pile, KeepsItsRunAndItsPlacesRightWhenACardIsPulledFromUnderOthers)
{
    Pile pile = MakePile(PileType::Tableau, "8C 7D AS 6S 5H");
    // Valid places end at 4 in a pile of five. Neither this call nor removing the absent KD may
    // change the pile.
    EXPECT_FALSE(pile.PopAt(5));
    pile.Remove(CardNamed("KD"));
    pile.Remove(CardNamed("AS"));
    pile.SortIndexes();
    pile.SortCardOrders();
    EXPECT_EQ(pile, MakePile(PileType::Tableau, "8C 7D 6S 5H"));
    // Without the ace, the 6S lies on the 7D again, so the run must grow back to four cards.
    // Places count from 1 and Order is 10 more than the place, which makes 14 for the fourth card.
    EXPECT_EQ(pile.SortedSize(), 4);
    EXPECT_EQ(pile.GetTopCard()->Order(), 14);
}

TEST(Pile, MovesOnlyOneCardToAReserveCellOrAFoundation)
{
    for (const PileType type : {PileType::Reserve, PileType::Foundation}) {
        // This is a proper run and the AS alone could go to either target, so the refusal comes
        // from the number of cards. A refused move must leave the source and the list of moved
        // cards untouched.
        Pile source = MakePile(PileType::Tableau, "2H AS");
        Pile target(type, 0);
        std::vector<std::uint8_t> moved;
        EXPECT_FALSE(source.Move(target, 2, moved));
        EXPECT_EQ(source.GetSize(), 2);
        EXPECT_TRUE(moved.empty());
    }
}

TEST(Rules, ApplyingAMoveAnnouncesEachCardInItsNewPlace)
{
    Position position = MakePosition({{"2D 7D 6S", "8C"}});
    std::vector<std::string> heard;
    // The listener is called card by card, from the lowest of the run upwards, and already sees
    // the new place: the 8C is at 1, so the 7D arrives at 2 and the 6S at 3.
    const MoveResult result = ApplyMove(position, {TableauToTableau, 0, 1, 2}, [&](const Pile& pile, const Card& card) {
        heard.push_back(fmt::format("{} {} {}", card.Name(), pile.ID(), card.Index()));
    });
    EXPECT_THAT(heard, ElementsAre("7D 1 2", "6S 1 3"));
    EXPECT_THAT(result.MovedCards, ElementsAre(CardNamed("7D").ID(), CardNamed("6S").ID()));
    EXPECT_EQ(position, MakePosition({{"2D", "8C 7D 6S"}}));
}

TEST(Rules, ARunCanGoBackWhenItLeftItsOwnRunOrAnEmptyColumn)
{
    // The 7D may return onto the 8S or into the column it emptied, but the rules would not let it
    // back onto the 2D.
    const std::pair<const char*, bool> cases[] = {{"8S 7D 6S", true}, {"7D 6S", true}, {"2D 7D 6S", false}};
    for (const auto& [source, canGoBack] : cases) {
        Position position = MakePosition({{source, "8C"}});
        EXPECT_EQ(ApplyMove(position, {TableauToTableau, 0, 1, 2}).CanGoBack, canGoBack) << source;
    }
}

TEST(Rules, CapacityDoublesWithEachSpareTableau)
{
    // Capacity is (free cells + 1), doubled for each empty tableau other than the target. With two
    // free cells and one empty column that gives 3 onto that column and 3 * 2 = 6 onto a filled
    // one. The last case names no cells and gets four free ones: 5 * 2 = 10 and 5 * 4 = 20.
    const struct {
        PositionText Text;
        int OntoFirst;
        int OntoLast;
    } cases[] = {
        {{{}, "AC AD"}, 1, 1},        {{{}, "AC - -"}, 3, 3}, {{{"-"}, "AC"}, 1, 2},
        {{{"-"}, "AC - AD -"}, 3, 6}, {{{"-", "-"}}, 10, 20},
    };
    for (const auto& c : cases) {
        const Position position = WithNoOtherEmptyTableau(c.Text);
        EXPECT_EQ(GetMaxMoveSize(position, position.Tableaus.front()), c.OntoFirst);
        EXPECT_EQ(GetMaxMoveSize(position, position.Tableaus.back()), c.OntoLast);
        EXPECT_EQ(GetMaxMoveSize(position, position.Foundations.front()), 1);
    }
}

TEST(Rules, RefusesMovesThatMakeNoSense)
{
    const Position position = MakePosition({{"2H AS", "3C"}, "5D -"});
    // In order: onto itself, black on black, no cards, more cards than the pile has, from an empty
    // column, from a column that does not exist, into a filled cell, into a cell that does not
    // exist, two cards into one cell, a wand, a three on an empty foundation, and the hint that is
    // not a move.
    const Move cases[] = {
        {TableauToTableau, 0, 0, 1}, {TableauToTableau, 0, 1, 1},    {TableauToTableau, 0, 2, 0},
        {TableauToTableau, 0, 2, 3}, {TableauToTableau, 2, 3, 1},    {TableauToTableau, 8, 2, 1},
        {TableauToReserve, 0, 0, 1}, {TableauToReserve, 0, 2, 1},    {TableauToReserve, 0, 1, 2},
        {MagicWand, 0, 0, 1},        {TableauToFoundation, 1, 0, 1}, {ToEmptySpace},
    };
    for (const Move move : cases)
        EXPECT_FALSE(IsLegalMove(position, move)) << move.ToString();
    // The run that the cases above misuse can be moved onto the 3C, so they are not refused merely
    // because the position is stuck.
    EXPECT_TRUE(IsLegalMove(position, {TableauToTableau, 0, 1, 2}));
}

TEST(Rules, ATapTakesTheFirstPlaceInOrderOfPreference)
{
    // The order is foundation, filled tableau, then an empty tableau or a cell as Priority says. A
    // run of several cards cannot use a cell, whatever the priority. In "run to empty" two free
    // cells carry exactly 3 cards, as the target column does not count; with one cell the limit is
    // 2 and the tap finds nothing.
    const struct {
        const char* Why;
        PositionText Text;
        const char* Tapped;
        std::optional<Move> Chosen;
        EmptyPilePriority Priority = EmptyPilePriority::Tableau;
    } cases[] = {
        {"foundation first", {{"3S", "2H"}, "-", "AC AH"}, "2H", Move{TableauToFoundation, 1, 1, 1}},
        {"filled before empty", {{"-", "2H", "3S", "3C"}}, "2H", Move{TableauToTableau, 1, 2, 1}},
        {"a lone card changes column", {{"2H", "-", "-"}}, "2H", Move{TableauToTableau, 0, 1, 1}},
        {"reserve preferred", {{"2H", "-"}, "9D -"}, "2H", Move{TableauToReserve, 0, 1, 1}, EmptyPilePriority::Reserve},
        {"preferred but full", {{"2H", "-"}, "9D"}, "2H", Move{TableauToTableau, 0, 1, 1}, EmptyPilePriority::Reserve},
        {"reserve last", {{"2H"}}, "2H", Move{TableauToReserve, 0, 0, 1}},
        {"out of a reserve", {{"-"}, "2H -"}, "2H", Move{ReserveToTableau, 0, 0, 1}, EmptyPilePriority::Reserve},
        {"never cell to cell", {{}, "2H -"}, "2H", std::nullopt},
        {"never off a foundation", {{"3S", "-"}, "-", "2H"}, "2H", std::nullopt},
        {"run to filled", {{"-", "7D 6S 5H", "8C"}, "-"}, "7D", Move{TableauToTableau, 1, 2, 3}},
        {"run to empty", {{"-", "7D 6S 5H"}, "- -"}, "7D", Move{TableauToTableau, 1, 0, 3}, EmptyPilePriority::Reserve},
        {"run over capacity", {{"-", "7D 6S 5H"}, "-"}, "7D", std::nullopt},
        {"not a run", {{"-", "7D 6S 4H", "8C"}}, "7D", std::nullopt},
        {"covered ace", {{"AD 9S"}}, "AD", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetClickMove(WithNoOtherEmptyTableau(c.Text), CardNamed(c.Tapped), c.Priority), c.Chosen) << c.Why;
}

TEST(Rules, QuickPlayEmptiesTableausBeforeReserveCells)
{
    Position position = MakePosition({{"5C", "2S AH", "AS"}, "AD 9C"});
    std::vector<Move> moves;
    // Each move is applied before the next is asked for, as it may free another: the 2S can go up
    // only after the AH has left it and the AS has gone up. The loop ends with 5C and 9C still in
    // place.
    while (const std::optional<Move> move = GetAutoMove(position)) {
        ApplyMove(position, *move);
        moves.push_back(*move);
    }
    EXPECT_THAT(moves, ElementsAre(Move{TableauToFoundation, 1, 0, 1}, Move{TableauToFoundation, 2, 1, 1},
                                   Move{TableauToFoundation, 1, 1, 1}, Move{ReserveToFoundation, 0, 2, 1}));
}

TEST(Hints, TheFirstRuleThatFindsAnythingDecides)
{
    // A card that can go to a foundation is hinted alone, even if others could go too. Otherwise
    // runs and reserve cards share one list of at most five; in that case 8S onto 9D would be the
    // sixth. An empty column is hinted only for a run that leaves cards behind, so "4H 3S" stays.
    // ToEmptySpace is the answer while there is still room, and an empty list means stuck.
    const struct {
        const char* Why;
        PositionText Text;
        std::vector<Move> Hints;
    } cases[] = {
        {"reserve to foundation", {{"AS"}, "9D AH AD"}, {{ReserveToFoundation, 1, 0, 1}}},
        {"tableau to foundation", {{"2H", "AS", "AC"}}, {{TableauToFoundation, 1, 0, 1}}},
        {"runs, then reserve cards",
         {{"2D 7D 6S", "8C"}, "7H -"},
         {{TableauToTableau, 0, 1, 2}, {ReserveToTableau, 0, 1, 1}}},
        {"five at most",
         {{"7D", "7H", "8C", "8S", "9D"}, "-"},
         {{TableauToTableau, 0, 2, 1},
          {TableauToTableau, 0, 3, 1},
          {TableauToTableau, 1, 2, 1},
          {TableauToTableau, 1, 3, 1},
          {TableauToTableau, 2, 4, 1}}},
        {"a run off a longer column", {{"4H 3S", "2D 7D 6S", "-", "-"}}, {{TableauToTableau, 1, 2, 2}}},
        {"never part of a run", {{"2D 7D 6S", "7H"}}, {{ToEmptySpace}}},
        {"over capacity and stuck", {{"2D 7D 6S", "8C"}, "3H"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetHintMoves(WithNoOtherEmptyTableau(c.Text)), c.Hints) << c.Why;
}

TEST(Hints, DoNotTakeAMoveBackUntilOneOfItsColumnsChanges)
{
    Position position = WithNoOtherEmptyTableau({{"8S 7D", "-", "2C"}});
    ForbiddenMoves forbidden;
    // Keeps the position and the record in step: Update needs the CanGoBack that ApplyMove has
    // just worked out for this same move.
    const auto play = [&](Move move) { forbidden.Update(move, ApplyMove(position, move).CanGoBack); };

    play({TableauToTableau, 0, 1, 1});
    // A king goes to a cell and back. This touches neither column 0 nor column 1, so 7D back onto
    // 8S stays forbidden.
    play({TableauToReserve, 3, 0, 1});
    play({ReserveToTableau, 0, 3, 1});
    EXPECT_THAT(GetHintMoves(position, forbidden), ElementsAre(Move{ToEmptySpace}));

    // Now the 7D itself leaves column 1 and returns. The cards lie as before, but the column has
    // changed, and that lifts the ban.
    play({TableauToReserve, 1, 0, 1});
    play({ReserveToTableau, 0, 1, 1});
    EXPECT_THAT(GetHintMoves(position, forbidden), ElementsAre(Move{TableauToTableau, 1, 0, 1}));
}

// Judges a move from the cards alone, sharing no code with the rules under test.
bool IsSound(const Position& position, Move move)
{
    const std::vector<Card>& source = position.GetPile(move.GetFromPile(), move.From).Cards();
    const std::vector<Card>& target = position.GetPile(move.GetToPile(), move.To).Cards();
    // An empty source fails here for any size, which is what allows back() and end() - Size
    // further down.
    if (&source == &target || move.Size < 1 || move.Size > source.size())
        return false;
    if (move.GetToPile() == PileType::Reserve)
        return move.Size == 1 && target.empty();
    // IDs below 4 are the aces. Adding 4 keeps the suit and raises the rank by one.
    if (move.GetToPile() == PileType::Foundation)
        return move.Size == 1
               && (target.empty() ? source.back().ID() < 4 : source.back().ID() == target.back().ID() + 4);

    int capacity = 1;
    for (const Pile& pile : position.Reserves)
        capacity += pile.Cards().empty();
    // By now the target is known to be a tableau, so To can be compared with tableau IDs. An empty
    // target is about to be filled and gives no extra room.
    for (const Pile& pile : position.Tableaus)
        capacity *= pile.Cards().empty() && pile.ID() != move.To ? 2 : 1;
    std::vector<Card> run(source.end() - move.Size, source.end());
    // With the target's top card put in front, one scan checks both the run itself and the place
    // where it joins the target.
    if (!target.empty())
        run.insert(run.begin(), target.back());
    const auto breaksRun = [](const Card& lower, const Card& upper) {
        return lower.ID() / 4 != upper.ID() / 4 + 1 || lower.Color() == upper.Color();
    };
    return move.Size <= capacity && std::ranges::adjacent_find(run, breaksRun) == run.end();
}

std::vector<Move> EveryTapAndHint(const Position& position, const ForbiddenMoves& forbidden, EmptyPilePriority priority)
{
    std::vector<Move> moves = GetHintMoves(position, forbidden);
    // This hint points at free space and names no cards, so it can be neither judged nor played.
    std::erase(moves, Move{ToEmptySpace});
    for (int id = 0; id < kCardsPerDeck; ++id)
        if (const std::optional<Move> move = GetClickMove(position, Card::FromID(id), priority))
            moves.push_back(*move);
    return moves;
}

TEST(Rules, RandomPlayOffersOnlyLegalMovesAndLosesNoCard)
{
    constexpr int kDeals = 100;
    constexpr int kMovesPerDeal = 60;
    // The fixed seed makes a failure repeatable.
    Random random(1);
    int runsMoved = 0;
    for (int deal = 1; deal <= kDeals; ++deal) {
        const int reserves = 1 + deal % kMaxReserveCount;
        // The upper bound of Range is exclusive, as its use as an index into moves below needs, so
        // this picks 0 or 1.
        const auto priority = static_cast<EmptyPilePriority>(random.Range(0, 2));
        Position position = Deals::Deck(deal).Deal(reserves);
        // Random play from a full deal jams at once. Sending the low cards up opens the columns.
        for (int id = 0; id < deal % 10 * kSuitsPerDeck; ++id) {
            // Copied, because the card is still needed after it has been removed from its pile.
            // IDs rise by rank, so each foundation is filled from the ace up: deal 37 sends 7 * 4
            // = 28 cards, the aces to the sevens.
            const Card card = *position.FindCard(id);
            position.GetPile(card.PileType(), card.PileID()).Remove(card);
            position.Foundations[id % kSuitsPerDeck].PushCard(card);
        }
        // Builds the position afresh from its piles after cards were pulled from under others.
        // value() throws if the prepared position is refused.
        position = Position::FromPiles(position.ToPiles(), reserves).value();

        ForbiddenMoves forbidden;
        for (int step = 0; step < kMovesPerDeal; ++step) {
            const std::vector<Move> moves = EveryTapAndHint(position, forbidden, priority);
            if (moves.empty())
                break;
            // Judges all that is offered, not just the one move that is then played.
            for (const Move move : moves)
                ASSERT_TRUE(IsSound(position, move)) << "deal " << deal << ": " << move.ToString();
            const Move move = moves[random.Range(0, static_cast<int>(moves.size()))];
            forbidden.Update(move, ApplyMove(position, move).CanGoBack);
            runsMoved += move.Size > 1;
            // FromPiles refuses a lost or doubled card, and the comparison shows that the position
            // kept up move by move equals one built from its cards.
            ASSERT_EQ(Position::FromPiles(position.ToPiles(), reserves), position) << "deal " << deal;
        }
    }
    // Guards against a test that proves little: if play jammed early or moved single cards only,
    // the capacity rule would hardly be tried.
    EXPECT_GT(runsMoved, kDeals);
}

} // namespace
} // namespace Zelmorant::Trevanel
