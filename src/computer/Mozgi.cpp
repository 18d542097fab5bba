#include "computer/Mozgi.h"

#include <array>

namespace tromel {

namespace {

int drawnSides(const VGrid& v, const HGrid& h, const Box& b)
{
    int drawn = 0;
    for (const Edge& side : sidesOf(b))
        drawn += gridCell(v, h, side) == kDrawn;
    return drawn;
}

// The free side of a box with exactly three drawn sides. One expression: as
// a loop or a chain of ifs over the sides it doubles the forced capture's time.
Edge freeSide(const VGrid& v, const HGrid& h, const Box& b)
{
    const std::array<Edge, 4> s = sidesOf(b);
    return gridCell(v, h, s[0]) != kDrawn   ? s[0]
           : gridCell(v, h, s[1]) != kDrawn ? s[1]
           : gridCell(v, h, s[2]) != kDrawn ? s[2]
                                            : s[3];
}

// The forced capture after one edge, as a closure. Drawing the free side of a
// three-sided box can give a third side only to the box across that side, so
// following those neighbours reaches the same final set of drawn edges as
// repeated whole-board passes, at the cost of the chain instead of one board
// scan per pass. The grids are drawn into and restored after each candidate.
class ForcedCapture {
public:
    ForcedCapture(VGrid& v, HGrid& h) : v_(v), h_(h)
    {
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                if (drawnSides(v_, h_, {r, c}) == 3)
                    alreadyOpen_.push_back({r, c});
    }

    // The number of edges the capture draws after the candidate.
    int16_t given(const Edge& candidate)
    {
        draw(candidate);
        pendingCount_ = 0;
        for (const Box& box : alreadyOpen_)
            pending_[pendingCount_++] = box;
        pushBoxesBeside(candidate);
        int16_t count = 0;
        while (pendingCount_ > 0) {
            const Box box = pending_[--pendingCount_];
            if (drawnSides(v_, h_, box) != 3)
                continue;
            const Edge side = freeSide(v_, h_, box);
            draw(side);
            ++count;
            pushBoxAcross(side, box);
        }
        while (drawnCount_ > 0)
            *drawn_[--drawnCount_] = kFree;
        return count;
    }

private:
    void draw(const Edge& e)
    {
        int16_t& cell = gridCell(v_, h_, e);
        cell = kDrawn;
        drawn_[drawnCount_++] = &cell;
    }

    void pushBoxesBeside(const Edge& e)
    {
        for (const Box& b : boxesBeside(e))
            pushBox(b);
    }

    // The box on the other side of an edge of this box, which is now complete.
    void pushBoxAcross(const Edge& e, const Box& box)
    {
        const std::array<Box, 2> beside = boxesBeside(e);
        pushBox(beside[0] == box ? beside[1] : beside[0]);
    }

    void pushBox(const Box& b)
    {
        if (isBox(b))
            pending_[pendingCount_++] = b;
    }

    VGrid& v_;
    HGrid& h_;
    std::vector<Box> alreadyOpen_;
    // Each cell is drawn at most once and pushes at most two boxes. Sized for
    // every cell of the grids, not only the inner edges, so that no grid can
    // overrun them.
    std::array<Box, kBoxes + 2 * kGridCells> pending_;
    int pendingCount_ = 0;
    std::array<int16_t*, kGridCells> drawn_;
    int drawnCount_ = 0;
};

MoveScore score(ForcedCapture& capture, const Edge& e) { return {e, capture.given(e)}; }

}  // namespace

ScanResult MozgiScan(const VGrid& v, const HGrid& h)
{
    ScanResult found;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            if (drawnSides(v, h, {r, c}) != 3)
                continue;
            const Edge side = freeSide(v, h, {r, c});
            (side.kind == EdgeKind::Horizontal ? found.horizontal : found.vertical) = side;
        }
    }
    return found;
}

std::vector<Edge> MozgiTake(VGrid& v, HGrid& h)
{
    std::vector<Edge> drawn;
    for (;;) {
        const ScanResult found = MozgiScan(v, h);
        if (!found.horizontal && !found.vertical)
            return drawn;
        for (const std::optional<Edge>& e : {found.horizontal, found.vertical}) {
            if (e) {
                gridCell(v, h, *e) = kDrawn;
                drawn.push_back(*e);
            }
        }
    }
}

std::vector<MoveScore> evaluateMoves(const VGrid& v, const HGrid& h)
{
    VGrid vWork = v;
    HGrid hWork = h;
    ForcedCapture capture(vWork, hWork);
    std::vector<MoveScore> moves;
    moves.reserve(kEdges);
    forEachCell([&](const Edge& e) {
        if (gridCell(v, h, e) == kFree)
            moves.push_back(score(capture, e));
    });
    return moves;
}

std::optional<Edge> chooseMove(const std::vector<MoveScore>& moves, double u)
{
    if (moves.empty())
        return std::nullopt;
    int16_t least = moves.front().Given;
    for (const MoveScore& m : moves)
        if (m.Given < least)
            least = m.Given;
    std::vector<const MoveScore*> best;
    for (const MoveScore& m : moves)
        if (m.Given == least)
            best.push_back(&m);
    return best[uniformPick(u, int(best.size()))]->edge;
}

std::optional<Edge> MozgiPass(const VGrid& v, const HGrid& h, double u) { return chooseMove(evaluateMoves(v, h), u); }

std::vector<Edge> originalTurn(const VGrid& v, const HGrid& h, double u)
{
    VGrid vWork = v;
    HGrid hWork = h;
    std::vector<Edge> turn = MozgiTake(vWork, hWork);
    if (const std::optional<Edge> pass = MozgiPass(vWork, hWork, u))
        turn.push_back(*pass);
    return turn;
}

}  // namespace tromel
