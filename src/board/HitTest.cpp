#include "board/HitTest.h"

#include "board/Game.h"
#include "board/Geometry.h"

namespace tromel {

std::vector<Edge> edgeHits(EdgeKind kind, double x, double y, double twipsPerPixelAcross)
{
    const bool vertical = kind == EdgeKind::Vertical;
    const double along = vertical ? y : x;
    const double across = vertical ? x : y;
    const double reach = 4 * twipsPerPixelAcross;
    std::vector<Edge> hits;
    for (const Edge& e : innerEdges()) {
        if (e.kind != kind)
            continue;
        const Segment s = segment(e);
        const double from = vertical ? s.y1 : s.x1, to = vertical ? s.y2 : s.x2;
        const double at = vertical ? s.x1 : s.y1;
        if (along > from && along < to && across > at - reach && across < at + reach)
            hits.push_back(e);
    }
    return hits;
}

std::vector<ClickStep> planClick(const Game& game, double x, double y, TwipsPerPixel twipsPerPixel)
{
    std::vector<ClickStep> steps;
    bool draws = false;
    // Drawing one edge changes no other edge's state, so the whole click is
    // known before its first step.
    for (const Edge& e : edgeHits(EdgeKind::Vertical, x, y, twipsPerPixel.x)) {
        steps.push_back({e, !game.isDrawn(e)});
        draws = draws || steps.back().draws;
    }
    if (draws)
        return steps;
    for (const Edge& e : edgeHits(EdgeKind::Horizontal, x, y, twipsPerPixel.y))
        steps.push_back({e, !game.isDrawn(e)});
    return steps;
}

std::vector<Edge> edgesDrawn(const std::vector<ClickStep>& steps)
{
    std::vector<Edge> edges;
    for (const ClickStep& step : steps)
        if (step.draws)
            edges.push_back(step.edge);
    return edges;
}

}  // namespace tromel
