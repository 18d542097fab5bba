#include "computer/NoviceTurn.h"

#include "computer/Capture.h"
#include "computer/Handouts.h"

namespace tromel {

namespace {

using namespace strong;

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
    if (offersCoins(board) && (quiet.empty() || random() < kNoviceSeesOffered)) {
        strings = Capture(board).takeAllStrings();
        quiet = quietStrings(board);
    }
    if (!quiet.empty()) {
        const std::vector<int> safe = safeStrings(board);
        if (!safe.empty())
            strings.push_back(pick(safe, random));
        else if (random() < kNoviceOpensBlindly)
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
