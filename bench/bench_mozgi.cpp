// The computer's move choice on three positions, in the fast form the game
// uses and in the plain reference form, so that the gain shows.
//
// The worst case is a ring through all 132 boxes with only the 132 edges
// between its neighbours free: every box has two free sides, so each of the
// 132 candidates hands the opponent the whole ring, and its forced capture
// draws the other 131 edges. That is the most candidates that can each open
// the longest chain at once; the plain form pays a whole-board pass for
// every one or two of those 131 edges.

#include <benchmark/benchmark.h>

#include "computer/Mozgi.h"
#include "support/Positions.h"
#include "support/ReferenceMozgi.h"

namespace {

using tromel::positions::Grids;
namespace pos = tromel::positions;

template <Grids (*position)()>
void fast(benchmark::State& state)
{
    const Grids start = position();
    for (auto _ : state) {
        Grids g = start;
        benchmark::DoNotOptimize(tromel::MozgiPass(g.v, g.h, 0.5));
    }
}

template <Grids (*position)()>
void reference(benchmark::State& state)
{
    const Grids g = position();
    for (auto _ : state)
        benchmark::DoNotOptimize(tromel::reference::mozgiPass(g.v, g.h, 0.5));
}

}  // namespace

BENCHMARK(fast<pos::afterFirstMove>)->Name("MozgiPass/after_first_move")->Unit(benchmark::kMicrosecond);
BENCHMARK(fast<pos::midGame>)->Name("MozgiPass/mid_game")->Unit(benchmark::kMicrosecond);
BENCHMARK(fast<pos::ring>)->Name("MozgiPass/worst_case_ring")->Unit(benchmark::kMicrosecond);
BENCHMARK(reference<pos::afterFirstMove>)->Name("reference/after_first_move")->Unit(benchmark::kMicrosecond);
BENCHMARK(reference<pos::midGame>)->Name("reference/mid_game")->Unit(benchmark::kMicrosecond);
BENCHMARK(reference<pos::ring>)->Name("reference/worst_case_ring")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
