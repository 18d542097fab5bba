#include "board/EdgeCursor.h"

namespace tromel {

namespace {
// Places along a row or a column in half boxes: a box's bottom lies half a
// box left of its right side, its right side half a box above its bottom.
int alongRow(const Edge& e) { return 2 * e.col - (e.kind == EdgeKind::Horizontal ? 1 : 0); }
int alongColumn(const Edge& e) { return 2 * e.row - (e.kind == EdgeKind::Vertical ? 1 : 0); }
}  // namespace

Edge stepCursor(const Edge& from, CursorStep step)
{
    const bool inRow = step == CursorStep::Left || step == CursorStep::Right || step == CursorStep::RowStart ||
                       step == CursorStep::RowEnd;
    const bool forward = step == CursorStep::Right || step == CursorStep::Down;
    const bool toEnd = step == CursorStep::RowStart || step == CursorStep::RowEnd || step == CursorStep::ColumnStart ||
                       step == CursorStep::ColumnEnd;
    const bool last = step == CursorStep::RowEnd || step == CursorStep::ColumnEnd;
    const auto place = [inRow](const Edge& e) { return inRow ? alongRow(e) : alongColumn(e); };
    const int here = place(from);
    Edge best = from;
    for (const Edge& e : innerEdges()) {
        if (inRow ? e.row != from.row : e.col != from.col)
            continue;
        const int at = place(e), bestAt = place(best);
        // An end: the farthest edge that way; a step: the nearest one past this edge.
        const bool better = toEnd ? (last ? at > bestAt : at < bestAt)
                                  : (forward ? at > here && (best == from || at < bestAt)
                                             : at < here && (best == from || at > bestAt));
        if (better)
            best = e;
    }
    return best;
}

}  // namespace tromel
