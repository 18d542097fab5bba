#include "computer/ControlFight.h"

#include <algorithm>

#include "computer/Capture.h"
#include "computer/ChainsAndRings.h"
#include "computer/Estimate.h"
#include "computer/Nimstring.h"
#include "computer/SafePlayout.h"

namespace tromel::strong {

namespace {

// Of what the turn has left, Nimstring may spend this share.
constexpr double kNimstringShare = 0.8;
// Above this many free strings Nimstring has not finished within a turn of
// the fight in any measured round: the time is saved.
constexpr int kNimstringFreeStrings = 162;
constexpr int kWorthPlayouts = 64;

// What control will be worth once the safe moves are gone, on average.
int futureWorth(const Board& board, PlayoutRandom& random, Budget& budget)
{
    long sum = 0;
    int count = 0;
    while (count < kWorthPlayouts && budget.spend(kPlayoutCost)) {
        sum += controlledAfterPlayout(board, random);
        ++count;
    }
    return count == 0 ? 0 : int(sum / count);
}

int anySafeMove(const MoveList& list, PlayoutRandom& random) { return list.moves[random.pick(list.safeCount)].string; }

// What working out the moves found: whether it finished within the budget,
// and the move that keeps control, if any.
struct Found {
    bool finished = false;
    std::optional<int> keeping;
};

// The moves worked out in turn, the cheapest first, shuffled among those of
// a cost when there is a random source, up to the first that keeps control:
// one is all the fight needs, and most moves are refuted by a single answer.
Found firstKeeping(Nimstring& nimstring, Budget& budget, PlayoutRandom* random)
{
    std::vector<int> order(nimstring.moves().size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (random) {
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[size_t(random->pick(int(i)))]);
    }
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return nimstring.moves()[size_t(x)].cost < nimstring.moves()[size_t(y)].cost;
    });
    for (int i : order) {
        const std::optional<bool> keeps = nimstring.keeps(i, budget);
        if (!keeps)
            return {};
        if (*keeps)
            return {true, i};
    }
    return {true, std::nullopt};
}

// A safe move that leaves the opponent the fewest answers that keep control
// for it, the fewest safe ones first: an opponent that cannot see them
// finds none the more often. None when the budget runs out first.
std::optional<int> narrowestSafeMove(Nimstring& nimstring, Budget& budget, PlayoutRandom& random)
{
    std::vector<int> ties;
    Nimstring::Answers least{kStrings + 1, kStrings + 1};
    for (int i = 0; i < int(nimstring.moves().size()); ++i) {
        if (nimstring.moves()[size_t(i)].cost != 0)
            continue;
        const std::optional<Nimstring::Answers> answers = nimstring.winningAnswers(i, budget);
        if (!answers)
            return std::nullopt;
        if (answers->safe > least.safe || (answers->safe == least.safe && answers->all > least.all))
            continue;
        if (answers->safe < least.safe || answers->all < least.all)
            ties.clear();
        least = *answers;
        ties.push_back(nimstring.moves()[size_t(i)].string);
    }
    if (ties.empty())
        return std::nullopt;
    return ties[size_t(random.pick(int(ties.size())))];
}

}  // namespace

bool controlWithinReach(const Board& board, const MoveList& list)
{
    return list.safeCount > 0 && board.freeStrings() <= kNimstringFreeStrings;
}

ControlChoice fightForControl(const Board& board, const MoveList& list, Budget& budget, const UniformSource& random)
{
    PlayoutRandom playouts(uint64_t(random() * 9007199254740992.0));
    if (!controlWithinReach(board, list))
        return {anySafeMove(list, playouts), 0};
    Nimstring nimstring;
    Budget part = budget.share(kNimstringShare);
    const Found found = nimstring.start(board, part) ? firstKeeping(nimstring, part, &playouts) : Found();
    if (!found.finished)
        return {anySafeMove(list, playouts), 0};
    const int worth = futureWorth(board, playouts, budget);
    // Keeping control at c coins is worth about worth - c, losing it -worth;
    // a sacrifice is made only when it costs less than half of that
    // difference, against the estimate's error.
    if (found.keeping) {
        const ControlMove& m = nimstring.moves()[size_t(*found.keeping)];
        if (m.cost == 0 || m.cost < worth)
            return {m.string, worth - m.cost, true};
    }
    const std::optional<int> narrowest = narrowestSafeMove(nimstring, budget, playouts);
    return {narrowest ? *narrowest : anySafeMove(list, playouts), -worth, true};
}

std::optional<ControlChoice> handOverForControl(const Board& board, Budget& budget)
{
    Nimstring nimstring;
    if (!nimstring.start(board, budget))
        return std::nullopt;
    // The chains here are few and the analysis quick: every one is worked
    // out, and of those that keep control the one that leaves control worth
    // most once it is taken, less what it costs.
    std::optional<ControlChoice> best;
    for (int i = 0; i < int(nimstring.moves().size()); ++i) {
        const std::optional<bool> keeps = nimstring.keeps(i, budget);
        if (!keeps)
            return std::nullopt;
        const ControlMove& m = nimstring.moves()[size_t(i)];
        if (!*keeps)
            continue;
        Board after = board;
        after.cut(m.string);
        const Capture taken(after);
        const int value = controlledValue(ChainsAndRings::fromBoard(after)) - m.cost;
        if (!best || value > best->value)
            best = ControlChoice{m.string, value, true};
    }
    if (!best)
        return ControlChoice{kNone, -controlledValue(ChainsAndRings::fromBoard(board)), true};
    // Control worth less than the chain: the search counts the coins better.
    if (best->value <= 0)
        return std::nullopt;
    return best;
}

}  // namespace tromel::strong
