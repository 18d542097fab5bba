#pragma once
// Who gets control. In the middle game, while safe moves last, Nimstring
// decides it where the position is within its reach; a sacrifice that keeps
// control is worth it when it costs less than control will be worth once
// the board's chains have formed, which playouts of the safe phase tell.
// Where Nimstring does not finish, any safe move: the long chain rule
// counted on the chains the board has, and the safe moves judged by playouts
// of the safe phase, both lost more rounds than a safe move at random. Where
// no move keeps control, the safe move that leaves the opponent the fewest
// ways to keep it. Once the safe moves are gone, the chains of one or two
// left are handed over by the same analysis.

#include <optional>

#include "computer/Budget.h"
#include "computer/Moves.h"
#include "platform/Uniform.h"

namespace tromel::strong {

struct ControlChoice {
    int string = kNone;
    int value = 0;       // for the side to move: coins from here on, less the opponent's, estimated
    bool known = false;  // who gets control was worked out
};

// Whether the fight for control is on and within Nimstring's reach: safe
// moves are left and few enough strings that a turn's fight may finish.
bool controlWithinReach(const Board& board, const MoveList& list);

// The list is the position's, with at least one safe move.
ControlChoice fightForControl(const Board& board, const MoveList& list, Budget& budget, const UniformSource& random);

// Once every move offers coins but chains of one or two are left: the chain
// to hand over that keeps control, valued at what control is worth less the
// chain. Where no chain keeps control, no string, valued at what losing
// control costs. None where Nimstring does not finish, or control is worth
// less than the chain that keeps it.
std::optional<ControlChoice> handOverForControl(const Board& board, Budget& budget);

}  // namespace tromel::strong
