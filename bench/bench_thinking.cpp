// Whole rounds against "Сильный" through the real board window at the
// game's settings (its deadline, no count of nodes), offscreen: the human's
// side clicks the original computer's edges, and while each strong turn is
// under way a 1 ms timer notes how long the event loop went between two
// passes (the 1 ms included), on the clock and in the window thread's own
// time: on a machine shared with other work the clock's figure also holds
// the time the system gave to others. Measured, over every turn of the
// rounds: the longest wait of the event loop, and the longest turn from the
// click that handed it over to the turn given back, against the deadline.

#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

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
#include "computer/TurnLimits.h"
#include "platform/Random.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"

namespace {

using namespace tromel;
using Clock = std::chrono::steady_clock;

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
};

class StrongBoard {
public:
    StrongBoard()
    {
        t.app->showMenu();
        test::click(t.app->menu(), "Command2");
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        board->findChild<QAction*>(QStringLiteral("strong"))->trigger();
        // What is measured is the thinking: the edges drawn at once.
        board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
        waitWhile([this] { return computer->timer()->isActive(); });
    }

    // One round from its first move to the results dialog's OK.
    void playRound(uint32_t seed, Figures& figures)
    {
        t.app->random().seed(seed);
        SeededUniform human(seed);
        while (!t.app->score()) {
            for (const Edge& e : computerTurn(Level::Original, s().game.VLine(), s().game.HLine(),
                                              [&human] { return human.next(); })) {
                test::clickEdge(board, e);
                if (computer->turnPending())
                    timeTurn(figures);
            }
        }
        test::click(t.app->score(), "Command1");
        waitWhile([this] { return t.app->score() != nullptr; });
    }

private:
    Module1& s() { return t.app->state(); }

    template <typename Condition>
    void waitWhile(Condition condition)
    {
        while (condition())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void timeTurn(Figures& figures)
    {
        const Clock::time_point start = Clock::now();
        Clock::time_point lastPass = start;
        double lastOwn = threadMilliseconds();
        double longestGap = 0;
        double longestOwnGap = 0;
        QEventLoop loop;
        QTimer pass;
        pass.setTimerType(Qt::PreciseTimer);
        pass.setInterval(1);
        QObject::connect(&pass, &QTimer::timeout, &loop, [&] {
            const Clock::time_point now = Clock::now();
            const double own = threadMilliseconds();
            longestGap = std::max(longestGap, millisecondsOf(now - lastPass));
            longestOwnGap = std::max(longestOwnGap, own - lastOwn);
            lastPass = now;
            lastOwn = own;
            if (!computer->turnPending())
                loop.quit();
        });
        pass.start();
        loop.exec();
        const double turnMs = millisecondsOf(Clock::now() - start);
        figures.longestGapMs = std::max(figures.longestGapMs, longestGap);
        figures.longestOwnGapMs = std::max(figures.longestOwnGapMs, longestOwnGap);
        figures.longestTurnMs = std::max(figures.longestTurnMs, turnMs);
        ++figures.turns;
        figures.overDeadline += turnMs > double(TurnLimits::kGameDeadline.count());
    }

    test::TestApp t;
    BoardWindow* board = nullptr;
    ComputerOpponent* computer = nullptr;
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
}

double largest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

}  // namespace

BENCHMARK(strongRounds)
    ->Name("thinking/strong_rounds_at_game_settings")
    ->Iterations(20)
    ->ComputeStatistics("max", largest)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return tromel::bench::runOffscreen(argc, argv); }
