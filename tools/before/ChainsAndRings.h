#pragma once
// The chains and rings of a position, and the position itself once every
// move offers coins. Coins of degree 2 form chains between joints (coins of
// degree 3 or more) and rings. With no safe move left no string joins two
// joints, and opening a chain lets the opponent take it whole: each joint at
// its ends loses a string, a joint left with two strings joins its two chains
// into one (three coins or more, so never a short one), and a joint at both
// ends of the chain that is left with one string is taken too, with the
// chain beyond it. Searching on this costs a few steps a move where the
// board would cost a walk over all coins.

#include <array>
#include <cstdint>

#include "before/StringsBoard.h"

namespace tromel::before::strong {

constexpr uint8_t kRingEnd = 255;

// A chain or a ring.
struct Part {
    uint8_t length;  // coins of degree 2
    uint8_t a;       // the joints at its ends; kRingEnd for a ring
    uint8_t b;
    constexpr bool isRing() const { return a == kRingEnd; }
};

struct Opening {
    int coins;        // taken when the opponent takes everything
    int declineCost;  // 2 for a long chain, 4 for a ring, 0 for a chain of one or two
};

class ChainsAndRings {
public:
    static constexpr int kCapacity = 96;
    using Openings = std::array<int16_t, kCapacity>;

    // The board must have no coin of degree 1; to open parts, no safe move
    // either (the joints' strings are then all in parts). Gives the string
    // that opens each part when asked.
    static ChainsAndRings fromBoard(const Board& board, Openings* openings = nullptr);

    int parts() const { return count_; }
    const Part& part(int i) const { return parts_[i]; }
    int coinsLeft() const { return coins_; }
    uint64_t key() const { return key_; }

    // Opens part i and takes everything it offers; the rest is left.
    Opening open(int i);

private:
    void add(Part p);
    Part remove(int i);
    // A joint that lost strings: joins its chains at two, is taken at one.
    void settle(int joint, Opening& taken);
    int partAt(int joint) const;

    std::array<Part, kCapacity> parts_{};
    std::array<uint8_t, kCoins> degree_{};  // of each joint
    uint64_t key_ = 0;
    int count_ = 0;
    int coins_ = 0;
};

}  // namespace tromel::before::strong
