#include "computer/JointGraph.h"

#include <algorithm>
#include <array>

namespace tromel::strong {

namespace {

Link linkOf(int a, int b, int length)
{
    return a < b ? Link{uint8_t(a), uint8_t(b), uint8_t(length)} : Link{uint8_t(b), uint8_t(a), uint8_t(length)};
}

bool before(const Link& x, const Link& y)
{
    if (x.a != y.a)
        return x.a < y.a;
    if (x.b != y.b)
        return x.b < y.b;
    return x.length < y.length;
}

bool touches(const Link& l, int joint) { return l.a == joint || l.b == joint; }
int otherEnd(const Link& l, int joint) { return l.a == joint ? l.b : l.a; }

// The links of a graph being changed by one move.
class Edit {
public:
    Edit(Link* links, int count) : links_(links), count_(count) {}
    int count() const { return count_; }

    // A joint that lost a string: joins what it holds at two.
    void settle(int joint)
    {
        if (joint == kGround)
            return;
        int held[2];
        int n = 0;
        for (int k = 0; k < count_ && n <= 2; ++k)
            if (touches(links_[k], joint) && n++ < 2)
                held[n - 1] = k;
        if (n != 2)
            return;
        const Link first = links_[held[0]];
        const Link second = links_[held[1]];
        remove(held[1]);
        remove(held[0]);
        const int x = otherEnd(first, joint);
        const int y = otherEnd(second, joint);
        if (!first.movable() || !second.movable()) {
            addStub(first.movable() ? x : y);
            return;
        }
        const int length = first.length + second.length + 1;
        if (length < kStubLength && (x != y || x == kGround)) {
            add(linkOf(x, y, length));
            return;
        }
        addStub(x);
        addStub(y);
    }

    void remove(int k)
    {
        for (int i = k + 1; i < count_; ++i)
            links_[i - 1] = links_[i];
        --count_;
    }

private:
    void add(const Link& l) { links_[count_++] = l; }

    // The end of a long chain at a joint; its second makes the joint ground.
    void addStub(int joint)
    {
        if (joint == kGround)
            return;
        const Link stub{uint8_t(joint), kGround, kStubLength};
        for (int k = 0; k < count_; ++k) {
            if (links_[k] == stub) {
                remove(k);
                toGround(joint);
                return;
            }
        }
        add(stub);
    }

    void toGround(int joint)
    {
        for (int k = 0; k < count_; ++k)
            if (touches(links_[k], joint))
                links_[k] = linkOf(otherEnd(links_[k], joint), kGround, links_[k].length);
    }

    Link* links_;
    int count_;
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
    // The strings its ends keep, counted as the rest is copied: most moves
    // leave both with three or more, and the links in order.
    int atA = 0;
    int atB = 0;
    int n = 0;
    for (int k = 0; k < count; ++k) {
        if (k == i)
            continue;
        out[n++] = links[k];
        atA += touches(links[k], cut.a);
        atB += touches(links[k], cut.b);
    }
    if ((atA != 2 || cut.a == kGround) && (atB != 2 || cut.b == kGround))
        return n;
    Edit edit(out, n);
    edit.settle(cut.a);
    edit.settle(cut.b);
    sortLinks(out, edit.count());
    return edit.count();
}

void sortLinks(Link* links, int count)
{
    for (int i = 1; i < count; ++i) {
        const Link item = links[i];
        int j = i;
        while (j > 0 && before(item, links[j - 1])) {
            links[j] = links[j - 1];
            --j;
        }
        links[j] = item;
    }
}

int splitComponents(Link* links, int count, int16_t* runs, int16_t* from)
{
    std::array<uint8_t, kCoins> parent;
    for (int k = 0; k < count; ++k) {
        if (links[k].a != kGround)
            parent[links[k].a] = links[k].a;
        if (links[k].b != kGround)
            parent[links[k].b] = links[k].b;
    }
    for (int k = 0; k < count; ++k)
        if (links[k].b != kGround)
            parent[findRoot(parent, links[k].a)] = uint8_t(findRoot(parent, links[k].b));
    // Most moves leave one component.
    bool one = true;
    const int root = count > 0 && links[0].a != kGround ? findRoot(parent, links[0].a) : -1;
    for (int k = 0; k < count && one; ++k)
        one = links[k].a != kGround ? findRoot(parent, links[k].a) == root : count == 1;
    if (one) {
        runs[0] = int16_t(count);
        for (int k = 0; from && k < count; ++k)
            from[k] = int16_t(k);
        return count > 0 ? 1 : 0;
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
    if (components <= 1) {
        runs[0] = int16_t(count);
        for (int k = 0; from && k < count; ++k)
            from[k] = int16_t(k);
        return components;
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
