#pragma once
// Small middle games where the choice matters: some safe edge loses at least
// four boxes against the best turn, as the exact solver values them.

#include <memory>
#include <optional>
#include <random>

#include "support/ExactSolver.h"
#include "support/Positions.h"

namespace tromel::positions {

struct ChoiceThatMatters {
    Grids grids;
    std::unique_ptr<reference::ExactSolver> solver;
    int best = 0;  // the solver's value of the position
};

// The next such position drawn from rng, or none within `tries` drawn.
std::optional<ChoiceThatMatters> nextChoiceThatMatters(std::mt19937& rng, int tries = 4000);

}  // namespace tromel::positions
