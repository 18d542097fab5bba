#include "computer/Nimstring.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace tromel::strong {

namespace {

// A child position made: the links copied, changed and split.
constexpr long kNodeCost = 1;
// Components of at most this many links are worked out whole.
constexpr int kWholeLinks = 16;
// Room for the children of a whole line of play: each step down takes a
// link away, and each holds one child at a time.
constexpr int kArenaLinks = (kMostLinks + 2) * (kMostLinks + 2) / 2 + 2 * kMostLinks;
constexpr size_t kFirstSlots = 1 << 12;

// The table's values: a nimber; whether a component loses beside a heap;
// the index of the link whose move won last.
constexpr uint32_t kLoses = 0;
constexpr uint32_t kWins = 1;
constexpr uint64_t kMoveSalt = 0x5851F42D4C957F2Dull;

uint64_t slotKey(uint64_t key) { return key == 0 ? 1 : key; }

uint64_t besideKey(uint64_t key, int heap)
{
    uint64_t x = uint64_t(heap + 1) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    return key ^ (x * 0x94D049BB133111EBull);
}

}  // namespace

NimstringTable::NimstringTable() : keys_(kFirstSlots, 0), values_(kFirstSlots, 0) {}

std::optional<uint32_t> NimstringTable::find(uint64_t key) const
{
    key = slotKey(key);
    const size_t mask = keys_.size() - 1;
    for (size_t i = key & mask;; i = (i + 1) & mask) {
        if (keys_[i] == key)
            return values_[i];
        if (keys_[i] == 0)
            return std::nullopt;
    }
}

void NimstringTable::add(uint64_t key, uint32_t value)
{
    if (2 * (used_ + 1) > keys_.size())
        grow();
    key = slotKey(key);
    const size_t mask = keys_.size() - 1;
    size_t i = key & mask;
    while (keys_[i] != 0 && keys_[i] != key)
        i = (i + 1) & mask;
    used_ += keys_[i] == 0;
    keys_[i] = key;
    values_[i] = value;
}

void NimstringTable::grow()
{
    std::vector<uint64_t> keys(2 * keys_.size(), 0);
    std::vector<uint32_t> values(2 * keys_.size(), 0);
    const size_t mask = keys.size() - 1;
    for (size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k] == 0)
            continue;
        size_t i = keys_[k] & mask;
        while (keys[i] != 0)
            i = (i + 1) & mask;
        keys[i] = keys_[k];
        values[i] = values_[k];
    }
    keys_.swap(keys);
    values_.swap(values);
}

Nimstring::Nimstring() : arena_(new Link[kArenaLinks]) { killers_.fill(Link{kGround, kGround, kStubLength}); }

Link* Nimstring::claim(int count)
{
    Link* room = arena_.get() + used_;
    used_ += count + 1;
    return room;
}

int Nimstring::nimber(const Link* links, int count)
{
    if (count == 1)  // a link of the ground alone
        return links[0].movable() ? 1 : 0;
    const uint64_t key = keyOf(links, count);
    if (const std::optional<uint32_t> known = table_.find(key))
        return int(*known);
    int n = 0;
    if (count <= kWholeLinks) {
        n = wholeMex(links, count);
    } else {
        while (!losesBeside(links, count, n) && !over())
            ++n;
    }
    if (over())
        return 0;
    table_.add(key, uint32_t(n));
    return n;
}

int Nimstring::wholeMex(const Link* links, int count)
{
    std::bitset<kMostLinks + 1> reached;
    Link* child = claim(count);
    for (int i = 0; i < count && !over(); ++i) {
        // Two links alike are one move.
        if (!links[i].movable() || (i > 0 && links[i] == links[i - 1]))
            continue;
        budget_->spend(kNodeCost);
        reached.set(size_t(valueOf(child, withoutLink(links, count, i, child))));
    }
    release(count);
    int mex = 0;
    while (reached.test(size_t(mex)))
        ++mex;
    return mex;
}

