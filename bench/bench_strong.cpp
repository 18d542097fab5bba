// A whole turn of the strong level at the game's limits (its count of
// nodes, and in the fight for control the share of its deadline) on a fixed
// suite of hard positions, taken from seeded rounds of the original computer
// against itself:
//   opening         the first move made, and twenty turns in;
//   fight           the fight for control where its verdict is within
//                   reach: the first turn with 160 free edges or fewer and
//                   with 150 or fewer, safe edges left, nothing to take;
//   last_safe_move  one or two safe edges left, nothing to take;
//   endgame         every edge offers boxes: the first such turn, with its
//                   many chains, rings and joints, and the first turn that
//                   starts with boxes offered and leaves fifteen chains and
//                   rings or fewer;
//   double_dealing  a chain of three or more has just been opened with much
//                   left, so taking all or declining decides control.

#include <benchmark/benchmark.h>

#include "board/Grids.h"
#include "computer/ChainsAndRings.h"
#include "computer/StrongTurn.h"
#include "platform/Uniform.h"
#include "support/Positions.h"

namespace {

using tromel::positions::Grids;
namespace pos = tromel::positions;

int safeEdges(const Grids& g)
{
    int safe = 0;
    for (const tromel::MoveScore& m : tromel::evaluateMoves(g.v, g.h))
        safe += m.Given == 0;
    return safe;
}

int freeEdges(const Grids& g)
{
    int free = 0;
    for (const tromel::Edge& e : tromel::innerEdges())
        free += tromel::gridCell(g.v, g.h, e) == tromel::kFree;
    return free;
}

int boxesLeft(const Grids& g)
{
    int left = 0;
    for (int r = 1; r <= tromel::kRows; ++r)
        for (int c = 1; c <= tromel::kCols; ++c)
            left += !tromel::boxComplete(g.v, g.h, {r, c});
    return left;
}

// Boxes the opponent's forced capture takes at the start of this turn.
int offered(const Grids& g)
{
    Grids after = g;
    tromel::MozgiTake(after.v, after.h);
    return boxesLeft(g) - boxesLeft(after);
}

// The first turn of the round that matches, or the last one.
template <typename Test>
Grids firstTurn(unsigned seed, Test matches)
{
    const std::vector<Grids> turns = pos::originalRound(seed);
    for (const Grids& g : turns)
        if (matches(g))
            return g;
    return turns.back();
}

void turn(benchmark::State& state, const Grids& g)
{
    for (auto _ : state) {
        tromel::SeededUniform random(1);
        benchmark::DoNotOptimize(
            tromel::strongTurn(g.v, g.h, [&random] { return random.next(); }, tromel::TurnLimits::game()));
    }
}

void add(const std::string& name, const Grids& g)
{
    benchmark::RegisterBenchmark(("strong/" + name).c_str(), turn, g)->Unit(benchmark::kMicrosecond);
}

void registerSuite()
{
    add("opening/first_move", pos::afterFirstMove());
    add("opening/turn_20", pos::originalRound(1)[20]);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string s = std::to_string(seed);
        for (int edges : {160, 150})
            add("fight/" + std::to_string(edges) + "/" + s, firstTurn(seed, [edges](const Grids& g) {
                    return freeEdges(g) <= edges && safeEdges(g) > 0 && offered(g) == 0;
                }));
        add("last_safe_move/" + s, firstTurn(seed, [](const Grids& g) {
                const int safe = safeEdges(g);
                return safe >= 1 && safe <= 2 && offered(g) == 0;
            }));
        add("endgame/first/" + s, firstTurn(seed, [](const Grids& g) { return safeEdges(g) == 0 && offered(g) == 0; }));
        add("endgame/fifteen/" + s, firstTurn(seed, [](const Grids& g) {
                Grids after = g;
                tromel::MozgiTake(after.v, after.h);
                const tromel::strong::Board board = tromel::strong::Board::fromGrids(after.v, after.h);
                const int parts = tromel::strong::ChainsAndRings::fromBoard(board).parts();
                return offered(g) > 0 && safeEdges(after) == 0 && parts <= 15;
            }));
        add("double_dealing/" + s, firstTurn(seed, [](const Grids& g) {
                const int taken = offered(g);
                return taken >= 3 && boxesLeft(g) - taken >= 40;
            }));
    }
}

// Registered before main, as the BENCHMARK macros register theirs.
[[maybe_unused]] const bool registered = (registerSuite(), true);

}  // namespace

BENCHMARK_MAIN();
