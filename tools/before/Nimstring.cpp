/*
 * Finds the moves that keep control while safe moves last. winningMoves() splits the board into
 * regions once, gets the nimber of each by recursion over movesIn() and after(), and keeps the
 * moves that bring the exclusive or of all nimbers to 0. The recursion carries the region's first
 * list of strings along and rereads the board to see what each has become. Nimbers stay in memo_
 * between calls; once the budget is spent nimber() may return a placeholder 0, so winningMoves()
 * then gives no answer.
 */
#include "before/Nimstring.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "before/Capture.h"
#include "platform/Uniform.h"

namespace tromel::before::strong {

namespace {

// A position worked out copies the board and lists its moves: worth many search nodes.
constexpr long kNodeCost = 10;

bool isJoint(const Board& board, int coin) { return board.degree(coin) >= 3; }

// A chain of one or two coins of degree 2 between coins of degree 3 or more.
struct ShortChain {
    int length = 0;  // 0 when the chain through the coin is longer, or a ring
    int opening = kNone;  // its only string that leaves no decline
    std::array<int, 3> strings{};
    std::array<int, 2> coins{};
    std::array<int, 2> ends{};
};

// The coin must have degree 2: its two free strings are followed outwards until both sides reach a
// joint or the chain proves too long. Length 0 leaves both entries of coins at the coin asked
// about, so callers can mark them as seen in either case.
ShortChain shortChainThrough(const Board& board, int coin)
{
    ShortChain chain;
    const int first = board.freeSide(coin);
    const int second = board.freeSide(coin, first);
    const int a = across(first, coin);
    const int b = across(second, coin);
    chain.coins = {coin, coin};
    if (isJoint(board, a) && isJoint(board, b)) {
        chain.length = 1;
        chain.opening = first;
        chain.strings = {first, second, kNone};
        chain.ends = {a, b};
        return chain;
    }
    if (!isJoint(board, a) && !isJoint(board, b))
        return chain;  // three coins or more
    // The other coin of a chain of two, and the string that joins them.
    const bool viaFirst = !isJoint(board, a);
    const int other = viaFirst ? a : b;
    const int middle = viaFirst ? first : second;
    const int outer = board.freeSide(other, middle);
    const int beyond = across(outer, other);
    // A third coin of degree 2 makes this a long chain or a ring.
    if (!isJoint(board, beyond))
        return chain;
    chain.length = 2;
    chain.opening = middle;
    chain.strings = {viaFirst ? second : first, middle, outer};
    chain.coins = {coin, other};
    chain.ends = {viaFirst ? b : a, beyond};
    return chain;
}

// Union-find lookup that halves the path as it climbs, so later lookups are shorter.
int findRoot(std::array<int16_t, kCoins>& parent, int coin)
{
    while (parent[coin] != coin)
        coin = parent[coin] = parent[parent[coin]];
    return coin;
}

// The position after a control move: the opponent takes a sacrifice at once.
Board after(const Board& board, const ControlMove& m)
{
    Board child = board;
    child.cut(m.string);
    // Built for its effect on the child: the cut leaves coins of degree 1, which
    // shortChainThrough() cannot handle, and the capture removes them.
    if (m.cost > 0)
        Capture taken(child);
    return child;
}

// Regions share no string, so their smallest strings tell them apart; the + 1 keeps string 0 from
// giving a salt of 0.
uint64_t regionSalt(const std::vector<int>& strings)
{
    return kGoldenGamma * uint64_t(*std::min_element(strings.begin(), strings.end()) + 1);
}

}  // namespace

std::vector<Nimstring::Region> Nimstring::regions(const Board& board) const
{
    std::array<int16_t, kCoins> parent;
    std::iota(parent.begin(), parent.end(), int16_t(0));
    std::vector<std::pair<int, int>> stringAtJoint;  // a string of a region, a joint of it
    for (int s = 0; s < kStrings; ++s) {
        const Ends e = endsOf(s);
        if (board.isFree(s) && isJoint(board, e.a) && isJoint(board, e.b)) {
            parent[findRoot(parent, e.a)] = int16_t(findRoot(parent, e.b));
            stringAtJoint.push_back({s, e.a});
        }
    }
    std::array<bool, kCoins> seen{};
    for (int coin = 0; coin < kCoins; ++coin) {
        if (board.degree(coin) != 2 || seen[coin])
            continue;
        const ShortChain chain = shortChainThrough(board, coin);
        seen[chain.coins[0]] = seen[chain.coins[1]] = true;
        if (chain.length == 0)
            continue;
        // A sacrifice changes the degree of the joints at both ends, so these must fall in one
        // region.
        parent[findRoot(parent, chain.ends[0])] = int16_t(findRoot(parent, chain.ends[1]));
        // A chain of n coins has n + 1 strings. One end is enough to file them under, since both
        // ends now have the same root.
        for (int i = 0; i <= chain.length; ++i)
            stringAtJoint.push_back({chain.strings[i], chain.ends[0]});
    }
    std::vector<Region> found;
    std::array<int16_t, kCoins> regionOf;
    regionOf.fill(int16_t(kNone));
    // Roots are looked up only now, when all unions are done; an earlier root could since have
    // been merged into another.
    for (const auto& [string, joint] : stringAtJoint) {
        const int root = findRoot(parent, joint);
        if (regionOf[root] == kNone) {
            regionOf[root] = int16_t(found.size());
            found.emplace_back();
        }
        found[regionOf[root]].strings.push_back(string);
    }
    return found;
}

std::vector<ControlMove> Nimstring::movesIn(const Board& board, const Region& region) const
{
    std::vector<ControlMove> moves;
    std::array<bool, kCoins> seen{};
    for (int s : region.strings) {
        // The list dates from before the cuts of the recursion, so some of its strings may be
        // gone.
        if (!board.isFree(s))
            continue;
        const Ends e = endsOf(s);
        if (isJoint(board, e.a) && isJoint(board, e.b)) {
            moves.push_back({s, 0});
            continue;
        }
        // Not both ends are joints here, so this picks a coin of degree 2. A string that was safe
        // at first can get here after cuts have lowered a joint to degree 2.
        const int inner = isJoint(board, e.a) ? e.b : e.a;
        if (seen[inner])
            continue;
        const ShortChain chain = shortChainThrough(board, inner);
        seen[chain.coins[0]] = seen[chain.coins[1]] = true;
        if (chain.length > 0)
            moves.push_back({chain.opening, chain.length});
    }
    return moves;
}

// The nimber is the smallest value that no move of the region reaches: moves to 0, 1 and 3 give 2,
// and no moves give 0. The key joins the whole board with the region's salt, because each region
// of one board has its own nimber.
int Nimstring::nimber(const Board& board, const Region& region)
{
    const uint64_t key = board.key() ^ regionSalt(region.strings);
    const auto known = memo_.find(key);
    if (known != memo_.end())
        return known->second;
    if (!budget_.spend(kNodeCost))
        return 0;
    // The nimber cannot exceed the number of moves, so the spare slot ensures that the search for
    // a gap below ends inside the array.
    std::array<bool, kStrings + 1> reached{};
    for (const ControlMove& m : movesIn(board, region)) {
        reached[nimber(after(board, m), region)] = true;
        // A child cut short by the budget returned a meaningless 0; leaving here keeps a value
        // built on it out of memo_.
        if (budget_.over())
            return 0;
    }
    int mex = 0;
    while (reached[mex])
        ++mex;
    memo_[key] = uint8_t(mex);
    return mex;
}

std::optional<std::vector<ControlMove>> Nimstring::winningMoves(const Board& board)
{
    const std::vector<Region> all = regions(board);
    std::vector<int> nimbers;
    int total = 0;
    for (const Region& region : all) {
        nimbers.push_back(nimber(board, region));
        total ^= nimbers.back();
    }
    std::vector<ControlMove> winning;
    for (size_t r = 0; r < all.size() && total != 0; ++r) {
        // The value this region must take to cancel the others. With nimbers 1 and 3 the total is
        // 2, so the second region needs a move to 2 ^ 3 = 1, leaving 1 ^ 1 = 0.
        const int target = total ^ nimbers[r];
        for (const ControlMove& m : movesIn(board, all[r]))
            if (nimber(after(board, m), all[r]) == target)
                winning.push_back(m);
    }
    // Checked before the list is used, as placeholder nimbers may have added or hidden moves.
    if (budget_.over())
        return std::nullopt;
    std::stable_sort(winning.begin(), winning.end(),
                     [](const ControlMove& a, const ControlMove& b) { return a.cost < b.cost; });
    return winning;
}

}  // namespace tromel::before::strong
