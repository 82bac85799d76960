/*
 * Turns short card names into cards, piles and whole positions. MakePosition splits the reserve
 * and foundation texts into words, one for each pile, and a name that matches no card makes
 * CardNamed throw. Foundations are built from their top cards alone.
 */
#include "tests/game/core/support/Positions.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Zelmorant::Trevanel {

namespace {

constexpr std::string_view kEmptyPile = "-";

std::vector<std::string> Words(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void PushNamed(Pile& pile, std::string_view cards)
{
    for (const std::string& name : Words(cards))
        if (name != kEmptyPile)
            pile.PushCard(CardNamed(name));
}

void BuildUpTo(Pile& foundation, const Card& top)
{
    // Cards of one suit lie kSuitsPerDeck apart. With four suits, a top ID of 9 starts at 9 % 4 =
    // 1 and pushes 1, 5 and 9.
    for (int id = top.ID() % kSuitsPerDeck; id <= top.ID(); id += kSuitsPerDeck)
        foundation.PushCard(Card::FromID(id));
}

} // namespace

Card CardNamed(std::string_view name)
{
    for (int id = 0; id < kCardsPerDeck; ++id)
        if (Card::FromID(id).Name() == name)
            return Card::FromID(id);
    throw std::invalid_argument("No card is named " + std::string(name));
}

Pile MakePile(PileType type, std::string_view cards)
{
    Pile pile(type, 0);
    PushNamed(pile, cards);
    return pile;
}

Position MakePosition(const PositionText& text)
{
    const std::vector<std::string> reserves = Words(text.Reserves);
    const std::vector<std::string> foundations = Words(text.Foundations);
    // The number of words sets the number of cells, so "KS KH" makes two.
    Position position(static_cast<int>(reserves.size()));
    for (std::size_t index = 0; index < text.Tableaus.size(); ++index)
        PushNamed(position.Tableaus.at(index), text.Tableaus[index]);
    for (std::size_t index = 0; index < reserves.size(); ++index)
        PushNamed(position.Reserves[index], reserves[index]);
    // A word goes to the foundation at its own place, so each empty one before it needs a "-".
    for (std::size_t index = 0; index < foundations.size(); ++index)
        if (foundations[index] != kEmptyPile)
            BuildUpTo(position.Foundations.at(index), CardNamed(foundations[index]));
    return position;
}

void PrintTo(const Card& card, std::ostream* out)
{
    *out << card.ToString();
}

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.ToString();
}

} // namespace Zelmorant::Trevanel
