// The board at one moment, as undo and resuming need it. A BoardState is filled in freely; a Snapshot is one that
// is frozen, which is how a GameState keeps them.
#pragma once

#include "game/core/model/Move.h"
#include "game/core/model/Position.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Keel {
class JsonValue;
class JsonWriter;
class Random;
} // namespace Keel

namespace Zelmorant::Trevanel {

struct BoardState {
    std::vector<Pile> Piles; // as Position::ToPiles lists them
    std::vector<Card> FoundationsEntry;
    std::vector<bool> ClearedColumns;
    Move LastMove;
    Move LastMoveBeforeLast;
    int Score = 0;
    std::string ID; // only tells snapshots apart in logs

    // Six random hex digits.
    static std::string NewID(Random& random);

    // Nothing when the state is damaged: see Position::FromPiles.
    std::optional<Position> ToPosition(int reserveCount) const;
    // Empties everything but the ID.
    void Reset();

    void Fields(auto& field)
    {
        field("_Piles", Piles);
        field("_FoundationsEntry", FoundationsEntry);
        field("_ClearedColumns", ClearedColumns);
        field("_LastMove", LastMove);
        field("_LastMoveOfBeforeLast", LastMoveBeforeLast);
        field("_Score", Score);
        field("_ID", ID);
    }
    void OnAfterDeserialize();
};

// The whole game is saved after every move, and snapshots are nearly all of it. So each one's JSON is written once,
// when it is made, and copies of a snapshot share both the state and the text.
class Snapshot {
public:
    explicit Snapshot(BoardState state);
    Snapshot();

    const BoardState& operator*() const { return m_Frozen->State; }
    const BoardState* operator->() const { return &m_Frozen->State; }

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonValue& json);

private:
    struct Frozen {
        BoardState State;
        std::string Json;
    };

    std::shared_ptr<const Frozen> m_Frozen;
};

} // namespace Zelmorant::Trevanel
