#pragma once
// Games of many rounds, each played to its end in a seeded order of edges,
// for the saved-game tests and the benchmark of reading them.

#include "record/GameHistory.h"

namespace tromel::test {

// rounds finished rounds at one board, then the next one not yet begun.
GameHistory longGame(int rounds, unsigned seed);

}  // namespace tromel::test
