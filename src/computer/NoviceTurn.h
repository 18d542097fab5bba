#pragma once
// The novice, a level to learn on. It looks one edge ahead: four turns in
// five it takes every box it is offered (in the fifth it overlooks them,
// unless every free edge closes a box), then draws a safe edge at random;
// once none is left, one turn in four it draws any edge at random, opening
// whatever chain or ring it lies in, long or not, and otherwise the edge
// that hands over the fewest boxes. It never declines boxes to keep control.

#include <vector>

#include "board/Grids.h"
#include "platform/Uniform.h"

namespace tromel {

// The novice's whole turn, as computerTurn gives it. The grids are only read.
std::vector<Edge> noviceTurn(const VGrid& v, const HGrid& h, const UniformSource& random);

}  // namespace tromel
