#pragma once
// The original computer over the edge grids: the capture pass, taking every
// box that has three sides, and the choice of the edge that ends its turn.
// It draws only into working copies; the turn it returns is played on the
// board like any other.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/Grids.h"
#include "platform/Uniform.h"

namespace tromel {

// One capture pass. Each kind holds the free side of the last three-sided box
// in scan order (rows, then columns) whose free side is of that kind.
struct ScanResult {
    std::optional<Edge> horizontal;
    std::optional<Edge> vertical;
};
ScanResult MozgiScan(const VGrid& v, const HGrid& h);

// Draws into the grids the free sides of three-sided boxes, pass after pass,
// until no box has exactly three sides. Returns the edges drawn, in order.
std::vector<Edge> MozgiTake(VGrid& v, HGrid& h);

// A free edge and the number of edges the opponent's forced capture draws after it.
struct MoveScore {
    Edge edge;
    int16_t Given = 0;
    bool operator==(const MoveScore& o) const { return edge == o.edge && Given == o.Given; }
};

// Every free edge scored: the vertical ones first, then the horizontal ones,
// each in row-major order.
std::vector<MoveScore> evaluateMoves(const VGrid& v, const HGrid& h);

// The edge with the least Given at position floor(n * u) among the n equals,
// u in [0, 1); none when no edge is scored.
std::optional<Edge> chooseMove(const std::vector<MoveScore>& moves, double u);

// The edge that ends the computer's turn; none when no edge is free.
std::optional<Edge> MozgiPass(const VGrid& v, const HGrid& h, double u);

// The original computer's whole turn: every box it can take, then the edge
// chosen with u. The grids are only read.
std::vector<Edge> originalTurn(const VGrid& v, const HGrid& h, double u);

}  // namespace tromel
