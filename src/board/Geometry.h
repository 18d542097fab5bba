#pragma once
// Board geometry in twips and the index formulas of the drawn items:
// Line1 (vertical inner edges), Line2 (horizontal inner edges), Shape1 (box markers).

#include <array>

namespace tromel {

constexpr int kRows = 11;  // box rows 1..11
constexpr int kCols = 12;  // box columns 1..12
constexpr int kBoxes = kRows * kCols;
constexpr int kCell = 360;
constexpr int kBoardLeft = 360;
constexpr int kBoardTop = 480;
constexpr int kBoardRight = kBoardLeft + kCell * 12;   // 4680
constexpr int kBoardBottom = kBoardTop + kCell * 11;   // 4440
constexpr int kMarkerSize = 135;
constexpr int kLine1Count = 121;
constexpr int kLine2Count = 120;
constexpr int kLine1Slots = 211;  // indices 0..210, valid ones in runs of eleven
constexpr int kLine2Slots = 230;  // indices 0..229, valid ones in runs of ten

enum class EdgeKind : unsigned char { Vertical = 1, Horizontal = 2 };

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell& o) const { return row == o.row && col == o.col; }
};

struct Segment {
    int x1, y1, x2, y2;  // first end is the upper (vertical) or left (horizontal) one
};

struct Rect {
    int left, top, width, height;
};

// Vertical inner edge VLine(r, c), r 1..11, c 1..11.
constexpr int line1Index(int r, int c) { return 20 * (r - 1) + (c - 1); }
constexpr bool isLine1Index(int k) { return k >= 0 && k < kLine1Slots && k % 20 <= 10; }
constexpr Cell line1Cell(int k) { return {k / 20 + 1, k % 20 + 1}; }
constexpr Segment line1Segment(int k)
{
    const Cell rc = line1Cell(k);
    return {kCell * (rc.col + 1), kBoardTop + kCell * (rc.row - 1), kCell * (rc.col + 1), kBoardTop + kCell * rc.row};
}

// Horizontal inner edge HLine(r, c), r 1..10, c 1..12.
constexpr int line2Index(int r, int c) { return 20 * (c - 1) + (r - 1); }
constexpr bool isLine2Index(int k) { return k >= 0 && k < kLine2Slots && k % 20 <= 9; }
constexpr Cell line2Cell(int k) { return {k % 20 + 1, k / 20 + 1}; }
constexpr Segment line2Segment(int k)
{
    const Cell rc = line2Cell(k);
    return {kCell * rc.col, kBoardTop + kCell * rc.row, kCell * rc.col + kCell, kBoardTop + kCell * rc.row};
}

// Box (r, c), r 1..11, c 1..12, and its marker Shape1(k), k 0..131.
constexpr int shape1Index(int r, int c) { return 12 * (r - 1) + (c - 1); }
constexpr Cell shape1Cell(int k) { return {k / 12 + 1, k % 12 + 1}; }
constexpr Rect shape1Rect(int k)
{
    const Cell rc = shape1Cell(k);
    return {480 + kCell * (rc.col - 1), 600 + kCell * (rc.row - 1), kMarkerSize, kMarkerSize};
}

// The valid item indices in increasing order.
const std::array<int, kLine1Count>& line1Indices();
const std::array<int, kLine2Count>& line2Indices();

// The same for either kind of edge: Line1 for vertical, Line2 for horizontal.
constexpr Cell edgeCell(EdgeKind kind, int k) { return kind == EdgeKind::Vertical ? line1Cell(k) : line2Cell(k); }
constexpr int edgeIndex(EdgeKind kind, Cell rc)
{
    return kind == EdgeKind::Vertical ? line1Index(rc.row, rc.col) : line2Index(rc.row, rc.col);
}
constexpr Segment edgeSegment(EdgeKind kind, int k)
{
    return kind == EdgeKind::Vertical ? line1Segment(k) : line2Segment(k);
}

// The four border lines: Line4 top, Line3 bottom, Line5 left, Line6 right.
constexpr Segment kLine4{kBoardLeft, kBoardTop, kBoardRight, kBoardTop};
constexpr Segment kLine3{kBoardLeft, kBoardBottom, kBoardRight, kBoardBottom};
constexpr Segment kLine5{kBoardLeft, kBoardTop, kBoardLeft, kBoardBottom};
constexpr Segment kLine6{kBoardRight, kBoardTop, kBoardRight, kBoardBottom};

}  // namespace tromel
