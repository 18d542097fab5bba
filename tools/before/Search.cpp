#include "before/Search.h"

#include <algorithm>
#include <optional>

#include "before/Capture.h"
#include "before/Estimate.h"

namespace tromel::before::strong {

namespace {

constexpr int kTableBits = 16;
constexpr uint64_t kChainsSalt = 0xD1B54A32D192ED03ull;
enum Bound : uint8_t { kExact = 1, kLower = 2, kUpper = 3 };
constexpr int kInfinity = 1000;
// A node on the board walks all its coins and strings: it counts as several
// nodes among chains and rings.
constexpr int kBoardNodeCost = 5;

int childDepth(int depth) { return depth == kToTheEnd ? kToTheEnd : depth - 1; }

// Cheap moves first: safe ones, then the shortest chains, then rings.
int orderKey(MoveKind kind, int length) { return kind == MoveKind::Safe ? 0 : 2 * length + (kind == MoveKind::Ring); }
int orderKey(const Part& p) { return orderKey(kindOf(p), p.length); }

// Insertion sort from `first` on: the lists are short and equals keep their order.
template <typename T, typename Key>
void order(T* items, int first, int count, Key key)
{
    for (int i = first + 1; i < count; ++i) {
        const T item = items[i];
        int j = i;
        while (j > first && key(items[j - 1]) > key(item)) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

// The table's move first, if it is among them, then the rest ordered by key;
// returns how many lead the order.
template <typename T, typename IsTableMove, typename Key>
int tableMoveFirst(T* items, int count, IsTableMove isTableMove, Key key)
{
    int first = 0;
    for (int i = 0; i < count; ++i) {
        if (isTableMove(items[i])) {
            std::swap(items[0], items[i]);
            first = 1;
            break;
        }
    }
    order(items, first, count, key);
    return first;
}

// Two parts of the same length between the same joints (or two rings of the
// same length) are the same move. Ordered by length, twins follow each other
// among the parts of their length.
bool hasTwinBefore(const ChainsAndRings& chains, const uint8_t* parts, int first, int i)
{
    const Part& p = chains.part(parts[i]);
    for (int j = i - 1; j >= first; --j) {
        const Part& q = chains.part(parts[j]);
        if (orderKey(q) != orderKey(p))
            return false;
        if ((q.a == p.a && q.b == p.b) || (q.a == p.b && q.b == p.a))
            return true;
    }
    return false;
}

bool nothingLeft(const Board& board) { return board.freeStrings() == 0; }
bool nothingLeft(const ChainsAndRings& chains) { return chains.parts() == 0; }
int nodeCost(const Board&) { return kBoardNodeCost; }
int nodeCost(const ChainsAndRings&) { return 1; }
uint64_t keyOf(const Board& board) { return board.key(); }
uint64_t keyOf(const ChainsAndRings& chains) { return chains.key() ^ kChainsSalt; }

}  // namespace

Search::Search(Budget& budget) : table_(size_t(1) << kTableBits), budget_(budget) {}

// A node of either kind: nothing left, over the budget, a window the coins
// left cannot reach, or settled by the table; else its moves are searched.
template <typename Position>
int Search::search(const Position& position, int alpha, int beta, int depth)
{
    if (nothingLeft(position))
        return 0;
    if (!budget_.spend(nodeCost(position)))
        return 0;
    const int left = position.coinsLeft();
    if (left <= alpha)
        return left;
    if (-left >= beta)
        return -left;
    const uint64_t key = keyOf(position);
    int value = 0;
    int tableMove = kNone;
    if (probe(key, alpha, beta, depth, value, tableMove))
        return value;
    return searchMoves(position, key, tableMove, alpha, beta, depth);
}

// The alpha-beta loop over a node's moves in the order they are tried:
// value(i, alpha) is what move i is worth, searched above alpha, or nothing
// for a move that is the same as one tried before; id(i) is what the table
// keeps of it.
template <typename Value, typename Id>
int Search::bestOf(uint64_t key, int count, int alpha, int beta, int depth, Value value, Id id)
{
    const int alphaAtStart = alpha;
    int best = -kInfinity;
    int bestMove = kNone;
    for (int i = 0; i < count && alpha < beta; ++i) {
        const std::optional<int> v = value(i, alpha);
        if (!v)
            continue;
        if (exhausted())
            return 0;
        if (*v > best) {
            best = *v;
            bestMove = id(i);
        }
        alpha = std::max(alpha, *v);
    }
    store(key, best, bestMove, alphaAtStart, beta, depth);
    return best;
}

// The taker of k offered coins chooses: take them all and move in the
// position left, worth x to whoever moves there, or hand c back and make the
// offering side move there. For that side: -k - x without a decline, else
// -k + min(-x, 2c + x), at most c - k and above alpha only for x strictly
// between alpha + k - 2c and -alpha - k.
template <typename Position>
int Search::afterOffer(const Position& left, Opening taken, int alpha, int beta, int depth)
{
    const int k = taken.coins;
    const int c = taken.declineCost;
    if (c == 0)
        return -k - search(left, -beta - k, -alpha - k, childDepth(depth));
    if (c - k <= alpha)
        return c - k;
    const int low = alpha + k - 2 * c;
    const int high = -alpha - k;
    const int x = search(left, low, high, childDepth(depth));
    if (x <= low)
        return 2 * c + x - k;
    if (x >= high)
        return -x - k;
    return -k + std::min(-x, 2 * c + x);
}

int Search::boardMove(const Board& board, const Move& move, int alpha, int beta, int depth)
{
    Board child = board;
    child.cut(move.string);
    if (move.kind == MoveKind::Safe)
        return -search(child, -beta, -alpha, childDepth(depth));
    const Capture taken(child);
    return afterOffer(child, {taken.coins(), taken.declineCost()}, alpha, beta, depth);
}

int Search::chainsMove(const ChainsAndRings& chains, int part, int alpha, int beta, int depth)
{
    ChainsAndRings child = chains;
    const Opening taken = child.open(part);
    return afterOffer(child, taken, alpha, beta, depth);
}

bool Search::probe(uint64_t key, int alpha, int beta, int depth, int& value, int& best)
{
    const Entry& e = table_[key & ((size_t(1) << kTableBits) - 1)];
    best = kNone;
    if (e.key != key)
        return false;
    best = e.best;
    value = e.value;
    return e.depth >= depth &&
           (e.bound == kExact || (e.bound == kLower && e.value >= beta) || (e.bound == kUpper && e.value <= alpha));
}

void Search::store(uint64_t key, int value, int best, int alphaAtStart, int beta, int depth)
{
    Entry& e = table_[key & ((size_t(1) << kTableBits) - 1)];
    e.key = key;
    e.value = int16_t(value);
    e.best = int16_t(best);
    e.depth = uint8_t(depth);
    e.bound = value <= alphaAtStart ? kUpper : value >= beta ? kLower : kExact;
}

int Search::searchMoves(const Board& board, uint64_t key, int tableMove, int alpha, int beta, int depth)
{
    MoveList list;
    listMoves(board, list);
    if (list.safeCount == 0) {
        budget_.spend(-kBoardNodeCost);  // counted among the chains
        return search(ChainsAndRings::fromBoard(board), alpha, beta, depth);
    }
    if (depth == 0)
        return estimate(ChainsAndRings::fromBoard(board));
    Move* moves = list.moves.data();
    tableMoveFirst(
        moves, list.count, [&](const Move& m) { return m.string == tableMove; },
        [](const Move& m) { return orderKey(m.kind, m.length); });
    return bestOf(
        key, list.count, alpha, beta, depth,
        [&](int i, int a) { return std::optional<int>(boardMove(board, moves[i], a, beta, depth)); },
        [&](int i) { return int(moves[i].string); });
}

int Search::searchMoves(const ChainsAndRings& chains, uint64_t key, int tableMove, int alpha, int beta, int depth)
{
    if (depth == 0)
        return estimate(chains);
    std::array<uint8_t, ChainsAndRings::kCapacity> parts;
    const int count = chains.parts();
    for (int i = 0; i < count; ++i)
        parts[i] = uint8_t(i);
    const int first = tableMoveFirst(
        parts.data(), count, [&](uint8_t i) { return i == tableMove; },
        [&](uint8_t i) { return orderKey(chains.part(i)); });
    return bestOf(
        key, count, alpha, beta, depth,
        [&](int i, int a) -> std::optional<int> {
            if (hasTwinBefore(chains, parts.data(), first, i))
                return std::nullopt;
            return chainsMove(chains, parts[i], a, beta, depth);
        },
        [&](int i) { return int(parts[i]); });
}

SearchResult Search::run(const Board& board, int depth, const UniformSource& random)
{
    MoveList list;
    listMoves(board, list);
    SearchResult result;
    const bool loony = list.safeCount == 0;
    ChainsAndRings::Openings openings;
    const ChainsAndRings chains = loony ? ChainsAndRings::fromBoard(board, &openings) : ChainsAndRings();
    const int count = loony ? chains.parts() : list.count;
    std::array<int, kStrings> moves;
    for (int i = 0; i < count; ++i)
        moves[i] = i;
    // Shuffled, then ordered cheap first: equal moves stay shuffled.
    for (int i = count - 1; i > 0; --i)
        std::swap(moves[i], moves[uniformPick(random(), i + 1)]);
    order(moves.data(), 0, count, [&](int i) {
        return loony ? orderKey(chains.part(i)) : orderKey(list.moves[i].kind, list.moves[i].length);
    });
    int best = -kInfinity;
    for (int i = 0; i < count; ++i) {
        // Below the best so far only a better move matters.
        const int m = moves[i];
        const int v = loony ? chainsMove(chains, m, best, kInfinity, depth)
                            : boardMove(board, list.moves[m], best, kInfinity, depth);
        if (exhausted())
            return result;
        if (v > best) {
            best = v;
            result.best = loony ? openings[m] : list.moves[m].string;
        }
    }
    result.complete = true;
    result.value = count == 0 ? 0 : best;
    return result;
}

}  // namespace tromel::before::strong
