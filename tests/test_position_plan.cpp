// The strong level's turn, the hint and the review judge a position by one
// plan: on endgames with a decline to choose, short chains, middle games
// with safe edges and endgames searched to the end, they take or decline
// alike; where the brute-force solver reaches, the review solves the
// position to the solver's value and each of their turns is worth that
// much; beyond it, where the review solves the position, it finds each turn
// worth its value.

#include <random>

#include <QTest>

#include "computer/Level.h"
#include "computer/PositionValue.h"
#include "computer/StrongTurn.h"
#include "review/RoundReview.h"
#include "support/ExactSolver.h"
#include "support/Positions.h"
#include "support/Scenarios.h"
#include "support/Turns.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;
namespace sc = tromel::scenarios;
using Edges = std::vector<Edge>;
Q_DECLARE_METATYPE(pos::Grids)

namespace {

int boxesLeft(const pos::Grids& g)
{
    int left = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            left += !boxComplete(g.v, g.h, {r, c});
    return left;
}

// What the turn is worth to its mover as the review judges the position it leaves.
int reviewedWorth(const pos::Grids& g, const Edges& turn)
{
    pos::Grids after = g;
    pos::draw(after, turn);
    const PositionPlan next = valueOfPosition(after.v, after.h, kReviewBudget);
    if (!next.exact)
        return -1;
    return boxesTaken(g, turn) + boxesLeft(after) - next.boxes;
}

}  // namespace

class TestPositionPlan : public QObject {
    Q_OBJECT
private slots:
    void theTurnTheHintAndTheReviewAgree_data();
    void theTurnTheHintAndTheReviewAgree();
};

void TestPositionPlan::theTurnTheHintAndTheReviewAgree_data()
{
    QTest::addColumn<pos::Grids>("g");
    for (const sc::TakeOrDecline& t : sc::takesOrDeclines())
        QTest::addRow("%s", t.name) << pos::strings(t.paths);
    for (const sc::Endgame& e : sc::endgames())
        QTest::addRow("%s", e.name) << pos::strings(e.paths);
    for (const sc::Opening& o : sc::openings())
        QTest::addRow("%s", o.name) << pos::strings(o.paths);
    std::mt19937 rng(29);
    for (int i = 0; i < 16; ++i)
        QTest::addRow("small endgame %d", i) << pos::smallEndgame(rng);
    for (int i = 0; i < 8; ++i)
        QTest::addRow("small middle game %d", i) << pos::smallMiddleGame(rng);
    for (const sc::Offered& o : sc::offeredWhileSafe()) {
        pos::Grids g = pos::empty();
        pos::draw(g, o.drawn);
        QTest::addRow("%s while safe edges last", o.name) << g;
    }
    QTest::newRow("the middle game of a hundred safe edges") << pos::midGame();
    // Beyond the solver, but not beyond the search to the end.
    QTest::newRow("rings of 26 and 6 boxes") << pos::strings({sc::ring(1, 1, 3, 12), sc::ring(5, 1, 2, 3)});
    QTest::newRow("one ring through the board") << pos::ring();
}

void TestPositionPlan::theTurnTheHintAndTheReviewAgree()
{
    QFETCH(pos::Grids, g);
    // The hint is the strong level's turn, asked for as the record menu asks;
    // its ties fall by a random source of its own.
    SeededUniform turnRandom(1), hintRandom(2);
    const Edges turn = strongTurn(g.v, g.h, [&turnRandom] { return turnRandom.next(); });
    const Edges hint = computerTurn(Level::Strong, g.v, g.h, [&hintRandom] { return hintRandom.next(); });
    const PositionPlan review = valueOfPosition(g.v, g.h, kReviewBudget);
    for (const Edges* t : {&turn, &hint, &review.turn})
        QCOMPARE(brokenRule(g, *t), QString());

    // Taking all and declining take different numbers of boxes.
    QCOMPARE(boxesTaken(g, hint), boxesTaken(g, turn));
    QCOMPARE(boxesTaken(g, review.turn), boxesTaken(g, turn));

    if (int(freeEdges(g).size()) <= reference::ExactSolver::kMostFreeEdges) {
        reference::ExactSolver solver(g.v, g.h);
        QVERIFY(review.exact);
        QCOMPARE(review.boxes, (boxesLeft(g) + solver.value()) / 2);
        for (const Edges* t : {&turn, &hint, &review.turn})
            QCOMPARE(solver.valueOfTurn(*t), solver.value());
    } else if (review.exact) {
        for (const Edges* t : {&turn, &hint, &review.turn})
            QCOMPARE(reviewedWorth(g, *t), review.boxes);
    }
}

QTEST_GUILESS_MAIN(TestPositionPlan)
#include "test_position_plan.moc"
