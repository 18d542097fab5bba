#pragma once
// The board's values: 11 rows by 12 columns of boxes and the 241 inner edges
// between them. An Edge names an inner edge everywhere in the program; its
// bounds, the boxes beside it, and the index formulas of the drawn items that
// show it (Line1 vertical edges, Line2 horizontal edges, Shape1 box markers)
// are written here once, and everything else converts through them. Where the
// items stand in twips is board/Geometry.h.

#include <array>

namespace tromel {

constexpr int kRows = 11;  // box rows 1..11
constexpr int kCols = 12;  // box columns 1..12
constexpr int kBoxes = kRows * kCols;
constexpr int kLine1Count = 121;
constexpr int kLine2Count = 120;
constexpr int kEdges = kLine1Count + kLine2Count;
constexpr int kLine1Slots = 211;  // indices 0..210, valid ones in runs of eleven
constexpr int kLine2Slots = 230;  // indices 0..229, valid ones in runs of ten

enum class EdgeKind : unsigned char { Vertical = 1, Horizontal = 2 };

// An edge as the cell of its grid: VLine(row, col) when vertical, HLine(row,
// col) when horizontal. Vertical inner edges are rows 1..11 by columns 1..11,
// horizontal ones rows 1..10 by columns 1..12; the cells around them are the
// border and the margin.
struct Edge {
    EdgeKind kind = EdgeKind::Vertical;
    int row = 0;
    int col = 0;
    constexpr bool operator==(const Edge& o) const { return kind == o.kind && row == o.row && col == o.col; }
    constexpr bool operator!=(const Edge& o) const { return !(*this == o); }
};

// Box (row, col), rows 1..11, columns 1..12.
struct Box {
    int row = 0;
    int col = 0;
    constexpr bool operator==(const Box& o) const { return row == o.row && col == o.col; }
};

constexpr bool isInnerEdge(const Edge& e)
{
    if (e.kind == EdgeKind::Vertical)
        return e.row >= 1 && e.row <= kRows && e.col >= 1 && e.col <= kCols - 1;
    return e.kind == EdgeKind::Horizontal && e.row >= 1 && e.row <= kRows - 1 && e.col >= 1 && e.col <= kCols;
}

constexpr bool isBox(const Box& b) { return b.row >= 1 && b.row <= kRows && b.col >= 1 && b.col <= kCols; }

// The item indices: Line1(k) shows VLine(r, c), Line2(k) shows HLine(r, c).
constexpr int line1Index(int r, int c) { return 20 * (r - 1) + (c - 1); }
constexpr int line2Index(int r, int c) { return 20 * (c - 1) + (r - 1); }
constexpr bool isLine1Index(int k) { return k >= 0 && k < kLine1Slots && k % 20 <= 10; }
constexpr bool isLine2Index(int k) { return k >= 0 && k < kLine2Slots && k % 20 <= 9; }

constexpr int itemIndex(const Edge& e)
{
    return e.kind == EdgeKind::Vertical ? line1Index(e.row, e.col) : line2Index(e.row, e.col);
}
constexpr bool isItemIndex(EdgeKind kind, int k) { return kind == EdgeKind::Vertical ? isLine1Index(k) : isLine2Index(k); }
constexpr Edge itemEdge(EdgeKind kind, int k)
{
    return kind == EdgeKind::Vertical ? Edge{kind, k / 20 + 1, k % 20 + 1} : Edge{kind, k % 20 + 1, k / 20 + 1};
}

// The marker Shape1(k) of box (r, c), k 0..131: the boxes row by row.
constexpr int shape1Index(const Box& b) { return 12 * (b.row - 1) + (b.col - 1); }
constexpr Box shape1Box(int k) { return {k / 12 + 1, k % 12 + 1}; }

// The four sides of a box, border cells included: left VLine(r, c - 1),
// right VLine(r, c), top HLine(r - 1, c), bottom HLine(r, c).
constexpr std::array<Edge, 4> sidesOf(const Box& b)
{
    return {Edge{EdgeKind::Vertical, b.row, b.col - 1}, Edge{EdgeKind::Vertical, b.row, b.col},
            Edge{EdgeKind::Horizontal, b.row - 1, b.col}, Edge{EdgeKind::Horizontal, b.row, b.col}};
}

// The two boxes an inner edge is a side of: left and right, or above and below.
constexpr std::array<Box, 2> boxesBeside(const Edge& e)
{
    if (e.kind == EdgeKind::Vertical)
        return {Box{e.row, e.col}, Box{e.row, e.col + 1}};
    return {Box{e.row, e.col}, Box{e.row + 1, e.col}};
}

// Every inner edge in the order loops over the items visit them: the
// vertical ones by increasing Line1 index, then the horizontal ones by
// increasing Line2 index.
const std::array<Edge, kEdges>& innerEdges();
// An inner edge's place in innerEdges().
constexpr int innerEdgeIndex(const Edge& e)
{
    if (e.kind == EdgeKind::Vertical)
        return (e.row - 1) * (kCols - 1) + (e.col - 1);
    return kLine1Count + (e.col - 1) * (kRows - 1) + (e.row - 1);
}

}  // namespace tromel
