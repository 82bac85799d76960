/*
 * Builds a table of piles, rebuilds one from saved piles while checking it, and answers lookups
 * and counts on it. The const GetPiles is the one place that maps a type to its list; HasPile,
 * both GetPile overloads, ToPiles and FindCard go through it. FromPiles fills a fresh position
 * card by card and hands it out once all checks have passed.
 */
#include "game/core/model/Position.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

namespace {

constexpr std::array kSnapshotOrder{PileType::Foundation, PileType::Reserve, PileType::Tableau};

std::vector<Pile> EmptyPiles(PileType type, int count)
{
    std::vector<Pile> piles;
    for (int id = 0; id < count; ++id)
        piles.emplace_back(type, id);
    return piles;
}

} // namespace

Position::Position(int reserveCount)
    : Foundations(EmptyPiles(PileType::Foundation, kFoundationCount))
    , Reserves(EmptyPiles(PileType::Reserve, reserveCount))
    , Tableaus(EmptyPiles(PileType::Tableau, kTableauCount))
{
}

std::optional<Position> Position::FromPiles(std::span<const Pile> piles, int reserveCount)
{
    // With 2 reserve cells this asks for 4 + 2 + 8 = 14 piles. As the count is exact and the loop
    // refuses unknown and repeated piles, every pile is accounted for at the end.
    if (!IsValidReserveCount(reserveCount) || std::ssize(piles) != kFoundationCount + reserveCount + kTableauCount)
        return std::nullopt;

    Position position(reserveCount);
    // Holds addresses inside position, not in the input, so two saved piles with the same type and
    // index collide.
    std::set<const Pile*> seenPiles;
    std::bitset<kCardsPerDeck> seenCards;
    for (const Pile& saved : piles) {
        if (!position.HasPile(saved.Type(), saved.ID()))
            return std::nullopt;
        Pile& pile = position.GetPile(saved.Type(), saved.ID());
        if (!seenPiles.insert(&pile).second)
            return std::nullopt;
        // Pushing the cards afresh sets their places and the sorted run, whatever the file said of those.
        for (const Card& card : saved.Cards()) {
            // IsValid comes before the card's number is used as an index. Tableaus skip CanPush,
            // since a dealt column need not be in order.
            if (!card.IsValid() || seenCards[card.ID()] || (pile.Type() != PileType::Tableau && !pile.CanPush(card)))
                return std::nullopt;
            seenCards.set(card.ID());
            pile.PushCard(card);
        }
    }
    if (!seenCards.all())
        return std::nullopt;
    return position;
}

std::vector<Pile> Position::ToPiles() const
{
    std::vector<Pile> piles;
    piles.reserve(Foundations.size() + Reserves.size() + Tableaus.size());
    for (const PileType type : kSnapshotOrder)
        std::ranges::copy(GetPiles(type), std::back_inserter(piles));
    return piles;
}

std::span<const Pile> Position::GetPiles(PileType type) const
{
    switch (type) {
    case PileType::Foundation: return Foundations;
    case PileType::Reserve: return Reserves;
    case PileType::Tableau: return Tableaus;
    default: return {};
    }
}

bool Position::HasPile(PileType type, int index) const
{
    return index >= 0 && index < std::ssize(GetPiles(type));
}

const Pile& Position::GetPile(PileType type, int index) const
{
    if (!HasPile(type, index))
        throw std::out_of_range(fmt::format("There is no pile {} of type {}", index, static_cast<int>(type)));
    return GetPiles(type)[index];
}

Pile& Position::GetPile(PileType type, int index)
{
    // The cast is sound because this overload runs on a non-const position; the const one does the
    // bounds check and throws.
    return const_cast<Pile&>(std::as_const(*this).GetPile(type, index));
}

const Card* Position::FindCard(int id) const
{
    for (const PileType type : kSnapshotOrder)
        for (const Pile& pile : GetPiles(type))
            if (const auto found = std::ranges::find(pile.Cards(), id, &Card::ID); found != pile.Cards().end())
                return &*found;
    return nullptr;
}

int Position::CardsOnFoundations() const
{
    int count = 0;
    for (const Pile& pile : Foundations)
        count += pile.GetSize();
    return count;
}

bool Position::IsWon() const
{
    return CardsOnFoundations() == kCardsPerDeck;
}

bool Position::IsSorted() const
{
    // An empty tableau passes, as 0 equals 0. Cards in reserve cells are not looked at.
    return std::ranges::all_of(Tableaus, [](const Pile& pile) { return pile.SortedSize() == pile.GetSize(); });
}

} // namespace Zelmorant::Trevanel
