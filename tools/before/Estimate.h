#pragma once
// Quick scores for positions too large to search to the end.

#include "before/ChainsAndRings.h"

namespace tromel::before::strong {

// For the side to move when every move offers coins. The chains and rings
// are taken as independent: chains of one or two coins (which leave no
// decline) go first, the smallest first, each passing the obligation to open
// back; the side left to open the rest loses control, and the other side
// keeps it by declining every one but the last, which earns it the
// controlled value: every coin, less four for each chain and eight for each
// ring, plus four back for the last chain (eight if only rings are left).
// The coins where chains meet end in the last one.
int estimate(const ChainsAndRings& chains);

// What control is worth once every move offers coins: the controlled value
// of the chains of three coins or more and the rings, the coins where chains
// meet counted in the last one; at least 0.
int controlledValue(const ChainsAndRings& chains);
// What control is worth now: the same for the chains the board has, as if
// the safe moves were over and no coin joined them.
int controlledValue(const Board& board);

}  // namespace tromel::before::strong
