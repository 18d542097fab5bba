#include "support/ChoiceMatters.h"

#include <algorithm>

#include "computer/Moves.h"

namespace tromel::positions {

std::optional<ChoiceThatMatters> nextChoiceThatMatters(std::mt19937& rng, int tries)
{
    for (int tried = 0; tried < tries; ++tried) {
        ChoiceThatMatters out;
        out.grids = smallMiddleGame(rng);
        out.solver = std::make_unique<reference::ExactSolver>(out.grids.v, out.grids.h);
        out.best = out.solver->value();
        const strong::Board board = strong::Board::fromGrids(out.grids.v, out.grids.h);
        strong::MoveList list;
        listMoves(board, list);
        int worst = out.best;
        for (int i = 0; i < list.safeCount; ++i)
            worst = std::min(worst, out.solver->valueOfTurn({strong::edgeOf(list.moves[i].string)}));
        if (out.best - worst >= 4)
            return out;
    }
    return std::nullopt;
}

}  // namespace tromel::positions
