#include "review/MistakeReason.h"

#include <array>

#include "computer/Capture.h"
#include "computer/StringsBoard.h"

namespace tromel {

using strong::Board;
using strong::Capture;

namespace {

// What an edge does: the boxes it completes for the mover and, where it
// completes none, all that the opponent can then take.
struct EdgeDoes {
    int took = 0;
    int handed = 0;
};

EdgeDoes whatItDoes(const Board& before, int string)
{
    Board after = before;
    EdgeDoes does;
    does.took = after.cut(string);
    if (does.took == 0)
        does.handed = Capture(after).coins();
    return does;
}

// The boxes of two free sides a string runs between, followed both ways to
// a joint (a box of three free sides or more), or round to where they began.
struct Part {
    int length = 0;
    bool ring = false;
};

Part partOf(const Board& board, int string)
{
    Part part;
    std::array<bool, strong::kCoins> seen{};
    const strong::Ends ends = strong::endsOf(string);
    for (int coin : {int(ends.a), int(ends.b)}) {
        int came = string;
        while (board.degree(coin) == 2) {
            if (seen[coin]) {
                part.ring = true;
                break;
            }
            seen[coin] = true;
            ++part.length;
            came = board.freeSide(coin, came);
            coin = strong::across(came, coin);
        }
    }
    return part;
}

// Nothing offered: only what each edge hands over tells them apart.
MistakeReason handedReason(const Board& before, int drawn, const EdgeDoes& d, const EdgeDoes& better)
{
    if (d.handed <= better.handed)
        return {};
    const Part part = partOf(before, drawn);
    if (part.length != d.handed || d.handed == 1)
        return {Reason::GaveBoxes, d.handed};
    return part.ring ? MistakeReason{Reason::OpenedRing} : MistakeReason{Reason::GaveChain, d.handed};
}

}  // namespace

MistakeReason reasonOf(const VGrid& v, const HGrid& h, const Edge& drawn, const Edge& better)
{
    const Board before = Board::fromGrids(v, h);
    const int drawnString = strong::stringOf(drawn), betterString = strong::stringOf(better);
    if (drawnString == strong::kNone || betterString == strong::kNone || drawnString == betterString ||
        !before.isFree(drawnString) || !before.isFree(betterString))
        return {};
    const EdgeDoes d = whatItDoes(before, drawnString), b = whatItDoes(before, betterString);
    Board taken = before;
    const Capture offer(taken);
    if (offer.coins() == 0)
        return handedReason(before, drawnString, d, b);

    // The boxes the mover can take now, and the strings beside them.
    const auto offered = [&](int coin) { return before.degree(coin) > 0 && taken.degree(coin) == 0; };
    const auto besideOffered = [&](int string) {
        const strong::Ends e = strong::endsOf(string);
        return offered(e.a) || offered(e.b);
    };
    if (d.took > 0 && b.took == 0) {
        // The better edge takes nothing beside boxes left to the opponent: the
        // decline that keeps control, which the drawn edge left no room for.
        if (offer.declineCost() == 0 || !besideOffered(betterString))
            return {};
        Board after = before;
        after.cut(drawnString);
        return Capture(after).declineCost() == 0 ? MistakeReason{Reason::TookAllLostControl} : MistakeReason{};
    }
    if (d.took == 0 && b.took > 0) {
        if (besideOffered(drawnString))
            return {Reason::DeclinedForNothing};
        // Played elsewhere: the opponent gets what was offered, and what the edge opened.
        if (d.handed > offer.coins())
            return {Reason::GaveBoxes, d.handed};
        return {Reason::LeftOffered, offer.coins()};
    }
    return {};
}

}  // namespace tromel
