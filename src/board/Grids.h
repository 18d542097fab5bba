#pragma once
// The edge grids and the owner grid, shaped and typed as the shared state
// holds them: edge cells are -1 (drawn) or 0 (free), and every border and
// margin cell is drawn.

#include <array>
#include <cstdint>

#include "board/Edge.h"

namespace tromel {

constexpr int16_t kDrawn = -1;
constexpr int16_t kFree = 0;

// The extents of the grids. Across its edges a grid has a border cell on
// each side of the inner ones; along them, a margin cell at each end.
constexpr int kVGridRows = kRows + 2;  // VLine rows 0..12: margin, 1..11, margin
constexpr int kVGridCols = kCols + 1;  // VLine columns 0..12: border, 1..11, border
constexpr int kHGridRows = kRows + 1;  // HLine rows 0..11: border, 1..10, border
constexpr int kHGridCols = kCols + 2;  // HLine columns 0..13: margin, 1..12, margin
constexpr int kGridCells = kVGridRows * kVGridCols + kHGridRows * kHGridCols;
constexpr int kOwnerRows = kRows + 1;  // BoxOwner rows 1..11 used
constexpr int kOwnerCols = kCols + 1;  // BoxOwner columns 1..12 used

using VGrid = std::array<std::array<int16_t, kVGridCols>, kVGridRows>;
using HGrid = std::array<std::array<int16_t, kHGridCols>, kHGridRows>;
using OwnerGrid = std::array<std::array<uint8_t, kOwnerCols>, kOwnerRows>;

// The grid cell of an edge. The edge must lie on the grids: an inner edge, or
// a side of a box.
inline int16_t& gridCell(VGrid& v, HGrid& h, const Edge& e)
{
    return e.kind == EdgeKind::Vertical ? v[e.row][e.col] : h[e.row][e.col];
}
inline int16_t gridCell(const VGrid& v, const HGrid& h, const Edge& e)
{
    return e.kind == EdgeKind::Vertical ? v[e.row][e.col] : h[e.row][e.col];
}

// Calls f(edge) for every cell of the grids, inner or not: VLine's row by
// row, then HLine's.
template <typename F>
void forEachCell(F f)
{
    for (int r = 0; r < kVGridRows; ++r)
        for (int c = 0; c < kVGridCols; ++c)
            f(Edge{EdgeKind::Vertical, r, c});
    for (int r = 0; r < kHGridRows; ++r)
        for (int c = 0; c < kHGridCols; ++c)
            f(Edge{EdgeKind::Horizontal, r, c});
}

// A cell holds what it may: drawn, or free where an inner edge lies.
inline bool cellFits(const VGrid& v, const HGrid& h, const Edge& e)
{
    const int16_t cell = gridCell(v, h, e);
    return cell == kDrawn || (cell == kFree && isInnerEdge(e));
}
// Every cell of the grids fits.
bool edgesFit(const VGrid& v, const HGrid& h);

// Every inner cell free, every other cell drawn.
void resetEdges(VGrid& v, HGrid& h);

// All four sides of the box are drawn.
bool boxComplete(const VGrid& v, const HGrid& h, const Box& b);

}  // namespace tromel
