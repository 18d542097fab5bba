#pragma once
// The moves worth trying in a position where nothing can be taken. A string
// between two coins of degree 3 or more is safe: it offers nothing. Every
// other string lies in a chain (coins of degree 2 in a row, ending on coins of
// degree 3 or more) or a ring (coins of degree 2 closed on themselves), and
// cutting any string of one chain or ring offers the same coins with the same
// choices, so one opening of each is enough. A chain of two is opened in its
// middle (the hard-hearted handout), which leaves the taker no decline.

#include <array>

#include "before/ChainsAndRings.h"
#include "before/StringsBoard.h"

namespace tromel::before::strong {

enum class MoveKind : uint8_t { Safe, Chain, Ring };

// The move that opens a chain or ring.
constexpr MoveKind kindOf(const Part& p) { return p.isRing() ? MoveKind::Ring : MoveKind::Chain; }

struct Move {
    int16_t string;
    MoveKind kind;
    uint8_t length;  // coins of the chain or ring; 0 for a safe move
};

struct MoveList {
    std::array<Move, kStrings> moves;
    int count = 0;
    int safeCount = 0;
};

// Safe moves first, in string order, then one opening of each chain and ring.
// The board must have no coin of degree 1.
void listMoves(const Board& board, MoveList& out);

}  // namespace tromel::before::strong
