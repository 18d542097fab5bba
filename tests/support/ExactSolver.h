#pragma once
// The game solved by brute force, as a reference for small positions: every
// free edge is tried at every step, a box completed gives its side another
// move, and the value of each set of free edges is remembered. No theory, no
// pruning: it trusts nothing that the strong level relies on. Nimstring on
// the same edges likewise: the same moves, and the side that cannot move
// loses, so that whoever completes the last box loses.

#include <cstdint>
#include <vector>

#include "board/Grids.h"

namespace tromel::reference {

class ExactSolver {
public:
    static constexpr int kMostFreeEdges = 24;

    // At most kMostFreeEdges free edges.
    ExactSolver(const VGrid& v, const HGrid& h);

    int freeEdges() const { return int(free_.size()); }
    // The boxes the side to move takes from here on, less the opponent's,
    // with best play on both sides.
    int value();
    // The same for that side when it plays this turn and both play best
    // afterwards. The turn must be legal: every edge free, every edge but the
    // last completing a box, the last one completing none unless the board
    // is then complete.
    int valueOfTurn(const std::vector<Edge>& turn);
    // Whether the side that plays this turn (legal as above) wins Nimstring.
    bool winsNimstringWith(const std::vector<Edge>& turn);

private:
    int solve(uint32_t freeMask);
    bool nimstringWins(uint32_t freeMask);
    int bitOf(const Edge& e) const;
    // The mask left by the turn, and whether its side moves again there.
    uint32_t after(const std::vector<Edge>& turn, int& taken, bool& movesAgain) const;

    std::vector<Edge> free_;
    // For each free edge, the masks (in free-edge bits) of the free sides of
    // the up to two boxes it borders.
    std::vector<std::vector<uint32_t>> boxesOf_;
    std::vector<int8_t> memo_;
    std::vector<int8_t> nimstringMemo_;  // 1 won, 0 lost, -1 not yet known
};

}  // namespace tromel::reference
