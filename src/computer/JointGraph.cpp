#include "computer/JointGraph.h"

#include <algorithm>
#include <array>

namespace tromel::strong {

namespace {

Link linkOf(int a, int b, int length)
{
    return a < b ? Link{uint8_t(a), uint8_t(b), uint8_t(length)} : Link{uint8_t(b), uint8_t(a), uint8_t(length)};
}

bool touches(const Link& l, int joint) { return l.a == joint || l.b == joint; }
int otherEnd(const Link& l, int joint) { return l.a == joint ? l.b : l.a; }

// The links of a graph being changed by one move, in order but for what
// the change adds.
class Edit {
public:
    Edit(Link* links, int count) : links_(links), count_(count), sorted_(count) {}

    // A joint left with the two strings at these places: joins what they hold.
    void settleAt(int joint, int first, int second)
    {
        const Link p = links_[first];
        const Link q = links_[second];
        removeTwo(first, second);
        const int x = otherEnd(p, joint);
        const int y = otherEnd(q, joint);
        if (!p.movable() || !q.movable()) {
            addStub(p.movable() ? x : y);
            return;
        }
        const int length = p.length + q.length + 1;
        if (length < kStubLength && (x != y || x == kGround)) {
            add(linkOf(x, y, length));
            return;
        }
        addStub(x);
        addStub(y);
    }

    // The same where the places are to be found.
    void settle(int joint)
    {
        int held[2];
        int n = 0;
        for (int k = 0; k < count_ && n <= 2; ++k)
            if (touches(links_[k], joint) && n++ < 2)
                held[n - 1] = k;
        if (n == 2)
            settleAt(joint, held[0], held[1]);
    }

    // Puts what was added in order; returns how many links there are.
    int finish()
    {
        for (int k = sorted_; k < count_; ++k) {
            const Link item = links_[k];
            const int at = int(std::upper_bound(links_, links_ + k, item, before) - links_);
            std::copy_backward(links_ + at, links_ + k, links_ + k + 1);
            links_[at] = item;
        }
        return count_;
    }

private:
    void removeTwo(int first, int second)
    {
        if (second < first)
            std::swap(first, second);
        std::copy(links_ + first + 1, links_ + second, links_ + first);
        std::copy(links_ + second + 1, links_ + count_, links_ + second - 1);
        count_ -= 2;
        // Two of the sorted ones, unless they were added.
        sorted_ -= (first < sorted_) + (second < sorted_);
    }

    void add(const Link& l) { links_[count_++] = l; }

    // The end of a long chain at a joint; its second makes the joint ground.
    void addStub(int joint)
    {
        if (joint == kGround)
            return;
        const Link stub{uint8_t(joint), kGround, kStubLength};
        for (int k = 0; k < count_; ++k) {
            if (links_[k] == stub) {
                std::copy(links_ + k + 1, links_ + count_, links_ + k);
                --count_;
                sorted_ -= k < sorted_;
                toGround(joint);
                return;
            }
        }
        add(stub);
    }

    // Its links, which lead to the ground now, go where the added ones are.
    void toGround(int joint)
    {
        std::array<Link, 4> moved;
        int n = 0;
        int kept = 0;
        int sorted = sorted_;
        for (int k = 0; k < count_; ++k) {
            if (touches(links_[k], joint) && n < int(moved.size())) {
                moved[size_t(n++)] = linkOf(otherEnd(links_[k], joint), kGround, links_[k].length);
                sorted -= k < sorted_;
            } else {
                links_[kept++] = links_[k];
            }
        }
        count_ = kept;
        sorted_ = sorted;
        for (int k = 0; k < n; ++k)
            add(moved[size_t(k)]);
    }

