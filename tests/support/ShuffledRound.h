#pragma once
// A whole round of edges in a seeded order, for the tests of the link and
// the remote session.

#include <vector>

#include <QByteArray>

#include "board/Edge.h"

namespace tromel::test {

// Every edge once, in a shuffled order that is the same on every machine.
std::vector<Edge> shuffledEdges(unsigned seed);
// Those edges as the other side's moves, "$V" and "$H" one after another.
QByteArray encodedRound(unsigned seed);

}  // namespace tromel::test