bool Nimstring::losesBeside(const Link* links, int count, int heap)
{
    if (count <= kWholeLinks)
        return nimber(links, count) == heap;
    const uint64_t key = keyOf(links, count);
    if (const std::optional<uint32_t> known = table_.find(key))
        return int(*known) == heap;
    const uint64_t beside = besideKey(key, heap);
    if (const std::optional<uint32_t> known = table_.find(beside))
        return *known == kLoses;
    // First the move that won beside some heap before, then the one that
    // won last at this depth: a sibling differs by a link or two.
    std::array<int, 2> first{-1, -1};
    if (const std::optional<uint32_t> won = table_.find(key ^ kMoveSalt); won && int(*won) < count)
        first[0] = int(*won);
    const Link killer = killers_[size_t(depth_)];
    for (int i = 0; i < count && killer.movable(); ++i) {
        if (links[i] == killer) {
            first[1] = i == first[0] ? -1 : i;
            break;
        }
    }
    // Then the moves that won most often elsewhere, each found when it is
    // its turn: most searches stop at the first few.
    std::array<int16_t, kMostLinks> rest;
    int left = 0;
    for (int i = 0; i < count; ++i)
        if (links[i].movable() && !(i > 0 && links[i] == links[i - 1]) && i != first[0] && i != first[1])
            rest[size_t(left++)] = int16_t(i);
    ++depth_;
    Link* child = claim(count);
    int winning = -1;
    for (int k = -2; winning < 0 && !over() && (k < 0 || left > 0); ++k) {
        int i = k < 0 ? first[size_t(k + 2)] : -1;
        if (k >= 0) {
            int best = 0;
            for (int j = 1; j < left; ++j)
                if (history(links[rest[size_t(j)]]) > history(links[rest[size_t(best)]]))
                    best = j;
            i = rest[size_t(best)];
            rest[size_t(best)] = rest[size_t(--left)];
        }
        if (i < 0)
            continue;
        budget_->spend(kNodeCost);
        if (sumLoses(child, withoutLink(links, count, i, child), heap))
            winning = i;
    }
    --depth_;
    if (winning >= 0) {
        killers_[size_t(depth_)] = links[winning];
        history(links[winning]) += uint32_t(count);
    }
    release(count);
    if (winning >= 0) {
        if (!over()) {
            table_.add(beside, kWins);
            table_.add(key ^ kMoveSalt, uint32_t(winning));
        }
        return false;
    }
    // A move in the heap, to a smaller one beside which the component loses.
    for (int smaller = 0; smaller < heap && !over(); ++smaller) {
        if (losesBeside(links, count, smaller) && !over()) {
            table_.add(beside, kWins);
            return false;
        }
    }
    if (over())
        return false;
    // Losing beside this heap is having it as the nimber.
    table_.add(key, uint32_t(heap));
    return true;
}

bool Nimstring::sumLoses(Link* links, int count, int heap)
{
    std::array<int16_t, kMostLinks> runs;
    const int components = splitComponents(links, count, runs.data());
    if (components == 0)
        return heap == 0;
    int largest = 0;
    for (int c = 1; c < components; ++c)
        if (runs[c] > runs[largest])
            largest = c;
    int largestAt = 0;
    for (int c = 0, at = 0; c < components; at += runs[c++]) {
        if (c == largest)
            largestAt = at;
        else
            heap ^= nimber(links + at, runs[c]);
    }
    return losesBeside(links + largestAt, runs[largest], heap);
}

int Nimstring::valueOf(Link* links, int count)
{
    std::array<int16_t, kMostLinks> runs;
    const int components = splitComponents(links, count, runs.data());
    int value = 0;
    for (int c = 0, at = 0; c < components; at += runs[c++])
        value ^= nimber(links + at, runs[c]);
    return value;
}

