// Plays seeded rounds between two computer players, the sides opening in
// turn, and prints the result for the first:
//   match --rounds N --seed S [--first PLAYER] [--second PLAYER]
//         [--nodes N | --deadline MS] [--playouts N] [--jobs N]
// Players: the levels novice, original, medium and strong, and for measuring
// only the sensible newcomer (what a person new to the game plays) and the
// sparring partner mcts (Monte-Carlo tree search). The strong level searches
// within a count of nodes (--nodes, the engine's standard count unless told)
// and mcts runs a count of playouts a turn (--playouts), so that a round
// depends on its seeds alone: each round is seeded from S and its number,
// and --jobs only spreads the rounds over threads. With --deadline the
// strong level thinks as in the game instead, its fight for control within
// that many milliseconds, and a round depends on the machine's speed too.
// Progress goes to standard error; standard output gives each player's time
// per turn, for the strong level how early it knew who gets control (the
// median of each round's first turn whose verdict was worked out, in free
// edges, and the share of its turns with safe edges left that it played
// blind), then on its last line
//   won W drawn D lost L margin M
// with M the first player's mean box margin per round.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MonteCarloTurn.h"
#include "NewcomerTurn.h"
#include "board/Game.h"
#include "computer/Level.h"
#include "computer/StrongTurn.h"
#include "platform/Uniform.h"

using namespace tromel;

namespace {

constexpr const char* kSparringName = "mcts";
constexpr const char* kNewcomerName = "newcomer";
constexpr int kStandardPlayouts = 2000;

struct Player {
    std::optional<Level> level;  // none for the newcomer and the sparring partner
    std::string name;
};

struct Settings {
    Player players[2];
    TurnLimits limits;
    int playouts = kStandardPlayouts;
    uint32_t seed = 0;
};

// What the strong level knew of control over a round.
struct Sight {
    std::optional<int> firstKnown;  // free edges at the first turn whose verdict was worked out
    int safeTurns = 0;              // turns with safe edges left
    int blindTurns = 0;             // of those, chosen blind
};

// One round's outcome and how long each player's turns took, in microseconds.
struct Round {
    int margin = 0;
    std::vector<double> times[2];
    Sight sight[2];
};

// The strong level's turn, and what it knew.
std::vector<Edge> noted(const PositionPlan& plan, Sight& sight)
{
    if (plan.safeLeft) {
        ++sight.safeTurns;
        sight.blindTurns += !plan.controlKnown;
        if (plan.controlKnown && !sight.firstKnown)
            sight.firstKnown = plan.freeEdges;
    }
    return plan.turn;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "match: %s\n", what.c_str());
    std::exit(1);
}

std::optional<Player> playerNamed(const std::string& name)
{
    if (name == kSparringName || name == kNewcomerName)
        return Player{std::nullopt, name};
    if (const std::optional<Level> level = levelNamed(name))
        return Player{level, name};
    return std::nullopt;
}

uint32_t roundSeed(uint32_t seed, unsigned long round, int side)
{
    uint64_t state = (uint64_t(seed) << 32) ^ (uint64_t(round) << 1) ^ uint64_t(side);
    return uint32_t(splitMix(state) >> 32);
}

Round playRound(const Settings& settings, unsigned long number)
{
    SeededUniform random[2] = {SeededUniform(roundSeed(settings.seed, number, 0)),
                               SeededUniform(roundSeed(settings.seed, number, 1))};
    Round round;
    Game game;
    game.reset(ResetVariant::NewGame);
    game.giveTurn(number % 2 == 0 ? 1 : 2);
    while (!game.roundOver()) {
        const uint8_t mover = game.CurPlayer();
        const Player& player = settings.players[mover - 1];
        SeededUniform& own = random[mover - 1];
        const auto draw = [&own] { return own.next(); };
        const auto start = std::chrono::steady_clock::now();
        Sight& sight = round.sight[mover - 1];
        const std::vector<Edge> turn =
            player.level == Level::Strong
                ? noted(strongPlan(game.VLine(), game.HLine(), draw, settings.limits), sight)
            : player.level                 ? computerTurn(*player.level, game.VLine(), game.HLine(), draw, settings.limits)
            : player.name == kNewcomerName ? sparring::newcomerTurn(game.VLine(), game.HLine(), draw)
                                           : sparring::monteCarloTurn(game.VLine(), game.HLine(), draw, settings.playouts);
        round.times[mover - 1].push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (turn.empty())
            fail(player.name + " drew nothing with boxes left");
        for (size_t i = 0; i < turn.size(); ++i) {
            const Play played = game.play(mover, turn[i]);
            if (!played.drawn)
                fail(player.name + " drew an edge that is not free");
            const bool last = i + 1 == turn.size();
            if (played.turnPasses != (last && !played.roundOver) || (played.roundOver && !last))
                fail(player.name + " broke the rule of moving again after a box");
        }
    }
    const Verdict v = game.finishRound();
    round.margin = v.boxes1 - v.boxes2;
    return round;
}

