#pragma once
// The board as strings and coins: every box is a coin and every inner edge a
// string between the two boxes it separates. The border is drawn from the
// start, so no string leads off the board. Drawing an edge cuts its string,
// and a coin whose strings are all cut is a complete box. A coin's degree is
// its number of free strings.

#include <array>
#include <cstdint>

#include "board/Grids.h"

namespace tromel::before::strong {

constexpr int kStrings = kEdges;  // the vertical inner edges row by row, then the horizontal ones
constexpr int kCoins = kBoxes;    // box b is coin shape1Index(b)
constexpr int kNone = -1;

struct Ends {
    int16_t a;
    int16_t b;
};

// The two coins a string joins.
Ends endsOf(int string);
// The coin at the other end of a string from the given one.
inline int across(int string, int coin)
{
    const Ends e = endsOf(string);
    return e.a == coin ? e.b : e.a;
}
// The sides of a coin in the order of sidesOf, kNone where a side is the border.
const std::array<int16_t, 4>& sidesOf(int coin);

// kNone for an edge that is no inner edge of the board.
constexpr int stringOf(const Edge& edge)
{
    if (!isInnerEdge(edge))
        return kNone;
    if (edge.kind == EdgeKind::Vertical)
        return (kCols - 1) * (edge.row - 1) + (edge.col - 1);
    return kLine1Count + kCols * (edge.row - 1) + (edge.col - 1);
}
constexpr Edge edgeOf(int string)
{
    if (string < kLine1Count)
        return {EdgeKind::Vertical, string / (kCols - 1) + 1, string % (kCols - 1) + 1};
    const int h = string - kLine1Count;
    return {EdgeKind::Horizontal, h / kCols + 1, h % kCols + 1};
}

class Board {
public:
    // Every cell that is not free counts as drawn.
    static Board fromGrids(const VGrid& v, const HGrid& h);

    bool isFree(int string) const { return (free_[string >> 6] >> (string & 63)) & 1u; }
    int degree(int coin) const { return degree_[coin]; }
    int freeStrings() const { return freeCount_; }
    // Coins not yet complete.
    int coinsLeft() const { return coinsLeft_; }
    // Tells positions apart: a hash of the free strings.
    uint64_t key() const { return key_; }

    // Cuts a free string and returns how many coins it completed.
    int cut(int string);
    // The first free side of a coin other than the given string, kNone if none.
    int freeSide(int coin, int except = kNone) const;

private:
    std::array<uint64_t, 4> free_{};
    std::array<uint8_t, kCoins> degree_{};
    uint64_t key_ = 0;
    int16_t freeCount_ = 0;
    int16_t coinsLeft_ = 0;
};

}  // namespace tromel::before::strong
