#include "before/PositionPlan.h"

#include <algorithm>

#include "before/Budget.h"
#include "before/Capture.h"
#include "before/ControlFight.h"
#include "before/Search.h"

namespace tromel::before {

namespace {

using namespace strong;

constexpr int kShallowDepth = 3;
// How large a position may be to try searching it to the end whatever the
// policy: safe moves and short chains multiply the tree far more than long
// chains and rings.
constexpr int kSolvableSize = 40;
constexpr int kSolvableStrings = 30;

// The side to move's coins from here on, less the opponent's.
struct Net {
    int best = kNone;  // the string that begins that play
    int value = 0;
    bool exact = false;
    bool known = false;
};

const UniformSource& fixedTies()
{
    static const UniformSource zero = [] { return 0.0; };
    return zero;
}

class Planner {
public:
    explicit Planner(const PlanPolicy& policy) : policy_(policy), whole_(policy.limits) {}

    // A position where nothing can be taken and some string is free.
    Net judge(const Board& board)
    {
        MoveList list;
        listMoves(board, list);
        if (worthSolving(board, list)) {
            Budget part = budgetOf(policy_.exact);
            Search exact(part);
            const SearchResult r = exact.run(board, kToTheEnd, ties());
            if (r.complete)
                return {r.best, r.value, true, true};
        }
        if (list.safeCount > 0)
            return byControl(board, list);
        return shallow(board);
    }

private:
    bool worthSolving(const Board& board, const MoveList& list) const
    {
        int size = 4 * list.safeCount;
        for (int i = list.safeCount; i < list.count; ++i)
            size += list.moves[i].kind == MoveKind::Chain && list.moves[i].length <= 2 ? 3 : 1;
        return size <= kSolvableSize || board.freeStrings() <= kSolvableStrings || list.safeCount <= policy_.solveUpToSafe;
    }

    Budget budgetOf(const StepBudget& step)
    {
        return step.ownNodes > 0 ? Budget(TurnLimits::ofNodes(step.ownNodes)) : whole_.share(step.share);
    }

    const UniformSource& ties() const { return policy_.random ? *policy_.random : fixedTies(); }

    Net byControl(const Board& board, const MoveList& list)
    {
        Budget part = budgetOf(policy_.control);
        if (policy_.random) {
            const ControlChoice choice = fightForControl(board, list, part, *policy_.random);
            return {choice.string, choice.value, false, choice.known};
        }
        SeededUniform seeded(uint32_t(board.key()));
        const ControlChoice choice = fightForControl(board, list, part, [&seeded] { return seeded.next(); });
        return {choice.string, choice.value};
    }

    // Every move offers coins and the position is not solved: a few turns
    // deep, the rest estimated.
    Net shallow(const Board& board)
    {
        Budget part = budgetOf(policy_.shallow);
        Search search(part);
        Net net;
        for (int depth = 1; depth <= kShallowDepth; ++depth) {
            const SearchResult r = search.run(board, depth, ties());
            if (!r.complete)
                break;
            net = {r.best, r.value};
        }
        if (net.best == kNone)  // not even one turn deep: the cheapest opening, of no known worth
            net.best = cheapestOpening(board);
        return net;
    }

    static int cheapestOpening(const Board& board)
    {
        MoveList list;
        listMoves(board, list);
        int best = 0;
        for (int i = 1; i < list.count; ++i)
            if (list.moves[i].length < list.moves[best].length)
                best = i;
        return list.moves[best].string;
    }

    const PlanPolicy& policy_;
    Budget whole_;
};

}  // namespace

PositionPlan planPosition(const VGrid& v, const HGrid& h, const PlanPolicy& policy)
{
    Planner planner(policy);
    Board board = Board::fromGrids(v, h);
    const int left = board.coinsLeft();
    const Capture taken(board);
    std::vector<int> strings = taken.takeAllStrings();
    Net net{kNone, taken.coins(), true};
    PositionPlan plan;
    if (board.freeStrings() > 0) {
        const Net next = planner.judge(board);
        net.exact = next.exact;
        MoveList list;
        listMoves(board, list);
        plan.safeLeft = list.safeCount > 0;
        plan.controlKnown = next.known;
        plan.freeEdges = board.freeStrings();
        if (taken.declines(next.value)) {
            // The opponent takes the cost back and moves where taking all would have left this side.
            net.value -= 2 * taken.declineCost() + next.value;
            strings = taken.declineStrings();
        } else {
            net.value += next.value;
            strings.push_back(next.best);
        }
    }
    for (int s : strings)
        plan.turn.push_back(edgeOf(s));
    plan.boxes = std::clamp((left + net.value) / 2, 0, left);
    plan.exact = net.exact;
    return plan;
}

}  // namespace tromel::before
