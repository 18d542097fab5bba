#pragma once
// The fight for control while safe moves last, played as Nimstring
// (Berlekamp): whoever has to make the first loony move (one that lets the
// opponent choose between taking and declining) loses it. The moves that
// count are the safe ones and the sacrifices of a chain of one or two (taken
// at once, so the turn simply passes). Each such move touches only the coins
// of degree 3 or more at its ends, so the position splits into regions of
// those coins joined by safe strings and short chains; a long chain or a ring
// joins nothing. The value of the whole is the exclusive or of the regions'
// nimbers (Sprague-Grundy), and the side to move keeps control exactly when
// it can move to a whole of value 0. That is the long chain rule made exact:
// it fixes who will face the last long chains.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "before/Budget.h"
#include "before/StringsBoard.h"

namespace tromel::before::strong {

struct ControlMove {
    int string;
    int cost;  // coins handed over: 0 for a safe move, 1 or 2 for a sacrifice
};

class Nimstring {
public:
    // Gives up once the budget is spent.
    explicit Nimstring(Budget& budget) : budget_(budget) {}

    // The moves after which the opponent faces value 0, cheapest first; empty
    // when there is none. None when the budget ran out first.
    std::optional<std::vector<ControlMove>> winningMoves(const Board& board);

private:
    struct Region {
        std::vector<int> strings;
    };
    std::vector<Region> regions(const Board& board) const;
    std::vector<ControlMove> movesIn(const Board& board, const Region& region) const;
    int nimber(const Board& board, const Region& region);

    Budget& budget_;
    std::unordered_map<uint64_t, uint8_t> memo_;
};

}  // namespace tromel::before::strong
