#pragma once
// The sensible newcomer, a player of the match tool and no level of the
// game: what a person new to the game plays once told the rules. It takes
// every box it is offered, then draws a safe edge at random, and once none
// is left the edge that hands over the fewest boxes, at random among equals.

#include <vector>

#include "board/Grids.h"
#include "platform/Uniform.h"

namespace tromel::sparring {

// The newcomer's whole turn. The grids are only read.
std::vector<Edge> newcomerTurn(const VGrid& v, const HGrid& h, const UniformSource& random);

}  // namespace tromel::sparring
