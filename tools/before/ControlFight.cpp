#include "before/ControlFight.h"

#include "before/Nimstring.h"
#include "before/SafePlayout.h"

namespace tromel::before::strong {

namespace {

// Of what the turn has left, Nimstring may spend this share.
constexpr double kNimstringShare = 0.8;
// Above this many free strings Nimstring has not finished within the
// standard budget in any measured round: the time is saved.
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

}  // namespace

ControlChoice pick(const Board& board, const MoveList& list, const std::vector<ControlMove>& found, int worth, PlayoutRandom& playouts);

ControlChoice fightForControl(const Board& board, const MoveList& list, Budget& budget, const UniformSource& random)
{
    PlayoutRandom playouts(uint64_t(random() * 9007199254740992.0));
    if (board.freeStrings() > kNimstringFreeStrings)
        return {anySafeMove(list, playouts), 0};
    Budget part = budget.share(kNimstringShare);
    Nimstring nimstring(part);
    const auto winning = nimstring.winningMoves(board);
    if (!winning)
        return {anySafeMove(list, playouts), 0};
    const int worth = futureWorth(board, playouts, budget);
    ControlChoice choice = pick(board, list, *winning, worth, playouts);
    choice.known = true;
    return choice;
}

ControlChoice pick(const Board& board, const MoveList& list, const std::vector<ControlMove>& found, int worth, PlayoutRandom& playouts)
{
    (void)board;
    const auto* winning = &found;
    if (!winning->empty()) {
        // Keeping control at c coins is worth about worth - c, losing it
        // -worth; a sacrifice is made only when it costs less than half of
        // that difference, against the estimate's error.
        const int cost = winning->front().cost;
        if (cost == 0 || cost < worth) {
            int ties = 0;
            while (ties < int(winning->size()) && (*winning)[ties].cost == cost)
                ++ties;
            return {(*winning)[playouts.pick(ties)].string, worth - cost};
        }
    }
    return {anySafeMove(list, playouts), -worth};
}

}  // namespace tromel::before::strong
