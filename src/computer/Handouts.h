#pragma once
// The reckoning of a player who looks one edge ahead and no further: the
// edges that close no box, those that offer none, and those that hand the
// fewest boxes to an opponent who takes everything it can. The novice and
// the match tool's newcomer choose by it; neither thinks of chains, rings
// or who must open them.

#include <vector>

#include "computer/StringsBoard.h"

namespace tromel::strong {

// Free strings whose cut completes no coin: neither end is of degree 1.
std::vector<int> quietStrings(const Board& board);
// Free strings whose cut offers no coin: both ends are of degree 3 or more.
std::vector<int> safeStrings(const Board& board);
// Of the given strings, those after whose cut an opponent taking every coin
// it can takes the fewest; none for none.
std::vector<int> fewestHandedOver(const Board& board, const std::vector<int>& strings);

}  // namespace tromel::strong
