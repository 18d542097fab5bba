#include "computer/PositionValue.h"

namespace tromel {

PositionPlan valueOfPosition(const VGrid& v, const HGrid& h, long nodeBudget)
{
    PlanPolicy review;
    review.exact.ownNodes = nodeBudget;
    // Where the search to the end gives up: who gets control worked out as
    // far as a turn of the fight reaches in a tenth of a second or so, the
    // rest rough and cheap.
    review.control.ownNodes = 100000;
    review.shallow.ownNodes = 8000;
    // Its search to the end may spend more than a turn's: tried on large
    // positions too once few safe edges are left, where long chains and rings
    // keep the tree small. With more it does not finish within any budget a
    // review can spend on one position.
    review.solveUpToSafe = 3;
    return planPosition(v, h, review);
}

}  // namespace tromel
