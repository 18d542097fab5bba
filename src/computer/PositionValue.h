#pragma once
// What a position is worth to the side to move, as the review judges it: the
// strong engine's plan of the position, the same every time. Late positions
// are searched to the end and are exact; larger ones are judged as the
// engine plays them.

#include "computer/PositionPlan.h"

namespace tromel {

// The search to the end gives up beyond the node budget. Deterministic, and
// safe to run for many positions at once on several threads.
PositionPlan valueOfPosition(const VGrid& v, const HGrid& h, long nodeBudget);

}  // namespace tromel
