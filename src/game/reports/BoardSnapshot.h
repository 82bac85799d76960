// One position as the backend wants it, and the request that carries it there with the rest of the game's figures.
// Cards are their identity numbers, bottom card first. The board's own snapshots for undo are another matter.
#pragma once

#include "game/core/model/Position.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel::Snapshots {

struct BoardSnapshot {
    static constexpr int kEmptyCell = -1;

    static BoardSnapshot Of(const Position& position);

    // The JSON, gzipped, in Base64.
    std::string CompressToBase64() const;
    // These two throw when the text is not of that form.
    static std::string DecompressFromBase64(std::string_view base64);
    void Load(std::string_view compressedJson);

    // The keys are "T1" to "T8", "F1" to "F4" and "R1" to "R4".
    void Fields(auto& field)
    {
        const auto numbered = [&field](char letter, auto& piles) {
            int number = 0;
            for (auto& pile : piles)
                field(letter + std::to_string(++number), pile);
        };
        numbered('T', Tableaus);
        numbered('F', Foundations);
        numbered('R', Reserves);
    }

    bool operator==(const BoardSnapshot&) const = default;

    std::array<std::vector<int>, kTableauCount> Tableaus;
    std::array<std::vector<int>, kFoundationCount> Foundations;
    std::array<int, kMaxReserveCount> Reserves{kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
};

struct SvSnapshot {
    std::string snapshot;
    int moves = 0; // at the win
    int time = 0;  // milliseconds from the snapshot to the win
    int cards = 0; // off the foundations in the snapshot
    int seed = 0;

    void Fields(auto& field)
    {
        field("snapshot", snapshot);
        field("moves", moves);
        field("time", time);
        field("cards", cards);
        field("seed", seed);
    }
};

struct ReportSnapshotService final : BaseServiceRequest {
    ReportSnapshotService(const BoardSnapshot& state, int boardId, int time, int cards, int moves);
};

} // namespace Zelmorant::Trevanel::Snapshots
