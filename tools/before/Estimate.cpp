/*
 * Scores a position from the lengths of its chains and rings, without searching. The public
 * functions rest on controlled(), which prices the long parts; estimate() first plays out the
 * short chains as an alternating sum, and their parity decides which side the long parts count
 * against.
 */
#include "before/Estimate.h"

#include <algorithm>
#include <array>

namespace tromel::before::strong {

namespace {

bool isShort(const Part& p) { return !p.isRing() && p.length <= 2; }

// The controlled value of the long chains and rings, the coins where chains
// meet counted in the last one; at least 0.
int controlled(const ChainsAndRings& chains, int joints)
{
    int value = 0;
    int longCount = 0;
    bool anyChain = false;
    for (int i = 0; i < chains.parts(); ++i) {
        const Part& p = chains.part(i);
        if (isShort(p))
            continue;
        const bool ring = p.isRing();
        ++longCount;
        value += p.length - (ring ? 8 : 4);
        anyChain = anyChain || !ring;
    }
    // Chains of 3 and 5 without joints give -1 + 1 + 4 = 4; a lone ring of 4 gives -4 + 8 = 4.
    return longCount == 0 ? 0 : std::max(0, value + (anyChain ? 4 : 8) + joints);
}

int jointsOf(const ChainsAndRings& chains)
{
    int inParts = 0;
    for (int i = 0; i < chains.parts(); ++i)
        inParts += chains.part(i).length;
    // Whatever lies in no chain or ring is a joint.
    return chains.coinsLeft() - inParts;
}

}  // namespace

int estimate(const ChainsAndRings& chains)
{
    std::array<int, ChainsAndRings::kCapacity> shorts{};
    int shortCount = 0;
    bool anyLong = false;
    for (int i = 0; i < chains.parts(); ++i) {
        const Part& p = chains.part(i);
        if (isShort(p))
            shorts[shortCount++] = p.length;
        else
            anyLong = true;
    }
    const int joints = jointsOf(chains);
    std::sort(shorts.begin(), shorts.begin() + shortCount);
    int value = 0;
    for (int i = 0; i < shortCount; ++i)
        value += i % 2 == 0 ? -shorts[i] : shorts[i];
    const bool opensTheRest = shortCount % 2 == 0;
    // Short chains of 1 and 2 before a long one of 5 give -1 + 2 - 5 = -4. With no long part the
    // joints go to whoever takes the last short chain.
    const int rest = anyLong ? -controlled(chains, joints) : joints;
    return value + (opensTheRest ? rest : -rest);
}

int controlledValue(const ChainsAndRings& chains) { return controlled(chains, jointsOf(chains)); }

int controlledValue(const Board& board) { return controlled(ChainsAndRings::fromBoard(board), 0); }

}  // namespace tromel::before::strong
