#pragma once
// The fight for control as a graph of joints (coins of degree 3 or more).
// A safe string joins two joints directly, a chain of one or two coins joins
// them through its coins: either is a link, and cutting the string or
// handing the chain over takes the link away and one string from each end.
// A chain of three coins or more (or one that comes back to its joint) is
// never cut in the fight, since that is a loony move: it is a stub at each
// end. A joint left with two strings joins what it held into one: two links
// into a longer link, or into stubs when that is three coins or more; a link
// and a stub into a stub. A joint with two stubs can never be left with two
// strings that matter: it is the ground, which joins nothing, and every
// joint of the ground is one. What is joined through joints other than the
// ground is a component, a game of its own (Berlekamp, Nimstring).
//
// A graph is a run of links, each naming its joints by their coins on the
// board, so that the same component reached by other moves, or on a later
// turn, has the same key.

#include <cstdint>
#include <vector>

#include "computer/StringsBoard.h"

namespace tromel::strong {

constexpr uint8_t kGround = 255;
// The length of a stub, which no move cuts.
constexpr uint8_t kStubLength = 3;

struct Link {
    uint8_t a;       // the joint of the lower coin
    uint8_t b;       // the other joint, or kGround
    uint8_t length;  // coins between them: 0 for a safe string, 1 or 2, kStubLength for a stub
    bool movable() const { return length < kStubLength; }
    bool operator==(const Link& o) const { return a == o.a && b == o.b && length == o.length; }
};

// The most links a graph can have: every string in one.
constexpr int kMostLinks = kStrings;

// The board's joints and links, each movable link with the string that cuts
// it or hands its chain over (the middle one of a chain of two).
struct JointGraph {
    std::vector<Link> links;
    std::vector<int16_t> strings;  // kNone for a stub
};

// The board must have nothing to take.
JointGraph jointGraphOf(const Board& board);

// The links left once movable link i is taken away, into `out` (room for
// count + 1 links); returns how many. Sorted, as the links must be.
int withoutLink(const Link* links, int count, int i, Link* out);

// The order of links is the same for the same links, and two links alike
// are neighbours in it.
bool before(const Link& x, const Link& y);

// Reorders sorted links so that each component's run follows the other's,
// each still sorted; writes the runs' lengths and returns how many runs.
// When `from` is given, from[k] is told the index the link now at k had
// before.
int splitComponents(Link* links, int count, int16_t* runs, int16_t* from = nullptr);

// A key of the links: the same for the same links in any order.
uint64_t keyOf(const Link* links, int count);

}  // namespace tromel::strong
