#include "tools/solver/Solver.h"

#include "game/core/model/Rules.h"
#include "tools/solver/Layout.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <queue>
#include <unordered_set>

namespace Zelmorant::Trevanel::Solver {

namespace {

// What a move already made weighs against the estimate. More gives shorter solutions and longer searches.
constexpr int kMoveCost = 2;

// A best-first search. It prunes nothing that could be the only way to a win, so running dry is a proof.
class Search {
public:
    Search(const Position& start, const Options& options)
        : m_Options(options)
        , m_Sweep(options.QuickPlay ? Layout::Sweep::Everything : Layout::Sweep::Unneeded)
    {
        Visit({Layout(start)});
    }

    Verdict Run()
    {
        std::vector<Move> moves;
        while (!m_Open.empty()) {
            const int index = -m_Open.top().second;
            m_Open.pop();
            if (m_Nodes[index].Cards.IsWon()) {
                m_Win = index;
                return Verdict::Winnable;
            }
            if (Effort() >= m_Options.MaxPositions)
                return Verdict::Undecided;
            m_Nodes[index].Cards.ListMoves(moves);
            for (const Move move : moves)
                Visit(After(index, move));
        }
        return Verdict::Unwinnable;
    }

    int Effort() const { return static_cast<int>(m_Nodes.size()); }

    // The player's moves to the win. Without quick play they include the cards that the search swept up.
    std::vector<Move> WinningMoves() const
    {
        std::vector<int> path;
        for (int index = m_Win; index > 0; index = m_Nodes[index].Parent)
            path.push_back(index);
        std::ranges::reverse(path);

        std::vector<Move> moves;
        Layout cards = m_Nodes.front().Cards;
        for (const int index : path) {
            moves.push_back(m_Nodes[index].LastMove);
            cards.Apply(moves.back());
            cards.SendUp(m_Sweep, m_Options.QuickPlay ? nullptr : &moves);
        }
        return moves;
    }

private:
    struct Node {
        Layout Cards;
        Move LastMove;
        int Parent = 0;
        int Depth = 0;
    };
    // The cost, then the negated node index: among equals the newest position goes first.
    using Candidate = std::pair<int, int>;

    Node After(int parent, Move move) const
    {
        Node node{m_Nodes[parent].Cards, move, parent, m_Nodes[parent].Depth + 1};
        node.Cards.Apply(move);
        node.Cards.SendUp(m_Sweep);
        return node;
    }

    void Visit(const Node& node)
    {
        if (!m_Seen.insert(node.Cards.Fingerprint()).second)
            return;
        m_Open.emplace(node.Cards.Estimate() + node.Depth * kMoveCost, -Effort());
        m_Nodes.push_back(node);
    }

    Options m_Options;
    Layout::Sweep m_Sweep;
    std::vector<Node> m_Nodes;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> m_Open;
    std::pmr::monotonic_buffer_resource m_Arena;
    std::pmr::unordered_set<std::uint64_t> m_Seen{&m_Arena};
    int m_Win = 0;
};

void Play(Position& position, Move move, bool quickPlay)
{
    ApplyMove(position, move);
    if (quickPlay)
        while (const std::optional<Move> next = GetAutoMove(position))
            ApplyMove(position, *next);
}

// Which foundation a suit has depends on the order in which the aces went up, so only playing the moves tells.
void ChooseFoundations(Position position, std::span<Move> moves, bool quickPlay)
{
    for (Move& move : moves) {
        if (move.GetToPile() == PileType::Foundation) {
            const Card& card = *position.GetPile(move.GetFromPile(), move.From).GetTopCard();
            move = Move::Get(move.Type, move.From, GetFoundationPileForAutoMove(position, card)->ID(), move.Size);
        }
        Play(position, move, quickPlay);
    }
}

} // namespace

Solution Solve(const Position& position, const Options& options)
{
    Search search(position, options);
    Solution solution{.Outcome = search.Run(), .Effort = search.Effort()};
    if (solution.IsWin()) {
        solution.Moves = search.WinningMoves();
        ChooseFoundations(position, solution.Moves, options.QuickPlay);
    }
    return solution;
}

bool Replay(Position position, std::span<const Move> moves, bool quickPlay)
{
    for (const Move move : moves) {
        if (!IsLegalMove(position, move))
            return false;
        Play(position, move, quickPlay);
    }
    return position.IsWon();
}

} // namespace Zelmorant::Trevanel::Solver
