// The strong computer level against a brute-force solver: endgames played to
// the optimal score, the all-but-two and all-but-four declines, taking
// everything, the order in which components are opened, and legal turns on
// random positions of every density.

#include <algorithm>
#include <atomic>
#include <random>

#include <QTest>

#include "board/Game.h"
#include "computer/StringsBoard.h"
#include "computer/StrongTurn.h"
#include "support/Edges.h"
#include "support/ExactSolver.h"
#include "support/Positions.h"
#include "support/Scenarios.h"
#include "support/Turns.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;
namespace sc = tromel::scenarios;
using Paths = sc::Paths;
// Test columns carry their values in a QVariant, so both types must be declared as metatypes
// before addColumn and QFETCH can use them. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Paths)
Q_DECLARE_METATYPE(std::vector<Edge>)

namespace {

// The source holds a reference to the generator: the generator must outlive it, and each draw
// advances the caller's sequence.
UniformSource seeded(std::mt19937& rng)
{
    // The generator yields 0 to 4294967295, so dividing by 2^32 gives at least 0 and strictly less
    // than 1.
    return [&rng] { return static_cast<double>(rng()) / 4294967296.0; };
}

// Each call starts a generator of its own from the seed, so no draws carry over from one call to
// the next.
std::vector<Edge> engineTurn(const pos::Grids& g, unsigned seed = 1, const TurnLimits& limits = TurnLimits())
{
    std::mt19937 rng(seed);
    return strongTurn(g.v, g.h, seeded(rng), limits);
}

}  // namespace

// Qt Test runs the private slots in order; a slot ending in _data fills the rows for the test of
// the same name, which then runs once for each row.
class TestStrong : public QObject {
    Q_OBJECT
private slots:
    void endgamesReachTheOptimalScore_data();
    void endgamesReachTheOptimalScore();
    void agreesWithTheSolverOnRandomSmallPositions();
    void takesOrDeclinesAsTheSolverDoes_data();
    void takesOrDeclinesAsTheSolverDoes();
    void opensTheRightComponentFirst_data();
    void opensTheRightComponentFirst();
    void turnsAreLegalAtEveryDensity();
    void turnsAreLegalHoweverSoonTheLimitsStopThem();
    void aCountOfNodesMakesTheTurnReproducible();
};

void TestStrong::endgamesReachTheOptimalScore_data()
{
    // The name and type must match the QFETCH in the test; a mismatch shows only at run time.
    QTest::addColumn<Paths>("paths");
    for (const sc::Endgame& e : sc::endgames())
        QTest::newRow(e.name) << e.paths;
}

void TestStrong::endgamesReachTheOptimalScore()
{
    QFETCH(Paths, paths);
    const pos::Grids g = pos::strings(paths);
    reference::ExactSolver solver(g.v, g.h);
    const int best = solver.value();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::vector<Edge> turn = engineTurn(g, seed);
        // Legality comes first: QCOMPARE leaves the test on failure, so the solver is never asked
        // to value a turn that breaks a rule.
        QCOMPARE(brokenRule(g, turn), QString());
        // Values are compared rather than edges, because several turns may be equally good and the
        // seed may choose among them.
        QCOMPARE(solver.valueOfTurn(turn), best);
    }
}

void TestStrong::agreesWithTheSolverOnRandomSmallPositions()
{
    // One fixed seed feeds all 300 positions in sequence, so reproducing a reported position means
    // generating the ones before it too.
    std::mt19937 rng(2026);
    for (int compared = 0; compared < 300; ++compared) {
        const pos::Grids g = pos::smallEndgame(rng);
        reference::ExactSolver solver(g.v, g.h);
        const std::vector<Edge> turn = engineTurn(g, unsigned(compared));
        QCOMPARE(brokenRule(g, turn), QString());
        QVERIFY2(solver.valueOfTurn(turn) == solver.value(), qPrintable(QStringLiteral("position %1").arg(compared)));
    }
}

void TestStrong::takesOrDeclinesAsTheSolverDoes_data()
{
    QTest::addColumn<Paths>("paths");
    QTest::addColumn<int>("taken");
    QTest::addColumn<std::vector<Edge>>("other");
    for (const sc::TakeOrDecline& t : sc::takesOrDeclines())
        QTest::newRow(t.name) << t.paths << t.taken << t.other;
}

