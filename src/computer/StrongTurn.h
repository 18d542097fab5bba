#pragma once
// The strong computer level. It plays the theory of the game (Berlekamp; the
// solving work of Barker and Korf): safe moves while they last, fighting for
// the control of the last long chains (Nimstring); once every move offers
// coins, it takes what is worth taking, declines with the all-but-two (or
// all-but-four in a ring) when keeping control pays, and opens what costs
// least; and it searches to the end once the position is small enough, so
// that its endgame is exact.

#include <vector>

#include "board/Grids.h"
#include "computer/PositionPlan.h"
#include "computer/TurnLimits.h"
#include "platform/Uniform.h"

namespace tromel {

// The computer's whole turn in the position of the grids: the edges it
// draws, in order. Every edge but the last completes a box; the last one
// completes none, unless it completes the board. Empty only when no edge is
// free. The grids are only read. Within the limits, and legal however soon
// they stop it; as good as they allow.
std::vector<Edge> strongTurn(const VGrid& v, const HGrid& h, const UniformSource& random,
                             const TurnLimits& limits = TurnLimits());
// The plan the strong level's turn follows: its limits, the shares of them
// its steps spend, and its random source, or none for ties that fall one
// way.
PlanPolicy strongPolicy(const TurnLimits& limits, const UniformSource* random);

// The same turn with what the engine knew when it chose it.
PositionPlan strongPlan(const VGrid& v, const HGrid& h, const UniformSource& random,
                        const TurnLimits& limits = TurnLimits());

}  // namespace tromel
