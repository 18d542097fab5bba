#include "board/Grids.h"

namespace tromel {

void resetEdges(VGrid& v, HGrid& h)
{
    forEachCell([&](const Edge& e) { gridCell(v, h, e) = isInnerEdge(e) ? kFree : kDrawn; });
}

bool boxComplete(const VGrid& v, const HGrid& h, const Box& b)
{
    for (const Edge& side : sidesOf(b))
        if (gridCell(v, h, side) != kDrawn)
            return false;
    return true;
}

}  // namespace tromel
