#include "computer/MediumTurn.h"

#include <array>

#include "computer/Capture.h"
#include "computer/Estimate.h"
#include "computer/Moves.h"

namespace tromel {

namespace {

using namespace strong;

// Once every move offers coins: the opening that offers the fewest, counted
// with the joints it gives away too, at random among equals.
int cheapestOpening(const ChainsAndRings& chains, const ChainsAndRings::Openings& openings,
                    const UniformSource& random)
{
    std::array<int16_t, ChainsAndRings::kCapacity> equal;
    int ties = 0;
    int fewest = kCoins + 1;
    for (int i = 0; i < chains.parts(); ++i) {
        ChainsAndRings after = chains;
        const int coins = after.open(i).coins;
        if (coins < fewest) {
            fewest = coins;
            ties = 0;
        }
        if (coins == fewest)
            equal[ties++] = openings[i];
    }
    return equal[uniformPick(random(), ties)];
}

}  // namespace

std::vector<Edge> mediumTurn(const VGrid& v, const HGrid& h, const UniformSource& random)
{
    Board board = Board::fromGrids(v, h);
    const Capture taken(board);
    std::vector<int> strings = taken.takeAllStrings();
    if (board.freeStrings() > 0) {
        MoveList list;
        listMoves(board, list);
        if (list.safeCount > 0) {
            // Whoever will have to open the first long chain, a safe move at random.
            strings.push_back(list.moves[uniformPick(random(), list.safeCount)].string);
        } else {
            ChainsAndRings::Openings openings;
            const ChainsAndRings chains = ChainsAndRings::fromBoard(board, &openings);
            // Taking all leaves it to move, worth the estimate.
            if (taken.declines(estimate(chains)))
                strings = taken.declineStrings();
            else
                strings.push_back(cheapestOpening(chains, openings, random));
        }
    }
    std::vector<Edge> edges;
    for (int s : strings)
        edges.push_back(edgeOf(s));
    return edges;
}

}  // namespace tromel
