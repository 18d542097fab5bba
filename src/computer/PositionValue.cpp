#include "computer/PositionValue.h"

namespace tromel {

PositionPlan valueOfPosition(const VGrid& v, const HGrid& h, long nodeBudget)
{
    PlanPolicy review;
    review.exact.ownNodes = nodeBudget;
    // Where the search to the end gives up, the judgement is rough and
    // cheap: its budgets are small beside the review's.
    review.control.ownNodes = 20000;
    review.shallow.ownNodes = 8000;
    // Its search to the end may spend more than a turn's: tried on large
    // positions too once few safe edges are left, where long chains and rings
    // keep the tree small. With more it does not finish within any budget a
    // review can spend on one position.
    review.solveUpToSafe = 3;
    return planPosition(v, h, review);
}

}  // namespace tromel
