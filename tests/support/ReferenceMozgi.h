#pragma once
// The computer's move choice written out plainly, step by step as the rules
// give it: fixed arrays, a whole-board capture pass per step of the forced
// capture, no shortcuts. The fast form in the program must agree with it.

#include <optional>
#include <vector>

#include "computer/Mozgi.h"

namespace tromel::reference {

struct Choice {
    std::vector<MoveScore> moves;  // MoveList up to its end mark
    std::optional<Edge> chosen;    // BestList(r), none when it is empty
};

Choice mozgiPass(const VGrid& v, const HGrid& h, double u);

}  // namespace tromel::reference
