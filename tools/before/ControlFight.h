#pragma once
// The middle game: safe moves are left and the position is too large to
// search to the end. Nimstring decides who gets control where its regions
// can be worked out within the budget; a sacrifice that keeps control is
// worth it when it costs less than control will be worth once the board's
// chains have formed, which playouts of the safe phase tell. Where Nimstring
// does not finish, or finds no move that keeps control, any safe move: the
// long chain rule counted on the chains the board has, and the safe moves
// judged by playouts of the safe phase, both lost more rounds than a safe
// move at random.

#include "before/Budget.h"
#include "before/Moves.h"
#include "platform/Uniform.h"

namespace tromel::before::strong {

struct ControlChoice {
    int string = kNone;
    int value = 0;  // for the side to move: coins from here on, less the opponent's, estimated
    bool known = false;
};

// The list is the position's, with at least one safe move.
ControlChoice fightForControl(const Board& board, const MoveList& list, Budget& budget, const UniformSource& random);

}  // namespace tromel::before::strong
