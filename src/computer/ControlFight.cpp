#include "computer/ControlFight.h"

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
constexpr int kNimstringFreeStrings = 170;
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

// The cheapest of the moves that keep control, or none.
std::optional<int> cheapestKeeping(const std::vector<ControlMove>& moves)
{
    std::optional<int> cost;
    for (const ControlMove& m : moves)
        if (m.keeps && (!cost || m.cost < *cost))
            cost = m.cost;
    return cost;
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
    if (!nimstring.solve(board, part))
        return {anySafeMove(list, playouts), 0};
    const int worth = futureWorth(board, playouts, budget);
    const std::vector<ControlMove>& moves = nimstring.moves();
    // Keeping control at c coins is worth about worth - c, losing it -worth;
    // a sacrifice is made only when it costs less than half of that
    // difference, against the estimate's error.
    const std::optional<int> cost = cheapestKeeping(moves);
    if (cost && (*cost == 0 || *cost < worth)) {
        std::vector<int> ties;
        for (const ControlMove& m : moves)
            if (m.keeps && m.cost == *cost)
                ties.push_back(m.string);
        return {ties[size_t(playouts.pick(int(ties.size())))], worth - *cost, true};
    }
    const std::optional<int> narrowest = narrowestSafeMove(nimstring, budget, playouts);
    return {narrowest ? *narrowest : anySafeMove(list, playouts), -worth, true};
}

std::optional<ControlChoice> handOverForControl(const Board& board, Budget& budget)
{
    Nimstring nimstring;
    if (!nimstring.solve(board, budget))
        return std::nullopt;
    const int worth = controlledValue(ChainsAndRings::fromBoard(board));
    const std::optional<int> cost = cheapestKeeping(nimstring.moves());
    if (!cost)
        return ControlChoice{kNone, -worth, true};
    if (*cost >= worth)
        return std::nullopt;
    for (const ControlMove& m : nimstring.moves())
        if (m.keeps && m.cost == *cost)
            return ControlChoice{m.string, worth - *cost, true};
    return std::nullopt;
}

}  // namespace tromel::strong