    Link* links_;
    int count_;
    int sorted_;  // the links before this are in order
};

// A strong mix of a link's fields: keys of different links add up to keys
// that tell different sets apart.
uint64_t linkKey(const Link& l)
{
    uint64_t x = (uint64_t(l.a) << 16 | uint64_t(l.b) << 8 | l.length) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return x;
}

int findRoot(std::array<uint8_t, kCoins>& parent, int coin)
{
    while (parent[coin] != coin)
        coin = parent[coin] = parent[parent[coin]];
    return coin;
}

}  // namespace

bool before(const Link& x, const Link& y)
{
    if (x.a != y.a)
        return x.a < y.a;
    if (x.b != y.b)
        return x.b < y.b;
    return x.length < y.length;
}

JointGraph jointGraphOf(const Board& board)
{
    JointGraph graph;
    std::array<uint8_t, kCoins> stubs{};
    for (int joint = 0; joint < kCoins; ++joint) {
        if (board.degree(joint) < 3)
            continue;
        for (int side : sidesOf(joint)) {
            if (side == kNone || !board.isFree(side))
                continue;
            // Along coins of degree 2 to the joint at the other end, or three coins in.
            int string = side;
            int from = joint;
            int length = 0;
            int opening = side;  // of a chain of two, its middle string
            int end = across(string, from);
            while (board.degree(end) == 2 && length < kStubLength) {
                if (++length == 2)
                    opening = string;
                string = board.freeSide(end, string);
                from = end;
                end = across(string, from);
            }
            if (length >= kStubLength || end == joint) {
                ++stubs[joint];
            } else if (joint < end) {
                graph.links.push_back(linkOf(joint, end, length));
                graph.strings.push_back(int16_t(opening));
            }
        }
    }
    for (Link& l : graph.links) {
        const int a = stubs[l.a] >= 2 ? kGround : l.a;
        const int b = stubs[l.b] >= 2 ? kGround : l.b;
        l = linkOf(a, b, l.length);
    }
    for (int joint = 0; joint < kCoins; ++joint) {
        if (stubs[joint] == 1) {
            graph.links.push_back({uint8_t(joint), kGround, kStubLength});
            graph.strings.push_back(int16_t(kNone));
        }
    }
    return graph;
}

int withoutLink(const Link* links, int count, int i, Link* out)
{
    const Link cut = links[i];
    // The strings its ends keep, found as the rest is copied: most moves
    // leave both with three or more, and the links in order.
    std::array<int, 2> atA{};
    std::array<int, 2> atB{};
    int keptA = 0;
    int keptB = 0;
    int n = 0;
    for (int k = 0; k < count; ++k) {
        if (k == i)
            continue;
        const Link l = links[k];
        if (touches(l, cut.a) && keptA++ < 2)
            atA[size_t(keptA - 1)] = n;
        if (touches(l, cut.b) && keptB++ < 2)
            atB[size_t(keptB - 1)] = n;
        out[n++] = l;
    }
    const bool settleA = keptA == 2 && cut.a != kGround;
    const bool settleB = keptB == 2 && cut.b != kGround;
    if (!settleA && !settleB)
        return n;
    Edit edit(out, n);
    if (settleA)
        edit.settleAt(cut.a, atA[0], atA[1]);
    if (settleB && settleA)
        edit.settle(cut.b);
    else if (settleB)
        edit.settleAt(cut.b, atB[0], atB[1]);
    return edit.finish();
}

int splitComponents(Link* links, int count, int16_t* runs, int16_t* from)
{
    // The joints' sets, kGround for a coin no link holds.
    std::array<uint8_t, kCoins> parent;
    parent.fill(kGround);
    int sets = 0;
    for (int k = 0; k < count; ++k) {
        const Link& l = links[k];
        if (l.a == kGround) {  // a link of the ground alone is a component
            ++sets;
            continue;
        }
        if (parent[l.a] == kGround) {
            parent[l.a] = l.a;
            ++sets;
        }
        if (l.b != kGround && parent[l.b] == kGround) {
            parent[l.b] = l.b;
            ++sets;
        }
    }
    for (int k = 0; k < count; ++k) {
        if (links[k].a == kGround || links[k].b == kGround)
            continue;
        const int x = findRoot(parent, links[k].a);
        const int y = findRoot(parent, links[k].b);
        if (x != y) {
            parent[x] = uint8_t(y);
            --sets;
        }
    }
    // Most moves leave one component.
    if (sets <= 1) {
        runs[0] = int16_t(count);
        for (int k = 0; from && k < count; ++k)
            from[k] = int16_t(k);
        return sets;
    }
    // Each component numbered at its first link; a link of the ground alone is one.
    std::array<int16_t, kCoins> numberOf;
    for (int k = 0; k < count; ++k)
        if (links[k].a != kGround)
            numberOf[findRoot(parent, links[k].a)] = -1;
    std::array<int16_t, kMostLinks> component;
    int components = 0;
    for (int k = 0; k < count; ++k) {
        if (links[k].a == kGround) {
            component[k] = int16_t(components++);
            continue;
        }
        int16_t& number = numberOf[findRoot(parent, links[k].a)];
        if (number < 0)
            number = int16_t(components++);
        component[k] = number;
    }
    // A stable partition: each run keeps the order of the links.
    std::array<int16_t, kMostLinks + 1> start;
    std::fill(start.begin(), start.begin() + components + 1, int16_t(0));
    for (int k = 0; k < count; ++k)
        ++start[component[k] + 1];
    for (int c = 0; c < components; ++c) {
        runs[c] = start[c + 1];
        start[c + 1] = int16_t(start[c + 1] + start[c]);
    }
    std::array<Link, kMostLinks> parted;
    for (int k = 0; k < count; ++k) {
        const int at = start[component[k]]++;
        parted[at] = links[k];
        if (from)
            from[at] = int16_t(k);
    }
    std::copy(parted.begin(), parted.begin() + count, links);
    return components;
}

uint64_t keyOf(const Link* links, int count)
{
    uint64_t key = 0;
    for (int k = 0; k < count; ++k)
        key += linkKey(links[k]);
    return key;
}

}  // namespace tromel::strong
