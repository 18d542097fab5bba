#pragma once
// What one turn of the strong engine may spend. A count of nodes makes the
// turn depend on the position and the random source alone, as tests and the
// match tool need; a deadline bounds it in time, as the game needs; and the
// caller may drop a turn in flight by setting the cancel flag, after which
// the engine soon returns a legal turn that the caller throws away. The
// original level spends nothing and ignores them.
//
// The turns of the fight for control, where its verdict is within reach,
// are where the rounds are won: they have a count of their own, and the
// bulk of the deadline. The others keep to the count.

#include <atomic>
#include <chrono>

namespace tromel {

struct TurnLimits {
    // The game's and the match tool's count outside the fight: a
    // middle-game turn that spends it all takes some 30 ms on a desktop
    // machine.
    static constexpr long kStandardNodes = 100000;
    // A turn of the fight may spend this many times the count.
    static constexpr long kFightFactor = 10;
    static constexpr std::chrono::milliseconds kGameDeadline{200};
    // The share of the deadline a turn of the fight may spend: the rest is
    // for the turn's other steps and for handing it back in time.
    static constexpr double kFightShareOfDeadline = 0.75;

    // Nodes of search the whole turn may spend; 0 counts none.
    long nodes = kStandardNodes;
    // From the turn's start; zero for none.
    std::chrono::milliseconds deadline{0};
    const std::atomic<bool>* cancel = nullptr;
    // Nodes a turn of the fight may spend in place of `nodes`; 0 counts none.
    long fightNodes = kStandardNodes * kFightFactor;

    static TurnLimits ofNodes(long count) { return {count, std::chrono::milliseconds(0), nullptr, count * kFightFactor}; }
    // The game's: the standard count, and in the fight the deadline alone.
    static TurnLimits game(const std::atomic<bool>* cancel = nullptr) { return withDeadline(kGameDeadline, cancel); }
    static TurnLimits withDeadline(std::chrono::milliseconds deadline, const std::atomic<bool>* cancel = nullptr)
    {
        return {kStandardNodes, deadline, cancel, 0};
    }

    // The limits of a turn of the fight.
    TurnLimits inFight() const
    {
        const auto share = std::chrono::duration_cast<std::chrono::milliseconds>(deadline * kFightShareOfDeadline);
        return {fightNodes, share, cancel, fightNodes};
    }
};

}  // namespace tromel
