#include "computer/PositionPlan.h"

#include <algorithm>

#include "computer/Budget.h"
#include "computer/Capture.h"
#include "computer/ControlFight.h"
#include "computer/Search.h"

namespace tromel {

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
    bool known = false;  // who gets control was worked out
};

const UniformSource& fixedTies()
{
    static const UniformSource zero = [] { return 0.0; };
    return zero;
}

bool hasShortChain(const MoveList& list)
{
    for (int i = list.safeCount; i < list.count; ++i)
        if (list.moves[i].kind == MoveKind::Chain && list.moves[i].length <= 2)
            return true;
    return false;
}

class Planner {
public:
    // The turn's limits, or those of a turn of the fight for control.
    Planner(const PlanPolicy& policy, bool inFight)
        : policy_(policy), whole_(inFight ? policy.limits.inFight() : policy.limits)
    {
    }

    // A position where nothing can be taken and some string is free, with its moves.
    Net judge(const Board& board, const MoveList& list)
    {
        if (worthSolving(board, list)) {
            Budget part = budgetOf(policy_.exact);
            Search exact(part);
            const SearchResult r = exact.run(board, kToTheEnd, ties());
            if (r.complete)
                return {r.best, r.value, true, true};
        }
        if (list.safeCount > 0)
            return byControl(board, list);
        if (hasShortChain(list))
            return byHandOver(board);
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
        return {choice.string, choice.value, false, choice.known};
    }

    // The chains of one or two handed over for control where that is worth
    // it; where no chain keeps control, the opening the search prefers.
    Net byHandOver(const Board& board)
    {
        Budget part = budgetOf(policy_.control);
        const std::optional<ControlChoice> choice = handOverForControl(board, part);
        if (!choice)
            return shallow(board);
        if (choice->string != kNone)
            return {choice->string, choice->value, false, true};
        Net net = shallow(board);
        net.value = choice->value;
        net.known = true;
        return net;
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
    Board board = Board::fromGrids(v, h);
    const int left = board.coinsLeft();
    const Capture taken(board);
    std::vector<int> strings = taken.takeAllStrings();
    Net net{kNone, taken.coins(), true};
    PositionPlan plan;
    if (board.freeStrings() > 0) {
        MoveList list;
        listMoves(board, list);
        Planner planner(policy, controlWithinReach(board, list));
        const Net next = planner.judge(board, list);
        net.exact = next.exact;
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

}  // namespace tromel
