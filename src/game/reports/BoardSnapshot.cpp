/*
 * Converts a Position into card numbers per pile, and that into compressed text and back. Of
 * builds the snapshot, CompressToBase64 packs its JSON, and ReportSnapshotService wraps the packed
 * text in a second JSON object as the request's body. Load undoes the packing.
 */
#include "game/reports/BoardSnapshot.h"

#include "engine/base/Encoding.h"
#include "engine/base/Gzip.h"
#include "engine/base/Json.h"

#include <stdexcept>

namespace Zelmorant::Trevanel::Snapshots {
namespace {

// A real one has a few hundred bytes.
constexpr std::size_t kLongestJson = 16 * 1024;

std::vector<int> CardIDs(const Pile& pile)
{
    std::vector<int> ids;
    for (const Card& card : pile.Cards())
        ids.push_back(card.ID());
    return ids;
}

} // namespace

BoardSnapshot BoardSnapshot::Of(const Position& position)
{
    BoardSnapshot snapshot;
    // Each pile is stored under its own ID and not its place in the loop. The at call throws if an
    // ID lies outside the array.
    for (const Pile& pile : position.Tableaus)
        snapshot.Tableaus.at(pile.ID()) = CardIDs(pile);
    for (const Pile& pile : position.Foundations)
        snapshot.Foundations.at(pile.ID()) = CardIDs(pile);
    // A reserve cell is a single number: its top card, or -1 when empty. Cells that the position
    // does not have keep the -1 they start with.
    for (const Pile& pile : position.Reserves)
        snapshot.Reserves.at(pile.ID()) = pile.IsEmpty() ? kEmptyCell : pile.GetTopCard()->ID();
    return snapshot;
}

std::string BoardSnapshot::CompressToBase64() const
{
    return EncodeBase64(Gzip(ToJson(*this)));
}

std::string BoardSnapshot::DecompressFromBase64(std::string_view base64)
{
    // Unpacking is given a limit of 16384 bytes, so that a short text cannot expand without bound.
    std::optional<std::string> json = Gunzip(DecodeBase64(base64).value_or(""), kLongestJson);
    if (!json)
        throw std::invalid_argument("Not a compressed board snapshot");
    return std::move(*json);
}

// The text is unpacked and parsed before the assignment, so a throw there leaves this snapshot as
// it was.
void BoardSnapshot::Load(std::string_view compressedJson)
{
    *this = FromJson<BoardSnapshot>(DecompressFromBase64(compressedJson));
}

// The parameters run time, cards, moves, but SvSnapshot is filled by position as moves, time,
// cards, seed. All are int, so the compiler would not notice a swap. The boardId travels as seed.
ReportSnapshotService::ReportSnapshotService(const BoardSnapshot& state, int boardId, int time, int cards, int moves)
    : BaseServiceRequest({.Path = "/game/trevanelapp/log/snapshot", .Tokens = TokenType::SESSION},
                         ToJson(SvSnapshot{state.CompressToBase64(), moves, time, cards, boardId}))
{
}

} // namespace Zelmorant::Trevanel::Snapshots
