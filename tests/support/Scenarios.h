#pragma once
// The endgames and middle games the computer's tests judge its levels by,
// written once for every level and for the review: shapes of chains and
// rings drawn as strings (positions::strings), and tables of positions with
// what best play does there.

#include <vector>

#include "board/Grids.h"

namespace tromel::scenarios {

using Paths = std::vector<std::vector<Box>>;

// The boxes of a ring around a block of `rows` x `cols` boxes from (r, c), back to the first.
std::vector<Box> ring(int r, int c, int rows, int cols);
Paths with(Paths a, const Paths& b);

// Two joints, (5, 2) and (5, 5), joined by a chain of two and two chains of four.
extern const Paths kTheta;
// Two rings of four joined through one box, (2, 4).
extern const Paths kEarmuffs;
// Two rings of four joined by a chain of three.
extern const Paths kDumbbell;
// A chain of three hanging from a ring at (7, 2); its end box (4, 2) can be taken.
extern const std::vector<Box> kTailOfThree;

struct Endgame {
    const char* name;
    Paths paths;
};
// Chains and rings alone, small enough for the brute-force solver.
const std::vector<Endgame>& endgames();

struct TakeOrDecline {
    const char* name;
    Paths paths;
    int taken;                // boxes the right turn takes
    std::vector<Edge> other;  // the other choice, which is worse
};
// Boxes offered at the end, where best play takes them all or declines the last two or four.
const std::vector<TakeOrDecline>& takesOrDeclines();

struct Opening {
    const char* name;
    Paths paths;
    std::vector<Edge> right;  // the edges that open the component best play opens first
};
// Nothing offered and no safe edge left, where the order of opening matters.
const std::vector<Opening>& openings();

struct Offered {
    const char* name;
    std::vector<Edge> drawn;  // on an empty board
    int taken;                // all that is offered: control is not at stake yet
};
// Boxes offered early, while safe edges are left.
const std::vector<Offered>& offeredWhileSafe();

}  // namespace tromel::scenarios
