// Reading a saved game on the window's thread, every move played through the
// rules: a game of 1,000 rounds, and the longest the program writes.

#include <benchmark/benchmark.h>

#include "record/SavedGame.h"
#include "support/LongGames.h"

namespace {

// The seeded long game of as many rounds as a saved game may hold.
std::string longestText()
{
    const std::size_t thousand = tromel::writeSavedGame(tromel::test::longGame(1000, 1)).size();
    for (int rounds = int(1000 * tromel::kMaxSavedGameBytes / thousand);; rounds -= 10) {
        std::string text = tromel::writeSavedGame(tromel::test::longGame(rounds, 1));
        if (text.size() <= tromel::kMaxSavedGameBytes)
            return text;
    }
}

void read(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tromel::readSavedGame(text));
    state.counters["bytes"] = double(text.size());
    state.counters["rounds"] = double(tromel::readSavedGame(text).history.rounds.size() - 1);
}

void thousandRounds(benchmark::State& state) { read(state, tromel::writeSavedGame(tromel::test::longGame(1000, 1))); }

void longestGame(benchmark::State& state) { read(state, longestText()); }

BENCHMARK(thousandRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(longestGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