bool Nimstring::start(const Board& board, Budget& budget)
{
    budget_ = &budget;
    const JointGraph graph = jointGraphOf(board);
    const int count = int(graph.links.size());
    std::vector<int16_t> order(size_t(count) + 1);
    std::iota(order.begin(), order.begin() + count, int16_t(0));
    std::sort(order.begin(), order.begin() + count,
              [&](int16_t x, int16_t y) { return before(graph.links[size_t(x)], graph.links[size_t(y)]); });
    root_.resize(size_t(count));
    for (int k = 0; k < count; ++k)
        root_[size_t(k)] = graph.links[size_t(order[size_t(k)])];
    std::vector<int16_t> runs(size_t(count) + 1), from(size_t(count) + 1);
    const int components = splitComponents(root_.data(), count, runs.data(), from.data());
    starts_.assign(1, 0);
    largest_ = 0;
    for (int c = 0; c < components; ++c) {
        starts_.push_back(int16_t(starts_[size_t(c)] + runs[size_t(c)]));
        if (runs[size_t(c)] > runs[size_t(largest_)])
            largest_ = c;
    }
    // The other components' nimbers folded into one heap beside the largest.
    heap_ = 0;
    nimbers_.assign(size_t(components), 0);
    for (int c = 0; c < components; ++c)
        if (c != largest_)
            heap_ ^= nimbers_[size_t(c)] = nimber(runOf(c), sizeOf(c));
    moves_.clear();
    linkOf_.clear();
    componentOf_.clear();
    for (int c = 0; c < components; ++c) {
        for (int k = starts_[size_t(c)]; k < starts_[size_t(c) + 1]; ++k) {
            if (!root_[size_t(k)].movable())
                continue;
            moves_.push_back({graph.strings[size_t(order[size_t(from[size_t(k)])])], root_[size_t(k)].length});
            linkOf_.push_back(int16_t(k));
            componentOf_.push_back(int16_t(c));
        }
    }
    return !over();
}

std::optional<bool> Nimstring::keeps(int i, Budget& budget)
{
    budget_ = &budget;
    const int c = componentOf_[size_t(i)];
    Link* child = claim(sizeOf(c));
    budget_->spend(kNodeCost);
    const int left = withoutLink(runOf(c), sizeOf(c), linkOf_[size_t(i)] - starts_[size_t(c)], child);
    // A move in the largest component leaves its parts beside the heap; one
    // elsewhere changes the heap beside the largest.
    const bool keeps = c == largest_ ? sumLoses(child, left, heap_)
                                     : losesBeside(runOf(largest_), sizeOf(largest_),
                                                   heap_ ^ nimbers_[size_t(c)] ^ valueOf(child, left));
    release(sizeOf(c));
    if (over())
        return std::nullopt;
    return keeps;
}

std::optional<Nimstring::Answers> Nimstring::winningAnswers(int i, Budget& budget)
{
    budget_ = &budget;
    // The whole after the move, sorted.
    const int c = componentOf_[size_t(i)];
    const int total = int(root_.size());
    Link* after = claim(total);
    int count = 0;
    for (int d = 0; d < int(starts_.size()) - 1; ++d) {
        const Link* run = root_.data() + starts_[size_t(d)];
        const int size = starts_[size_t(d) + 1] - starts_[size_t(d)];
        if (d == c) {
            count += withoutLink(run, size, linkOf_[size_t(i)] - starts_[size_t(d)], after + count);
        } else {
            std::copy(run, run + size, after + count);
            count += size;
        }
    }
    std::sort(after, after + count, before);
    Answers answers;
    Link* answered = claim(count);
    for (int k = 0; k < count && !over(); ++k) {
        if (!after[k].movable())
            continue;
        budget_->spend(kNodeCost);
        if (sumLoses(answered, withoutLink(after, count, k, answered), 0)) {
            ++answers.all;
            answers.safe += after[k].length == 0;
        }
    }
    release(count);
    release(total);
    if (over())
        return std::nullopt;
    return answers;
}

}  // namespace tromel::strong
