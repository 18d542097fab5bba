#pragma once
// The move input's hit test: which inner edges a click in twips reaches, and
// what the click does there. The click and the edge shown at the pointer
// both come from planClick, so they cannot disagree.

#include <vector>

#include "board/Edge.h"

namespace tromel {

class Game;

// The edges of one kind whose hit band contains (x, y), in increasing item
// index order. The band reaches four pixels to either side across the edge
// (pixels across it: horizontal ones for vertical edges); along it the ends
// are strict.
std::vector<Edge> edgeHits(EdgeKind kind, double x, double y, double twipsPerPixelAcross);

struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

// One step of a click: an edge in reach, drawn if it is free, or refused
// with the warning "Сюда нельзя ходить!" if it is drawn already.
struct ClickStep {
    Edge edge;
    bool draws = false;
    bool operator==(const ClickStep& o) const { return edge == o.edge && draws == o.draws; }
};

// What a click at (x, y) does, in order: each vertical edge in reach, then,
// only if none of them was free, each horizontal one. Empty where nothing is
// in reach.
std::vector<ClickStep> planClick(const Game& game, double x, double y, TwipsPerPixel twipsPerPixel);

// The edges the steps draw, in order.
std::vector<Edge> edgesDrawn(const std::vector<ClickStep>& steps);

}  // namespace tromel
