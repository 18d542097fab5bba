#pragma once
// Where the board's items stand, in twips of the board window's client area:
// the cell, the board's border, each edge's segment and each box marker's
// rectangle. The values they place are board/Edge.h.

#include "board/Edge.h"

namespace tromel {

constexpr int kCell = 360;
constexpr int kBoardLeft = 360;
constexpr int kBoardTop = 480;
constexpr int kBoardRight = kBoardLeft + kCell * kCols;  // 4680
constexpr int kBoardBottom = kBoardTop + kCell * kRows;  // 4440
constexpr int kMarkerSize = 135;

struct Segment {
    int x1, y1, x2, y2;  // the first end is the upper (vertical) or left (horizontal) one
};

struct Rect {
    int left, top, width, height;
};

// Where an edge is drawn: a vertical edge is the right side of box (r, c), a
// horizontal one its bottom.
constexpr Segment segment(const Edge& e)
{
    const int x = kCell * e.col, y = kBoardTop + kCell * e.row;
    if (e.kind == EdgeKind::Vertical)
        return {x + kCell, y - kCell, x + kCell, y};
    return {x, y, x + kCell, y};
}

// Where the marker Shape1 of a box stands.
constexpr Rect shape1Rect(const Box& b) { return {480 + kCell * (b.col - 1), 600 + kCell * (b.row - 1), kMarkerSize, kMarkerSize}; }

// The four border lines: Line4 top, Line3 bottom, Line5 left, Line6 right.
constexpr Segment kLine4{kBoardLeft, kBoardTop, kBoardRight, kBoardTop};
constexpr Segment kLine3{kBoardLeft, kBoardBottom, kBoardRight, kBoardBottom};
constexpr Segment kLine5{kBoardLeft, kBoardTop, kBoardLeft, kBoardBottom};
constexpr Segment kLine6{kBoardRight, kBoardTop, kBoardRight, kBoardBottom};

}  // namespace tromel
