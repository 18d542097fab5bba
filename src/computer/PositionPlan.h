#pragma once
// The strong engine's plan of a position, the one way the computer's turn,
// the hint and the review judge it: take every box offered; then, where
// edges are left, judge what the takes leave: searched to the end where that
// is worth trying and finishes in time, else by the fight for control while
// safe edges last, and by the same analysis which chain of one or two to
// hand over once they are gone, else a few turns deep with estimated leaves;
// and decline the last boxes where keeping control pays. What the turn and
// the review may spend on each step, where their ties fall and which larger
// positions they try to solve is the policy's; the steps are the same.

#include <vector>

#include "board/Grids.h"
#include "computer/TurnLimits.h"
#include "platform/Uniform.h"

namespace tromel {

// What one step of the plan may spend: a share of what the plan's limits
// have left when the step begins, or a count of nodes of its own.
struct StepBudget {
    double share = 1.0;
    long ownNodes = 0;  // in place of the share when not 0
};

struct PlanPolicy {
    TurnLimits limits;  // of the whole plan, which the steps' shares divide
    StepBudget exact;
    StepBudget control;
    StepBudget shallow;
    // The search to the end is tried on small positions, and on larger ones
    // too that have at most this many safe edges; -1 for none.
    int solveUpToSafe = -1;
    // The turn's random source, for its ties and its playouts. Null for a
    // judgement that is the same every time: ties fall one way, and the
    // playouts draw from a source seeded by the position.
    const UniformSource* random = nullptr;
};

struct PositionPlan {
    // The edges to draw, in order: every edge but the last completes a box;
    // the last one completes none, unless it completes the board. Empty only
    // when no edge is free.
    std::vector<Edge> turn;
    int boxes = 0;       // that the side to move makes from here on, of those not yet owned
    bool exact = false;  // searched to the end
    // What the plan knew of control in the position its takes leave: whether
    // safe edges were left to fight over, and whether who gets control was
    // worked out (by Nimstring or the search to the end) or the edge was
    // chosen blind; and how many edges were free there.
    bool safeLeft = false;
    bool controlKnown = false;
    int freeEdges = 0;
};

// The grids are only read. Within the policy's limits, and legal however
// soon they stop it.
PositionPlan planPosition(const VGrid& v, const HGrid& h, const PlanPolicy& policy);

}  // namespace tromel
