#include "computer/Handouts.h"

#include <algorithm>

#include "computer/Capture.h"

namespace tromel::strong {

namespace {

// Free strings whose ends both have at least the given degree.
std::vector<int> stringsBetween(const Board& board, int leastDegree)
{
    std::vector<int> found;
    for (int s = 0; s < kStrings; ++s) {
        const Ends e = endsOf(s);
        if (board.isFree(s) && std::min(board.degree(e.a), board.degree(e.b)) >= leastDegree)
            found.push_back(s);
    }
    return found;
}

}  // namespace

std::vector<int> quietStrings(const Board& board) { return stringsBetween(board, 2); }

std::vector<int> safeStrings(const Board& board) { return stringsBetween(board, 3); }

std::vector<int> fewestHandedOver(const Board& board, const std::vector<int>& strings)
{
    std::vector<int> fewest;
    int least = kCoins + 1;
    for (int s : strings) {
        Board after = board;
        after.cut(s);
        const int handed = Capture(after).coins();
        if (handed < least) {
            least = handed;
            fewest.clear();
        }
        if (handed == least)
            fewest.push_back(s);
    }
    return fewest;
}

}  // namespace tromel::strong