std::string duration(double micros)
{
    char text[32];
    if (micros < 1000)
        std::snprintf(text, sizeof text, "%.0f µs", micros);
    else if (micros < 1e6)
        std::snprintf(text, sizeof text, "%.1f ms", micros / 1000);
    else
        std::snprintf(text, sizeof text, "%.2f s", micros / 1e6);
    return text;
}

void printTimes(const std::string& name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) { return times[std::min(times.size() - 1, size_t(share * double(times.size())))]; };
    std::printf("time %s: median %s p99 %s max %s over %zu turns\n", name.c_str(), duration(at(0.5)).c_str(),
                duration(at(0.99)).c_str(), duration(times.back()).c_str(), times.size());
}

void printSight(const std::string& name, const std::vector<Round>& rounds, int side)
{
    std::vector<int> first;
    long safe = 0, blind = 0;
    for (const Round& r : rounds) {
        if (r.sight[side].firstKnown)
            first.push_back(*r.sight[side].firstKnown);
        safe += r.sight[side].safeTurns;
        blind += r.sight[side].blindTurns;
    }
    if (safe == 0)
        return;
    std::sort(first.begin(), first.end());
    std::printf("control %s: first known at a median of %d free edges in %zu rounds, blind in %.1f %% of %ld turns "
                "with safe edges left\n",
                name.c_str(), first.empty() ? 0 : first[first.size() / 2], first.size(),
                100.0 * double(blind) / double(safe), safe);
}

bool readNumber(const char* text, unsigned long max, unsigned long& out)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value > max)
        return false;
    out = value;
    return true;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: match --rounds N --seed S [--first PLAYER] [--second PLAYER]\n"
                         "             [--nodes N | --deadline MS] [--playouts N] [--jobs N]\n"
                         "players: novice, original, medium, strong, newcomer, mcts\n"
                         "         (defaults: strong against original)\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned long rounds = 0;
    unsigned long seed = 0;
    unsigned long jobs = 1;
    unsigned long number = 0;
    bool haveRounds = false;
    bool haveSeed = false;
    Settings settings;
    settings.players[0] = *playerNamed("strong");
    settings.players[1] = *playerNamed("original");
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage();
        const char* value = argv[++i];
        if (option == "--rounds")
            haveRounds = readNumber(value, 10000000, rounds) && rounds > 0;
        else if (option == "--seed")
            haveSeed = readNumber(value, 0xFFFFFFFFul, seed);
        else if (option == "--first" || option == "--second") {
            const std::optional<Player> player = playerNamed(value);
            if (!player)
                usage();
            settings.players[option == "--second"] = *player;
        } else if (option == "--nodes" && readNumber(value, 1000000000, number) && number > 0)
            settings.limits = TurnLimits::ofNodes(long(number));
        else if (option == "--deadline" && readNumber(value, 100000, number) && number > 0)
            settings.limits = TurnLimits::withDeadline(std::chrono::milliseconds(number));
        else if (option == "--playouts" && readNumber(value, 10000000, number) && number > 0)
            settings.playouts = int(number);
        else if (option == "--jobs" && readNumber(value, 64, number) && number > 0)
            jobs = number;
        else
            usage();
    }
    if (!haveRounds || !haveSeed)
        usage();
    settings.seed = uint32_t(seed);

    std::vector<Round> results(rounds);
    std::atomic<unsigned long> next{0};
    std::atomic<unsigned long> done{0};
    std::mutex progress;
    const auto work = [&] {
        for (unsigned long r = next++; r < rounds; r = next++) {
            results[r] = playRound(settings, r);
            const unsigned long finished = ++done;
            if (finished % 10 == 0 || finished == rounds) {
                const std::lock_guard<std::mutex> lock(progress);
                std::fprintf(stderr, "round %lu of %lu\n", finished, rounds);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned long j = 1; j < jobs; ++j)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();

    unsigned long won = 0, drawn = 0, lost = 0;
    long long margin = 0;
    std::vector<double> times[2];
    for (const Round& r : results) {
        margin += r.margin;
        (r.margin > 0 ? won : r.margin < 0 ? lost : drawn) += 1;
        for (int side = 0; side < 2; ++side)
            times[side].insert(times[side].end(), r.times[side].begin(), r.times[side].end());
    }
    for (int side = 0; side < 2; ++side) {
        const std::string name = (side == 0 ? "first " : "second ") + settings.players[side].name;
        printTimes(name, times[side]);
        printSight(name, results, side);
    }
    std::printf("won %lu drawn %lu lost %lu margin %.2f\n", won, drawn, lost, double(margin) / double(rounds));
    return 0;
}
