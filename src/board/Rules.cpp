#include "board/Rules.h"

namespace tromel {

void resetEdges(VGrid& v, HGrid& h)
{
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            v[r][c] = (r >= 1 && r <= 11 && c >= 1 && c <= 11) ? kFree : kDrawn;
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c)
            h[r][c] = (r >= 1 && r <= 10 && c >= 1 && c <= 12) ? kFree : kDrawn;
}

void resetBoardState(Module1& s, ResetVariant variant, bool setTurnOnLoad)
{
    resetEdges(s.VLine, s.HLine);
    s.BoxOwner = OwnerGrid{};
    s.BoxCount1 = 0;
    s.BoxCount2 = 0;
    if (variant != ResetVariant::Load || setTurnOnLoad)
        s.CurPlayer = 1;
    if (variant != ResetVariant::NextRound) {
        s.Wins1 = 0;
        s.Wins2 = 0;
    }
}

bool boxComplete(const VGrid& v, const HGrid& h, int r, int c)
{
    return v[r][c - 1] == kDrawn && v[r][c] == kDrawn && h[r - 1][c] == kDrawn && h[r][c] == kDrawn;
}

std::vector<int> claimCompletedBoxes(Module1& s)
{
    std::vector<int> claimed;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            if (s.BoxOwner[r][c] != 0 || !boxComplete(s.VLine, s.HLine, r, c))
                continue;
            if (s.CurPlayer == 1) {
                s.BoxOwner[r][c] = 2;
                ++s.BoxCount2;
            } else {
                s.BoxOwner[r][c] = 1;
                ++s.BoxCount1;
            }
            claimed.push_back(shape1Index(r, c));
        }
    }
    if (!claimed.empty())
        s.CurPlayer = otherPlayer(s.CurPlayer);
    return claimed;
}

int ownedBoxCount(const OwnerGrid& owners)
{
    const BoxTotals t = countOwners(owners);
    return t.player1 + t.player2;
}

BoxTotals countOwners(const OwnerGrid& owners)
{
    BoxTotals t;
    for (int c = 1; c <= kCols; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (owners[r][c] == 1)
                ++t.player1;
            else if (owners[r][c] == 2)
                ++t.player2;
        }
    }
    return t;
}

int16_t& edgeCell(Module1& s, EdgeKind kind, int k)
{
    const Cell rc = edgeCell(kind, k);
    return kind == EdgeKind::Vertical ? s.VLine[rc.row][rc.col] : s.HLine[rc.row][rc.col];
}

std::vector<int> edgeHits(EdgeKind kind, double x, double y, double twipsPerPixelAcross)
{
    const bool vertical = kind == EdgeKind::Vertical;
    const double along = vertical ? y : x;
    const double across = vertical ? x : y;
    const double reach = 4 * twipsPerPixelAcross;
    std::vector<int> hits;
    auto test = [&](int k) {
        const Segment e = edgeSegment(kind, k);
        const double from = vertical ? e.y1 : e.x1, to = vertical ? e.y2 : e.x2;
        const double at = vertical ? e.x1 : e.y1;
        if (along > from && along < to && across > at - reach && across < at + reach)
            hits.push_back(k);
    };
    if (vertical)
        for (int k : line1Indices())
            test(k);
    else
        for (int k : line2Indices())
            test(k);
    return hits;
}

}  // namespace tromel
