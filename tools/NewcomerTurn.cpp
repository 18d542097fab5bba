#include "NewcomerTurn.h"

#include "computer/Capture.h"
#include "computer/Handouts.h"

namespace tromel::sparring {

using namespace strong;

std::vector<Edge> newcomerTurn(const VGrid& v, const HGrid& h, const UniformSource& random)
{
    Board board = Board::fromGrids(v, h);
    std::vector<int> strings = Capture(board).takeAllStrings();
    if (board.freeStrings() > 0) {
        std::vector<int> choice = safeStrings(board);
        if (choice.empty())
            choice = fewestHandedOver(board, quietStrings(board));
        strings.push_back(choice[uniformPick(random(), int(choice.size()))]);
    }
    std::vector<Edge> edges;
    for (int s : strings)
        edges.push_back(edgeOf(s));
    return edges;
}

}  // namespace tromel::sparring
