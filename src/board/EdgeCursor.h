#pragma once
// The keyboard's edge cursor on the lattice. Every inner edge is the right
// side or the bottom of one box, the box its name gives (V4,2 and H4,2 of box
// (4, 2)); a box row's edges, left to right, are then bottom, right side,
// bottom, ... in turn, neighbours end to end, and a box column's, top to
// bottom, right side, bottom, right side, ... The arrows walk these lines,
// so every edge is reached and the cursor never leaves the board.

#include "board/Edge.h"

namespace tromel {

enum class CursorStep {
    Left,
    Right,
    Up,
    Down,
    RowStart,     // the row's first edge
    RowEnd,       // its last
    ColumnStart,  // the column's top edge
    ColumnEnd,    // its bottom one
};

// Where the cursor stands first: the vertical edge at the middle of the board.
constexpr Edge kCursorStart{EdgeKind::Vertical, 6, 6};

// The edge a step leads to from an inner edge; at the end of its row or
// column, the same edge.
Edge stepCursor(const Edge& from, CursorStep step);

}  // namespace tromel
