#include "before/StringsBoard.h"

#include "platform/Uniform.h"

namespace tromel::before::strong {

namespace {

struct Tables {
    std::array<Ends, kStrings> ends{};
    std::array<std::array<int16_t, 4>, kCoins> sides{};
    std::array<uint64_t, kStrings> keys{};
};

constexpr Tables makeTables()
{
    Tables t{};
    for (int s = 0; s < kStrings; ++s) {
        const std::array<Box, 2> coins = boxesBeside(edgeOf(s));
        t.ends[s] = {int16_t(shape1Index(coins[0])), int16_t(shape1Index(coins[1]))};
    }
    for (int coin = 0; coin < kCoins; ++coin) {
        const std::array<Edge, 4> sides = tromel::sidesOf(shape1Box(coin));
        for (int i = 0; i < 4; ++i)
            t.sides[coin][i] = int16_t(stringOf(sides[i]));
    }
    uint64_t state = 20260412;
    for (auto& k : t.keys)
        k = splitMix(state);
    return t;
}

constexpr Tables kTables = makeTables();

}  // namespace

Ends endsOf(int string) { return kTables.ends[string]; }

const std::array<int16_t, 4>& sidesOf(int coin) { return kTables.sides[coin]; }

Board Board::fromGrids(const VGrid& v, const HGrid& h)
{
    Board b;
    for (int s = 0; s < kStrings; ++s) {
        if (gridCell(v, h, edgeOf(s)) != kFree)
            continue;
        b.free_[s >> 6] |= uint64_t(1) << (s & 63);
        b.key_ ^= kTables.keys[s];
        ++b.freeCount_;
        ++b.degree_[kTables.ends[s].a];
        ++b.degree_[kTables.ends[s].b];
    }
    for (int coin = 0; coin < kCoins; ++coin)
        b.coinsLeft_ += b.degree_[coin] > 0;
    return b;
}

int Board::cut(int string)
{
    free_[string >> 6] &= ~(uint64_t(1) << (string & 63));
    key_ ^= kTables.keys[string];
    --freeCount_;
    const Ends e = kTables.ends[string];
    const int completed = (--degree_[e.a] == 0) + (--degree_[e.b] == 0);
    coinsLeft_ -= completed;
    return completed;
}

int Board::freeSide(int coin, int except) const
{
    for (int s : kTables.sides[coin])
        if (s != kNone && s != except && isFree(s))
            return s;
    return kNone;
}

}  // namespace tromel::before::strong
