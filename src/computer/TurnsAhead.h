#pragma once
// The strong level's turns worked out ahead, while the player thinks: for
// the player's likely replies, the turn the strong level will answer each
// with, kept by the position it answers and the generator it draws from, so
// that the turn that follows the reply played is often known at once. A turn
// depends on the position, the generator and the limits alone where these
// count nodes, so a turn found here is the one the strong level would think
// of then; at the game's deadline it is one thought out as long.

#include <atomic>
#include <optional>
#include <vector>

#include "board/Grids.h"
#include "computer/TurnLimits.h"
#include "platform/Uniform.h"

namespace tromel {

// The player's replies in the position, the player to move, the likeliest
// first: each whole turn, what it takes and the edges after. First the one
// the strong level would play, then those that keep control for the player
// where the fight for control is on and within reach of the limits, then
// every other edge that ends the turn: a safe one, one that hands a chain of
// one or two over, or that opens a longer chain or a ring.
std::vector<std::vector<Edge>> likelyReplies(const VGrid& v, const HGrid& h, const TurnLimits& limits);

class TurnsAhead {
public:
    struct Turn {
        std::vector<Edge> edges;
        SeededUniform random;  // as the thinking left it
    };

    // Safe to call from several threads at once: a thinking thread told to
    // stop may still add the turn it was on.
    void add(const VGrid& v, const HGrid& h, const SeededUniform& random, Turn turn);
    // The turn in the position drawing from the generator, if it was thought out.
    std::optional<Turn> find(const VGrid& v, const HGrid& h, const SeededUniform& random) const;
    void clear();

private:
    struct Entry {
        VGrid v;
        HGrid h;
        SeededUniform random;
        Turn turn;
    };
    class Hold;
    // Held for a few copies or comparisons at a time: a flag to spin on
    // serves, where the rules core's 32-bit Windows build has no mutex.
    mutable std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    std::vector<Entry> entries_;
};

// Thinks out the strong level's answer to each likely reply in turn, each
// within the limits, until all are known or the limits' cancel flag is set.
// The random source is the one the answer will draw from.
void thinkAhead(const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits,
                TurnsAhead& ahead);

}  // namespace tromel
