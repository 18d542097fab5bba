#pragma once
// The fight for control played as Nimstring (Berlekamp): whoever has to
// make the first loony move (one that lets the opponent choose between
// taking and declining) loses it. The moves that count are the safe ones and
// the sacrifices of a chain of one or two (taken at once, so the turn simply
// passes); both take a link away from the graph of joints (JointGraph). The
// value of the whole is the exclusive or of its components' nimbers
// (Sprague-Grundy), and the side to move keeps control exactly when it can
// move to a whole of value 0. That is the long chain rule made exact: it
// fixes who will face the last long chains.
//
// A move splits a component into the components it leaves. Small ones are
// worked out whole, by the least nimber none of their moves reaches; of a
// large one only whether it loses beside a nim heap of a given size is
// asked, which one move that wins settles (Lemoine and Viennot's way with
// sums): the moves that won before are tried first, and each sum is
// reduced to its largest component beside one heap, the others' nimbers
// folded into it. Tables keep what was found, by the components' keys.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "computer/Budget.h"
#include "computer/JointGraph.h"

namespace tromel::strong {

struct ControlMove {
    int string;
    int cost;  // coins handed over: 0 for a safe move, 1 or 2 for a sacrifice
};

// What is known of components, by their keys: nimbers, whether one loses
// beside a heap, and the move that won last in one.
class NimstringTable {
public:
    NimstringTable();
    std::optional<uint32_t> find(uint64_t key) const;
    void add(uint64_t key, uint32_t value);

private:
    void grow();
    std::vector<uint64_t> keys_;  // 0 for an empty slot
    std::vector<uint32_t> values_;
    size_t used_ = 0;
};

class Nimstring {
public:
    Nimstring();

    // Takes up the position, whose moves are then worked out one at a time,
    // each with what the ones before found; false when the budget ran out
    // first. The board must have nothing to take.
    bool start(const Board& board, Budget& budget);
    // After start: every control move, in no order.
    const std::vector<ControlMove>& moves() const { return moves_; }
    // Whether moves()[i] keeps control: the opponent faces a whole of value
    // 0. None when the budget runs out first.
    std::optional<bool> keeps(int i, Budget& budget);

    struct Answers {
        int safe = 0;  // of those, the safe moves
        int all = 0;
    };
    // The opponent's answers to moves()[i] that keep control
    // for it. None when the budget runs out first.
    std::optional<Answers> winningAnswers(int i, Budget& budget);

private:
    // Of one component's links, sorted.
    int nimber(const Link* links, int count);
    // Whether the side to move loses one component beside a heap.
    bool losesBeside(const Link* links, int count, int heap);
    // The same for any links, which it splits into their components.
    bool sumLoses(Link* links, int count, int heap);
    int valueOf(Link* links, int count);
    int wholeMex(const Link* links, int count);
    // Room for a child of a component of `count` links, beyond what is in use.
    Link* claim(int count);
    void release(int count) { used_ -= count + 1; }
    bool over() const { return budget_->over(); }
    const Link* runOf(int c) const { return root_.data() + starts_[size_t(c)]; }
    int sizeOf(int c) const { return starts_[size_t(c) + 1] - starts_[size_t(c)]; }

    Budget* budget_ = nullptr;  // of the call under way
    NimstringTable table_;
    std::unique_ptr<Link[]> arena_;
    int used_ = 0;
    // The last move that won at each depth of the search beside a heap.
    std::array<Link, kMostLinks + 1> killers_;
    int depth_ = 0;
    // How often each move won, by its joints, weighed by the links it won among.
    std::vector<uint32_t> history_ = std::vector<uint32_t>(size_t(1) << 16, 0);
    uint32_t& history(const Link& l) { return history_[size_t(l.a) << 8 | l.b]; }

    // The position solved, sorted and split into components.
    std::vector<Link> root_;
    std::vector<int16_t> starts_;  // of each component's run, and the end
    int largest_ = 0;
    std::vector<int> nimbers_;  // of the others
    int heap_ = 0;              // their nimbers' exclusive or
    std::vector<ControlMove> moves_;
    std::vector<int16_t> linkOf_;  // the root link of each move
    std::vector<int16_t> componentOf_;
};

}  // namespace tromel::strong
