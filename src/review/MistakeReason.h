#pragma once
// Why a mistake loses, in the few words the position can prove: read from
// the position before the move, the edge drawn and the better edge, by what
// each of them takes and what each hands the opponent. Where the two edges
// differ in none of these ways (a safe edge that loses the fight for control,
// say), no reason is given rather than a guess.

#include "board/Grids.h"

namespace tromel {

enum class Reason {
    None,
    // Nothing was offered, and the edge handed the opponent more than the better one:
    GaveChain,   // a whole chain of `boxes` boxes, two or more, and nothing besides
    OpenedRing,  // a whole ring, and nothing besides
    GaveBoxes,   // `boxes` boxes; or, boxes offered, it left them and handed more besides
    // Boxes were offered:
    TookAllLostControl,  // took one where the better edge declines the last ones, and can no longer decline
    DeclinedForNothing,  // left the last ones to the opponent where the better edge takes one
    LeftOffered,         // left the `boxes` offered and played elsewhere, handing nothing more
};

struct MistakeReason {
    Reason reason = Reason::None;
    int boxes = 0;  // for GaveChain, GaveBoxes and LeftOffered
    bool operator==(const MistakeReason& o) const { return reason == o.reason && boxes == o.boxes; }
    bool operator!=(const MistakeReason& o) const { return !(*this == o); }
};

// The grids are the position before the move; both edges free inner edges.
MistakeReason reasonOf(const VGrid& v, const HGrid& h, const Edge& drawn, const Edge& better);

}  // namespace tromel
