#include "before/ChainsAndRings.h"

#include "platform/Uniform.h"

namespace tromel::before::strong {

namespace {

struct KeyTables {
    std::array<uint64_t, 256> length{}, low{}, high{};
};

constexpr KeyTables makeKeyTables()
{
    KeyTables t{};
    uint64_t state = 0x632BE59BD9B4E019ull;
    for (auto* table : {&t.length, &t.low, &t.high}) {
        for (auto& k : *table)
            k = splitMix(state);
    }
    return t;
}

constexpr KeyTables kKeys = makeKeyTables();

// Parts in any order give the same key: it is the sum of the parts' keys.
uint64_t partKey(const Part& p)
{
    const bool ordered = p.a < p.b;
    return kKeys.length[p.length] ^ kKeys.low[ordered ? p.a : p.b] ^ kKeys.high[ordered ? p.b : p.a];
}

}  // namespace

// With every joint at three strings or more and every chain of one coin or
// more, a board of 132 coins holds at most 88 parts.
ChainsAndRings ChainsAndRings::fromBoard(const Board& board, Openings* openings)
{
    ChainsAndRings n;
    std::array<bool, kCoins> seen{};
    for (int coin = 0; coin < kCoins; ++coin) {
        const int degree = board.degree(coin);
        n.coins_ += degree > 0;
        if (degree >= 3)
            n.degree_[coin] = uint8_t(degree);
        if (degree != 2 || seen[coin])
            continue;
        seen[coin] = true;
        const int first = board.freeSide(coin);
        const int second = board.freeSide(coin, first);
        int length = 1;
        int middle = kNone;
        // Follows coins of degree 2; the coin it stops at, or kNone back round.
        auto follow = [&](int string) {
            int from = coin;
            for (;;) {
                const int next = across(string, from);
                if (next == coin)
                    return int(kNone);
                if (board.degree(next) != 2)
                    return next;
                seen[next] = true;
                if (++length == 2)
                    middle = string;
                string = board.freeSide(next, string);
                from = next;
            }
        };
        const int endA = follow(first);
        const int endB = endA == kNone ? int(kNone) : follow(second);
        const bool ring = endA == kNone;
        if (openings)
            (*openings)[n.count_] = int16_t(length == 2 && !ring ? middle : first);
        n.add({uint8_t(length), ring ? kRingEnd : uint8_t(endA), ring ? kRingEnd : uint8_t(endB)});
    }
    return n;
}

void ChainsAndRings::add(Part p)
{
    parts_[count_++] = p;
    key_ += partKey(p);
}

Part ChainsAndRings::remove(int i)
{
    const Part p = parts_[i];
    parts_[i] = parts_[--count_];
    key_ -= partKey(p);
    return p;
}

int ChainsAndRings::partAt(int joint) const
{
    for (int i = 0; i < count_; ++i)
        if (parts_[i].a == joint || parts_[i].b == joint)
            return i;
    return kNone;
}

Opening ChainsAndRings::open(int i)
{
    const Part p = remove(i);
    Opening taken{p.length, p.isRing() ? 4 : p.length >= 3 ? 2 : 0};
    if (!p.isRing()) {
        --degree_[p.a];
        --degree_[p.b];
        settle(p.a, taken);
        if (p.b != p.a)
            settle(p.b, taken);
    }
    coins_ -= taken.coins;
    return taken;
}

void ChainsAndRings::settle(int joint, Opening& taken)
{
    if (degree_[joint] == 1) {
        // Both ends of the chain were here: the joint falls with the chain
        // beyond it, and the taker's last chain ends at the joint after that.
        degree_[joint] = 0;
        const Part beyond = remove(partAt(joint));
        const int next = beyond.a == joint ? beyond.b : beyond.a;
        taken.coins += 1 + beyond.length;
        taken.declineCost = 2;
        --degree_[next];
        settle(next, taken);
        return;
    }
    if (degree_[joint] != 2)
        return;
    degree_[joint] = 0;
    const Part first = remove(partAt(joint));
    if (first.a == first.b) {  // a chain from the joint back to it closes into a ring
        add({uint8_t(first.length + 1), kRingEnd, kRingEnd});
        return;
    }
    const Part second = remove(partAt(joint));
    const int endA = first.a == joint ? first.b : first.a;
    const int endB = second.a == joint ? second.b : second.a;
    add({uint8_t(first.length + 1 + second.length), uint8_t(endA), uint8_t(endB)});
}

}  // namespace tromel::before::strong
