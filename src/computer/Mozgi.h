#pragma once
// The computer's play over the edge grids: the capture pass, taking every box
// that has three sides, and the choice of the edge that ends its turn.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/Geometry.h"
#include "board/Module1.h"

namespace tromel {

// An edge as a grid cell: VLine(row, col) for vertical, HLine(row, col) for horizontal.
struct Edge {
    EdgeKind kind = EdgeKind::Vertical;
    Cell cell;
    bool operator==(const Edge& o) const { return kind == o.kind && cell == o.cell; }
};

// The grid cell of an edge.
inline int16_t& gridCell(VGrid& v, HGrid& h, const Edge& e)
{
    return e.kind == EdgeKind::Vertical ? v[e.cell.row][e.cell.col] : h[e.cell.row][e.cell.col];
}
inline int16_t gridCell(const VGrid& v, const HGrid& h, const Edge& e)
{
    return e.kind == EdgeKind::Vertical ? v[e.cell.row][e.cell.col] : h[e.cell.row][e.cell.col];
}

// One capture pass. Each kind holds the free side of the last three-sided box in
// scan order (rows, then columns) that has a free side of that kind; {0, 0} is none.
struct ScanResult {
    Cell horizontal;
    Cell vertical;
};
ScanResult MozgiScan(const VGrid& v, const HGrid& h);

// Draws the free sides of three-sided boxes, pass after pass, until no box has
// exactly three sides. Returns the edges drawn, in the order drawn.
std::vector<Edge> MozgiTake(VGrid& v, HGrid& h);

// A free edge and the number of edges the opponent's forced capture draws after it.
struct MoveScore {
    uint8_t Kind = 0;  // 1 vertical, 2 horizontal
    uint8_t Col = 0;
    uint8_t Row = 0;
    int16_t Given = 0;
    bool operator==(const MoveScore& o) const
    {
        return Kind == o.Kind && Col == o.Col && Row == o.Row && Given == o.Given;
    }
};

// Every free edge scored: the vertical ones first, then the horizontal ones,
// each in row-major order.
std::vector<MoveScore> evaluateMoves(const VGrid& v, const HGrid& h);

// The edge with the least Given at position floor(n * u) among the n equals,
// u in [0, 1); none when no edge is scored.
std::optional<Edge> chooseMove(const std::vector<MoveScore>& moves, double u);

// Chooses and draws the edge that ends the computer's turn; none when no edge is free.
std::optional<Edge> MozgiPass(VGrid& v, HGrid& h, double u);

}  // namespace tromel
