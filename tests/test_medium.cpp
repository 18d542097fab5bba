// The middle computer level: it takes what is offered, keeps control with
// the all-but-two or all-but-four once only chains and rings are left (as
// the brute-force solver would), opens what offers the fewest boxes, and
// never hands a box over while a safe edge is left.

#include <algorithm>
#include <random>

#include <QTest>

#include "computer/MediumTurn.h"
#include "computer/Mozgi.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/Scenarios.h"
#include "support/Turns.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;
namespace sc = tromel::scenarios;
using Paths = sc::Paths;
Q_DECLARE_METATYPE(Paths)
Q_DECLARE_METATYPE(std::vector<Edge>)

namespace {

std::vector<Edge> mediumTurnOf(const pos::Grids& g, unsigned seed = 1)
{
    SeededUniform random(seed);
    return mediumTurn(g.v, g.h, [&random] { return random.next(); });
}

// Whether any edge the opponent could draw next is safe.
bool anySafeEdge(const pos::Grids& g)
{
    const std::vector<MoveScore> moves = evaluateMoves(g.v, g.h);
    return std::any_of(moves.begin(), moves.end(), [](const MoveScore& m) { return m.Given == 0; });
}

bool anyThreeSidedBox(const pos::Grids& g)
{
    const ScanResult found = MozgiScan(g.v, g.h);
    return found.horizontal || found.vertical;
}

}  // namespace

class TestMedium : public QObject {
    Q_OBJECT
private slots:
    void takesWhatIsOfferedWhileSafeEdgesRemain_data();
    void takesWhatIsOfferedWhileSafeEdgesRemain();
    void keepsControlWhereItPays_data();
    void keepsControlWhereItPays();
    void opensWhatOffersTheFewest_data();
    void opensWhatOffersTheFewest();
    void neverHandsOverABoxWhileASafeEdgeRemains();
};

void TestMedium::takesWhatIsOfferedWhileSafeEdgesRemain_data()
{
    QTest::addColumn<std::vector<Edge>>("drawn");
    QTest::addColumn<int>("taken");
    for (const sc::Offered& o : sc::offeredWhileSafe())
        QTest::newRow(o.name) << o.drawn << o.taken;
}

void TestMedium::takesWhatIsOfferedWhileSafeEdgesRemain()
{
    QFETCH(std::vector<Edge>, drawn);
    QFETCH(int, taken);
    pos::Grids g = pos::empty();
    pos::draw(g, drawn);
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const std::vector<Edge> turn = mediumTurnOf(g, seed);
        QCOMPARE(brokenRule(g, turn), QString());
        QCOMPARE(boxesTaken(g, turn), taken);
        pos::Grids after = g;
        pos::draw(after, turn);
        QVERIFY(!anyThreeSidedBox(after));
    }
}

void TestMedium::keepsControlWhereItPays_data()
{
    QTest::addColumn<Paths>("paths");
    QTest::addColumn<int>("taken");
    QTest::addColumn<std::vector<Edge>>("other");
    for (const sc::TakeOrDecline& t : sc::takesOrDeclines())
        QTest::newRow(t.name) << t.paths << t.taken << t.other;
}

void TestMedium::keepsControlWhereItPays()
{
    QFETCH(Paths, paths);
    QFETCH(int, taken);
    QFETCH(std::vector<Edge>, other);
    const pos::Grids g = pos::strings(paths);
    QCOMPARE(missesTheBestTake(g, mediumTurnOf(g), taken, other), QString());
}

void TestMedium::opensWhatOffersTheFewest_data()
{
    QTest::addColumn<Paths>("paths");
    QTest::addColumn<std::vector<Edge>>("right");  // the edges that open what offers the fewest

    // The chain of two is opened in its middle.
    QTest::newRow("a chain of two before chains of four") << sc::kTheta << std::vector<Edge>{v(5, 3)};
    // Each part has three boxes of its own, but a ring's opening gives its
    // joint and the chain away too.
    QTest::newRow("the chain between two rings before either ring")
        << sc::kDumbbell << std::vector<Edge>{v(2, 3), v(2, 4), v(2, 5), v(2, 6)};
}

void TestMedium::opensWhatOffersTheFewest()
{
    QFETCH(Paths, paths);
    QFETCH(std::vector<Edge>, right);
    const pos::Grids g = pos::strings(paths);
    QVERIFY(!anySafeEdge(g));
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const std::vector<Edge> turn = mediumTurnOf(g, seed);
        QCOMPARE(int(turn.size()), 1);
        QVERIFY(std::find(right.begin(), right.end(), turn.front()) != right.end());
    }
}

void TestMedium::neverHandsOverABoxWhileASafeEdgeRemains()
{
    // Among them boxes offered, which are taken first.
    const std::vector<pos::Grids> positions = pos::safeAndScattered();
    for (size_t i = 0; i < positions.size(); ++i) {
        const pos::Grids& g = positions[i];
        const std::vector<Edge> turn = mediumTurnOf(g, unsigned(i));
        QVERIFY2(brokenRule(g, turn).isEmpty(), qPrintable(QStringLiteral("position %1: %2").arg(i).arg(brokenRule(g, turn))));
        if (turn.empty())
            continue;
        pos::Grids beforeLast = g;
        pos::draw(beforeLast, std::vector<Edge>(turn.begin(), turn.end() - 1));
        pos::Grids after = beforeLast;
        pos::draw(after, {turn.back()});
        if (anySafeEdge(beforeLast))
            QVERIFY2(!anyThreeSidedBox(after), qPrintable(QStringLiteral("position %1").arg(i)));
    }
}

QTEST_GUILESS_MAIN(TestMedium)
#include "test_medium.moc"
