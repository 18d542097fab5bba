// Whole rounds against "Сильный" through the real board window at the
// game's settings (its deadline, no count of nodes, thinking ahead while the
// player thinks), offscreen: the human's side pauses a moment, then clicks
// the original computer's edges, and while each strong turn is under way,
// and through the pause, a 1 ms timer notes how long the event loop went
// between two passes (the 1 ms included), on the clock and in the window
// thread's own time: on a machine shared with other work the clock's figure
// also holds the time the system gave to others. Measured, over every turn
// of the rounds: the longest wait of the event loop, the longest turn from
// the click that handed it over to the turn given back, against the
// deadline, and the turns whose answer was thought out ahead.
//
// Apart: how often the window's thread wakes on a board left alone at the
// player's turn, with the thinking ahead and without it.

#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include "OffscreenMain.h"
#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "computer/ThinkingAhead.h"
#include "computer/TurnLimits.h"
#include "computer/TurnThought.h"
#include "platform/Random.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"

namespace {

using namespace tromel;
using Clock = std::chrono::steady_clock;

// The human's side looks at the board this long before its turn, while the strong level thinks ahead.
constexpr int kPauseMs = 10;

double millisecondsOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The calling thread's own processor time.
double threadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Figures {
    double longestGapMs = 0;
    double longestOwnGapMs = 0;  // of the window thread's own time
    double longestTurnMs = 0;
    int turns = 0;
    int overDeadline = 0;
    int thoughts = 0;  // the turns thought out when due, the others having been thought out ahead
};

class StrongBoard {
public:
    explicit StrongBoard(bool thinksAhead = true)
    {
        t.app->showMenu();
        test::click(t.app->menu(), "Command2");
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        board->findChild<QAction*>(QStringLiteral("strong"))->trigger();
        // What is measured is the thinking: the edges drawn at once.
        board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
        computer->setThinksAhead(thinksAhead);
        computer->thought().setThink([this](Level level, const VGrid& v, const HGrid& h,
                                            const UniformSource& random, const TurnLimits& limits) {
            ++thoughts_;
            return computerTurn(level, v, h, random, limits);
        });
        waitWhile([this] { return computer->timer()->isActive(); });
    }

    // One round from its first move to the results dialog's OK.
    void playRound(uint32_t seed, Figures& figures)
    {
        t.app->random().seed(seed);
        SeededUniform human(seed);
        const int thoughtsBefore = thoughts_;
        while (!t.app->score()) {
            const Clock::time_point pauseEnds = Clock::now() + std::chrono::milliseconds(kPauseMs);
            watchLoop([&] { return Clock::now() < pauseEnds; }, figures);
            for (const Edge& e : computerTurn(Level::Original, s().game.VLine(), s().game.HLine(),
                                              [&human] { return human.next(); })) {
                test::clickEdge(board, e);
                if (computer->turnPending())
                    timeTurn(figures);
            }
        }
        figures.thoughts += thoughts_ - thoughtsBefore;
        test::click(t.app->score(), "Command1");
        waitWhile([this] { return t.app->score() != nullptr; });
    }

    // The window's thread's wake-ups a second at the player's turn, the board left alone.
    double wakeupsPerSecond(int seconds)
    {
        test::clickEdge(board, Edge{EdgeKind::Vertical, 1, 1});
        waitWhile([this] { return computer->turnPending(); });
        int wakeups = 0;
        const QMetaObject::Connection counting = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakeups] { ++wakeups; });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(counting);
        return double(wakeups) / seconds;
    }

private:
    Module1& s() { return t.app->state(); }

    template <typename Condition>
    void waitWhile(Condition condition)
    {
        while (condition())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Runs the event loop while the condition holds, noting its longest waits.
    template <typename Condition>
    void watchLoop(Condition condition, Figures& figures)
    {
        Clock::time_point lastPass = Clock::now();
        double lastOwn = threadMilliseconds();
        QEventLoop loop;
        QTimer pass;
        pass.setTimerType(Qt::PreciseTimer);
        pass.setInterval(1);
        QObject::connect(&pass, &QTimer::timeout, &loop, [&] {
            const Clock::time_point now = Clock::now();
            const double own = threadMilliseconds();
            figures.longestGapMs = std::max(figures.longestGapMs, millisecondsOf(now - lastPass));
            figures.longestOwnGapMs = std::max(figures.longestOwnGapMs, own - lastOwn);
            lastPass = now;
            lastOwn = own;
            if (!condition())
                loop.quit();
        });
        pass.start();
        loop.exec();
    }

    void timeTurn(Figures& figures)
    {
        const Clock::time_point start = Clock::now();
        watchLoop([this] { return computer->turnPending(); }, figures);
        const double turnMs = millisecondsOf(Clock::now() - start);
        figures.longestTurnMs = std::max(figures.longestTurnMs, turnMs);
        ++figures.turns;
        figures.overDeadline += turnMs > double(TurnLimits::kGameDeadline.count());
    }

    test::TestApp t;
    BoardWindow* board = nullptr;
    ComputerOpponent* computer = nullptr;
    int thoughts_ = 0;
};

void strongRounds(benchmark::State& state)
{
    StrongBoard strong;
    Figures figures;
    // Each repetition plays rounds of its own.
    static uint32_t seed = 1;
    for (auto _ : state)
        strong.playRound(seed++, figures);
    state.counters["longest_loop_wait_ms"] = figures.longestGapMs;
    state.counters["longest_own_work_ms"] = figures.longestOwnGapMs;
    state.counters["longest_turn_ms"] = figures.longestTurnMs;
    state.counters["turns"] = figures.turns;
    state.counters["turns_over_deadline"] = figures.overDeadline;
    state.counters["turns_thought_ahead"] = figures.turns - figures.thoughts;
}

void idleBoard(benchmark::State& state)
{
    StrongBoard strong(state.range(0) != 0);
    double wakeups = 0;
    for (auto _ : state)
        wakeups = strong.wakeupsPerSecond(5);
    state.counters["wakeups_per_s"] = wakeups;
}

double largest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

}  // namespace

BENCHMARK(strongRounds)
    ->Name("thinking/strong_rounds_at_game_settings")
    ->Iterations(20)
    ->ComputeStatistics("max", largest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(idleBoard)
    ->Name("thinking/idle_board_wakeups")
    ->ArgName("thinking_ahead")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->ComputeStatistics("max", largest)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return tromel::bench::runOffscreen(argc, argv); }
