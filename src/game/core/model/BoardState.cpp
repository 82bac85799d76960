/*
 * Checks boards that come from a save, and freezes a board together with its JSON so that saving
 * it again only copies text.
 */
#include "game/core/model/BoardState.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "game/core/model/Scoring.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

std::string BoardState::NewID(Random& random)
{
    return fmt::format("{:06x}", random.Next() & 0xffffff);
}

std::optional<Position> BoardState::ToPosition(int reserveCount) const
{
    // The foundation cards are only checked here; the position is built from the piles alone.
    if (!std::ranges::all_of(FoundationsEntry, &Card::IsValid))
        return std::nullopt;
    return Position::FromPiles(Piles, reserveCount);
}

// The new state copies the ID before the assignment overwrites the old one.
void BoardState::Reset()
{
    *this = {.ID = ID};
}

void BoardState::OnAfterDeserialize()
{
    if (ClearedColumns.size() != kTableauCount)
        ClearedColumns.assign(kTableauCount, false);
    Score = std::clamp(Score, 0, kLargestSavedCount);
}

Snapshot::Snapshot(BoardState state)
{
    // The text must be written before the state is moved away on the line that freezes both.
    std::string json = ToJson(state);
    json.shrink_to_fit();
    m_Frozen = std::make_shared<const Frozen>(Frozen{std::move(state), std::move(json)});
}

Snapshot::Snapshot()
    : Snapshot(BoardState())
{
}

void Snapshot::WriteJson(JsonWriter& writer) const
{
    writer.Raw(m_Frozen->Json);
}

// This makes a new frozen state, so copies that share the old one do not change.
void Snapshot::ReadJson(const JsonValue& json)
{
    *this = Snapshot(json.As<BoardState>());
}

} // namespace Zelmorant::Trevanel