void TestStrong::takesOrDeclinesAsTheSolverDoes()
{
    QFETCH(Paths, paths);
    QFETCH(int, taken);
    QFETCH(std::vector<Edge>, other);
    const pos::Grids g = pos::strings(paths);
    // An empty result means a pass; otherwise the returned text appears in the failure message.
    QCOMPARE(missesTheBestTake(g, engineTurn(g), taken, other), QString());
}

void TestStrong::opensTheRightComponentFirst_data()
{
    QTest::addColumn<Paths>("paths");
    QTest::addColumn<std::vector<Edge>>("right");
    for (const sc::Opening& o : sc::openings())
        QTest::newRow(o.name) << o.paths << o.right;
}

void TestStrong::opensTheRightComponentFirst()
{
    QFETCH(Paths, paths);
    QFETCH(std::vector<Edge>, right);
    const pos::Grids g = pos::strings(paths);
    reference::ExactSolver solver(g.v, g.h);
    const int best = solver.value();
    // The order matters: the right component is best and some other opening is worse.
    int worst = best;
    for (const Edge& e : freeEdges(g)) {
        const int value = solver.valueOfTurn({e});
        const bool isRight = std::find(right.begin(), right.end(), e) != right.end();
        // An unlisted edge that also reaches the best value passes here, but the test fails below
        // if the engine plays it.
        QVERIFY(!isRight || value == best);
        // Starting from best, only a lower value moves it: with best 3 and openings worth 3 and 1,
        // worst ends at 1.
        worst = std::min(worst, value);
    }
    QVERIFY(worst < best);
    const std::vector<Edge> turn = engineTurn(g);
    // The size is checked before front(), which is undefined on an empty vector.
    QCOMPARE(int(turn.size()), 1);
    QVERIFY(std::find(right.begin(), right.end(), turn.front()) != right.end());
}

void TestStrong::turnsAreLegalAtEveryDensity()
{
    // A tenth of the standard count: the fight for control, which may
    // spend ten times as much, stays quick in a debug build.
    const TurnLimits limits = TurnLimits::ofNodes(TurnLimits::kStandardNodes / 10);
    std::mt19937 rng(7);
    // Counting in whole tenths reaches exactly 1.0 at the end, where adding 0.1 repeatedly would
    // drift.
    for (int tenth = 0; tenth <= 10; ++tenth) {
        for (int i = 0; i < 30; ++i) {
            const pos::Grids g = pos::scattered(rng, tenth / 10.0);
            // Positions and turns draw from the same generator, so a change in how many numbers a
            // turn uses also changes the later positions.
            const std::vector<Edge> turn = strongTurn(g.v, g.h, seeded(rng), limits);
            QVERIFY2(brokenRule(g, turn).isEmpty(),
                     qPrintable(QStringLiteral("density %1, position %2: %3").arg(tenth).arg(i).arg(brokenRule(g, turn))));
        }
    }
}

void TestStrong::turnsAreLegalHoweverSoonTheLimitsStopThem()
{
    // The flag is set before any search starts, and must outlive the limits that point to it.
    const std::atomic<bool> dropped{true};
    const TurnLimits cancelled = TurnLimits::game(&dropped);
    std::mt19937 rng(11);
    for (int tenth = 0; tenth <= 10; ++tenth) {
        for (int i = 0; i < 10; ++i) {
            const pos::Grids g = pos::scattered(rng, tenth / 10.0);
            for (const TurnLimits& limits : {TurnLimits::ofNodes(1), cancelled}) {
                const std::vector<Edge> turn = strongTurn(g.v, g.h, seeded(rng), limits);
                QVERIFY2(brokenRule(g, turn).isEmpty(), qPrintable(QStringLiteral("density %1, position %2: %3")
                                                                       .arg(tenth)
                                                                       .arg(i)
                                                                       .arg(brokenRule(g, turn))));
            }
        }
    }
}

void TestStrong::aCountOfNodesMakesTheTurnReproducible()
{
    // Positions where the analysis runs out of nodes: the answer depends on
    // how far it got, which a count fixes and a clock would not.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const pos::Grids g = pos::safeMoves(seed, 60 + 10 * int(seed));
        // The element type is deduced from both values, so 2000 is written as a long to match the
        // constant.
        for (long nodes : {2000L, TurnLimits::kStandardNodes}) {
            const std::vector<Edge> first = engineTurn(g, seed, TurnLimits::ofNodes(nodes));
            for (int again = 0; again < 3; ++again)
                QVERIFY(engineTurn(g, seed, TurnLimits::ofNodes(nodes)) == first);
        }
    }
}

QTEST_GUILESS_MAIN(TestStrong)
#include "test_strong.moc"
