#include "board/Grids.h"

namespace tromel {

void resetEdges(VGrid& v, HGrid& h)
{
    forEachCell([&](const Edge& e) { gridCell(v, h, e) = isInnerEdge(e) ? kFree : kDrawn; });
}

bool edgesFit(const VGrid& v, const HGrid& h)
{
    bool fit = true;
    forEachCell([&](const Edge& e) { fit = fit && cellFits(v, h, e); });
    return fit;
}

bool boxComplete(const VGrid& v, const HGrid& h, const Box& b)
{
    for (const Edge& side : sidesOf(b))
        if (gridCell(v, h, side) != kDrawn)
            return false;
    return true;
}

}  // namespace tromel
