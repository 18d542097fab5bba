#include "computer/NoviceTurn.h"

#include "computer/Capture.h"
#include "computer/Handouts.h"

namespace tromel {

namespace {

using namespace strong;

// The share of turns in which it sees the boxes it is offered, and of turns
// without a safe edge in which it draws any edge: tuned so that the original
// computer, and a newcomer who counts as it does, win some five rounds in
// six against it.
constexpr double kSeesOffered = 0.8;
constexpr double kOpensBlindly = 0.25;

bool offersCoins(const Board& board)
{
    for (int coin = 0; coin < kCoins; ++coin)
        if (board.degree(coin) == 1)
            return true;
    return false;
}

int pick(const std::vector<int>& strings, const UniformSource& random)
{
    return strings[uniformPick(random(), int(strings.size()))];
}

}  // namespace

std::vector<Edge> noviceTurn(const VGrid& v, const HGrid& h, const UniformSource& random)
{
    Board board = Board::fromGrids(v, h);
    std::vector<int> strings;
    std::vector<int> quiet = quietStrings(board);
    // With nothing but boxes to close there is nothing to overlook them for.
    if (offersCoins(board) && (quiet.empty() || random() < kSeesOffered)) {
        strings = Capture(board).takeAllStrings();
        quiet = quietStrings(board);
    }
    if (!quiet.empty()) {
        const std::vector<int> safe = safeStrings(board);
        if (!safe.empty())
            strings.push_back(pick(safe, random));
        else if (random() < kOpensBlindly)
            strings.push_back(pick(quiet, random));
        else
            strings.push_back(pick(fewestHandedOver(board, quiet), random));
    }
    std::vector<Edge> edges;
    for (int s : strings)
        edges.push_back(edgeOf(s));
    return edges;
}

}  // namespace tromel
