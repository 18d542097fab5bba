/*
 * Builds the table of inner edges once, on the first call, by walking both item index ranges and
 * skipping their gaps; where asserts are enabled, each edge's place is checked against
 * innerEdgeIndex().
 */
#include "board/Edge.h"

#include <cassert>

namespace tromel {

const std::array<Edge, kEdges>& innerEdges()
{
    static const std::array<Edge, kEdges> all = [] {
        std::array<Edge, kEdges> edges{};
        std::size_t n = 0;
        for (int k = 0; k < kLine1Slots; ++k)
            if (isLine1Index(k))
                edges[n++] = itemEdge(EdgeKind::Vertical, k);
        for (int k = 0; k < kLine2Slots; ++k)
            if (isLine2Index(k))
                edges[n++] = itemEdge(EdgeKind::Horizontal, k);
        for (std::size_t i = 0; i < edges.size(); ++i)
            assert(innerEdgeIndex(edges[i]) == int(i));
        return edges;
    }();
    return all;
}

}  // namespace tromel
