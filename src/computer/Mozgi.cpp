#include "computer/Mozgi.h"

#include <array>

namespace tromel {

namespace {

int drawnSides(const VGrid& v, const HGrid& h, int r, int c)
{
    return (v[r][c] == kDrawn) + (v[r][c - 1] == kDrawn) + (h[r][c] == kDrawn) + (h[r - 1][c] == kDrawn);
}

// The free side of a box with exactly three drawn sides.
Edge freeSide(const VGrid& v, const HGrid& h, int r, int c)
{
    if (h[r - 1][c] != kDrawn)
        return {EdgeKind::Horizontal, {r - 1, c}};
    if (h[r][c] != kDrawn)
        return {EdgeKind::Horizontal, {r, c}};
    if (v[r][c - 1] != kDrawn)
        return {EdgeKind::Vertical, {r, c - 1}};
    return {EdgeKind::Vertical, {r, c}};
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
                if (drawnSides(v_, h_, r, c) == 3)
                    alreadyOpen_.push_back({r, c});
    }

    // The number of edges the capture draws after the candidate.
    int16_t given(const Edge& candidate)
    {
        draw(candidate);
        pendingCount_ = 0;
        for (const Cell& box : alreadyOpen_)
            pending_[pendingCount_++] = box;
        pushBoxesBeside(candidate);
        int16_t count = 0;
        while (pendingCount_ > 0) {
            const Cell box = pending_[--pendingCount_];
            if (drawnSides(v_, h_, box.row, box.col) != 3)
                continue;
            const Edge side = freeSide(v_, h_, box.row, box.col);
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
        const int r = e.cell.row;
        const int c = e.cell.col;
        if (e.kind == EdgeKind::Vertical) {
            pushBox(r, c);
            pushBox(r, c + 1);
        } else {
            pushBox(r, c);
            pushBox(r + 1, c);
        }
    }

    // The box on the other side of an edge of this box, which is now complete.
    void pushBoxAcross(const Edge& e, Cell box)
    {
        const int r = e.cell.row;
        const int c = e.cell.col;
        if (e.kind == EdgeKind::Vertical)
            pushBox(r, box.col == c ? c + 1 : c);
        else
            pushBox(box.row == r ? r + 1 : r, c);
    }

    void pushBox(int r, int c)
    {
        if (r >= 1 && r <= kRows && c >= 1 && c <= kCols)
            pending_[pendingCount_++] = {r, c};
    }

    VGrid& v_;
    HGrid& h_;
    std::vector<Cell> alreadyOpen_;
    // Each cell is drawn at most once and pushes at most two boxes. Sized for
    // every cell of the grids, not only the inner edges, so that no grid can
    // overrun them.
    static constexpr int kCells = 13 * 13 + 12 * 14;
    std::array<Cell, kBoxes + 2 * kCells> pending_;
    int pendingCount_ = 0;
    std::array<int16_t*, kCells> drawn_;
    int drawnCount_ = 0;
};

}  // namespace

ScanResult MozgiScan(const VGrid& v, const HGrid& h)
{
    ScanResult found;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            if (drawnSides(v, h, r, c) != 3)
                continue;
            const Edge side = freeSide(v, h, r, c);
            (side.kind == EdgeKind::Horizontal ? found.horizontal : found.vertical) = side.cell;
        }
    }
    return found;
}

std::vector<Edge> MozgiTake(VGrid& v, HGrid& h)
{
    std::vector<Edge> drawn;
    for (;;) {
        const ScanResult found = MozgiScan(v, h);
        const bool any = found.horizontal.row != 0 || found.vertical.row != 0;
        if (found.horizontal.row != 0) {
            h[found.horizontal.row][found.horizontal.col] = kDrawn;
            drawn.push_back({EdgeKind::Horizontal, found.horizontal});
        }
        if (found.vertical.row != 0) {
            v[found.vertical.row][found.vertical.col] = kDrawn;
            drawn.push_back({EdgeKind::Vertical, found.vertical});
        }
        if (!any)
            return drawn;
    }
}

std::vector<MoveScore> evaluateMoves(const VGrid& v, const HGrid& h)
{
    VGrid vWork = v;
    HGrid hWork = h;
    ForcedCapture capture(vWork, hWork);
    std::vector<MoveScore> moves;
    moves.reserve(kLine1Count + kLine2Count);
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            if (v[r][c] == kFree)
                moves.push_back({1, uint8_t(c), uint8_t(r), capture.given({EdgeKind::Vertical, {r, c}})});
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c)
            if (h[r][c] == kFree)
                moves.push_back({2, uint8_t(c), uint8_t(r), capture.given({EdgeKind::Horizontal, {r, c}})});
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
    const auto pick = static_cast<size_t>(static_cast<double>(best.size()) * u);
    const MoveScore& chosen = *best[pick < best.size() ? pick : best.size() - 1];
    return Edge{chosen.Kind == 1 ? EdgeKind::Vertical : EdgeKind::Horizontal, {chosen.Row, chosen.Col}};
}

std::optional<Edge> MozgiPass(VGrid& v, HGrid& h, double u)
{
    const std::optional<Edge> chosen = chooseMove(evaluateMoves(v, h), u);
    if (chosen)
        gridCell(v, h, *chosen) = kDrawn;
    return chosen;
}

}  // namespace tromel
