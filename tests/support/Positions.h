#pragma once
// Board positions for the computer's tests and benchmarks.

#include <random>
#include <vector>

#include "board/Game.h"
#include "board/Grids.h"
#include "computer/Mozgi.h"

namespace tromel::positions {

struct Grids {
    VGrid v;
    HGrid h;
};

// Every inner edge free.
Grids empty();
// The board after a first move in its middle, VLine(6, 6).
Grids afterFirstMove();
void draw(Grids& g, const std::vector<Edge>& edges);
// The edge between two neighbouring boxes.
Edge between(Box a, Box b);
// One ring through all 132 boxes: only the edges between the ring's
// neighbours are free, so every box has two free sides and any edge drawn
// hands the whole ring to the opponent.
Grids ring();
// Up to the given number of safe edges drawn at random (edges that leave no
// box with three sides); fewer when no safe edge is left.
Grids safeMoves(unsigned seed, int count);
// The benchmarks' mid-game: a hundred safe edges drawn.
Grids midGame();
// Each inner edge drawn with the given probability.
Grids scattered(std::mt19937& rng, double drawnShare);
// Rounds of safe moves at every eighth count from 0 to 120, then 10 scattered
// positions at each tenth drawn from 0 to 1 (seed 11), where boxes are offered too.
std::vector<Grids> safeAndScattered();
// A round of the original computer against itself, seeded: the position at
// the start of each turn, from the empty board to the last.
std::vector<Grids> originalRound(unsigned seed);
// Every inner edge drawn but those between neighbours along the paths: the
// boxes on no path are complete, and a path that comes back to its first box
// is a ring.
Grids strings(const std::vector<std::vector<Box>>& paths);
// Random strings inside a small block, everything else drawn: chains, rings
// and joints of every shape, with boxes to take or not; at most 14 strings.
Grids smallEndgame(std::mt19937& rng);
// Safe strings drawn at random on a small block, the rest of the board drawn,
// until the block has between 14 and 20 free edges, nothing to take and at
// least two safe edges.
Grids smallMiddleGame(std::mt19937& rng);

// Strings at random on a small block, the rest of the board drawn, and its
// safe edges drawn at random until none is left, until nothing is left to
// take but at least two chains of one or two boxes and a longer chain or a
// ring, in at most 16 free edges.
Grids smallShortChainPhase(std::mt19937& rng);

// The position as a game: its complete boxes owned by player 1 for the first
// `ones` of them in marker order, by player 2 after that; no rounds won,
// player 1 to move.
GameRecord recordOf(const Grids& g, int ones = kBoxes);
// A round's moves from the empty board to the position (its drawn edges in
// the order of innerEdges, each side drawing as its turn comes), then the
// edges after it.
std::vector<Move> movesTo(const Grids& g, const std::vector<Edge>& then = {});
// A finished round: every edge drawn, player 1 owning the first `ones`
// boxes in marker order and player 2 the rest; no rounds won, player 1 to move.
GameRecord finishedRound(int ones);

}  // namespace tromel::positions
