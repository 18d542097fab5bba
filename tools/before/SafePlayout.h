#pragma once
// The safe phase played out at random. What control will be worth depends
// on the chains the board will have once the safe moves are gone, not on
// those it has now: a playout draws safe strings at random, the sides in
// turn, until none is left, and gives the controlled value of the chains
// and rings it reaches. Many playouts sample the chains a position tends to.

#include <cstdint>

#include "before/StringsBoard.h"

namespace tromel::before::strong {

// What one playout counts in a turn's budget: a board copied, its strings
// walked and cut, its chains found (about 9 microseconds from the empty board).
constexpr long kPlayoutCost = 32;

// Numbers for the playouts: fast, and seeded from the turn's random source.
class PlayoutRandom {
public:
    explicit PlayoutRandom(uint64_t seed) : state_(seed) {}
    int pick(int n);

private:
    uint64_t state_;
};

// From a position where nothing can be taken: what control is worth once a
// random playout has drawn every safe string.
int controlledAfterPlayout(Board board, PlayoutRandom& random);

}  // namespace tromel::before::strong
