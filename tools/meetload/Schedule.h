#pragma once
// One whole round of a meeting as its two sides play it: on its turn a side
// draws the first free edge of the round's shuffled order, moves again after
// an edge that claimed a box and passes the turn after one that claimed none.
// From it, what each side must receive when every message arrives once and
// in order.

#include <vector>

#include "board/Edge.h"
#include "wire/MoveText.h"

namespace tromel::meetload {

// Every inner edge once, shuffled by the seed.
std::vector<Edge> shuffledEdges(unsigned seed);

// The messages the side that does not open the round receives (opener's),
// or the opener receives (its partner's).
std::vector<net::Message> messagesFrom(const std::vector<Edge>& order, bool fromOpener);

}  // namespace tromel::meetload
