// The reasons the review gives for a mistake, on positions where the reason
// is known: chains and rings drawn as strings, each with the edge a player
// drew and the better one, the mistake confirmed by the brute-force solver;
// and mistakes that no reason explains, which get none.

#include <random>

#include <QTest>

#include "computer/StringsBoard.h"
#include "review/MistakeReason.h"
#include "review/RoundReview.h"
#include "support/Edges.h"
#include "support/ExactSolver.h"
#include "support/Positions.h"
#include "support/Scenarios.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;
namespace sc = tromel::scenarios;
Q_DECLARE_METATYPE(pos::Grids)
Q_DECLARE_METATYPE(MistakeReason)

namespace {

pos::Grids stringsThen(const sc::Paths& paths, const std::vector<Edge>& drawn = {})
{
    pos::Grids g = pos::strings(paths);
    pos::draw(g, drawn);
    return g;
}

// What one edge is worth to the mover with best play on both sides after
// it: the boxes it takes and makes from there on, less the opponent's.
int worth(const pos::Grids& g, const Edge& e)
{
    pos::Grids after = g;
    pos::draw(after, {e});
    int took = 0;
    for (const Box& b : boxesBeside(e))
        took += boxComplete(after.v, after.h, b);
    reference::ExactSolver solver(after.v, after.h);
    return took > 0 ? took + solver.value() : -solver.value();
}

// The boxes the drawn edge loses against the better one.
int lost(const pos::Grids& g, const Edge& drawn, const Edge& better) { return (worth(g, better) - worth(g, drawn)) / 2; }

bool safe(const pos::Grids& g, const Edge& e)
{
    const strong::Board board = strong::Board::fromGrids(g.v, g.h);
    for (const Box& b : boxesBeside(e))
        if (board.degree(shape1Index(b)) <= 2)
            return false;
    return true;
}

}  // namespace

class TestReviewReasons : public QObject {
    Q_OBJECT
private slots:
    void knownReasons_data();
    void knownReasons();
    void aSafeEdgeThatLosesControlHasNoReason();
};

void TestReviewReasons::knownReasons_data()
{
    QTest::addColumn<pos::Grids>("position");
    QTest::addColumn<Edge>("drawn");
    QTest::addColumn<Edge>("better");
    QTest::addColumn<MistakeReason>("reason");

    // Nothing offered: what the drawn edge hands over, beside less.
    QTest::newRow("a chain of four opened before the chain of two")
        << stringsThen(sc::kTheta) << v(4, 3) << v(5, 3) << MistakeReason{Reason::GaveChain, 4};
    QTest::newRow("a ring of six opened before the ring of four")
        << stringsThen({sc::ring(1, 1, 2, 3), sc::ring(4, 1, 2, 3), sc::ring(7, 1, 2, 2)}) << v(1, 1) << v(7, 1)
        << MistakeReason{Reason::OpenedRing};
    // The ring's joint falls with it, and the box beyond.
    QTest::newRow("a ring opened at its joint before the box between the rings")
        << stringsThen(sc::kEarmuffs) << v(2, 2) << v(2, 3) << MistakeReason{Reason::GaveBoxes, 5};
    // Open blocks, while edges that give nothing are left: two corner boxes
    // of a block of two by three, one of three by three.
    const sc::Paths twoByThree = {{{3, 3}, {3, 4}, {3, 5}}, {{4, 3}, {4, 4}, {4, 5}}, {{3, 3}, {4, 3}},
                                  {{3, 4}, {4, 4}}, {{3, 5}, {4, 5}}};
    const sc::Paths threeByThree = {{{3, 3}, {3, 4}, {3, 5}}, {{4, 3}, {4, 4}, {4, 5}}, {{5, 3}, {5, 4}, {5, 5}},
                                    {{3, 3}, {4, 3}, {5, 3}}, {{3, 4}, {4, 4}, {5, 4}}, {{3, 5}, {4, 5}, {5, 5}}};
    QTest::newRow("a corner chain of two given while a safe edge is left")
        << stringsThen(sc::with(twoByThree, {sc::ring(7, 2, 2, 3), sc::ring(7, 6, 2, 3)})) << v(3, 3) << h(3, 4)
        << MistakeReason{Reason::GaveChain, 2};
    QTest::newRow("a corner box given while safe edges are left")
        << stringsThen(sc::with(threeByThree, {sc::ring(7, 2, 2, 3)})) << v(3, 3) << v(4, 3)
        << MistakeReason{Reason::GaveBoxes, 1};

    // Boxes offered: the last two of a chain taken where leaving them kept
    // control, and left where taking them was better.
    QTest::newRow("all of a chain taken before a ring of six")
        << stringsThen({sc::kTailOfThree, sc::ring(7, 2, 2, 3)}, {h(4, 2)}) << h(5, 2) << h(6, 2)
        << MistakeReason{Reason::TookAllLostControl};
    QTest::newRow("the last two declined before two rings of four")
        << stringsThen({sc::kTailOfThree, sc::ring(7, 2, 2, 2), sc::ring(7, 6, 2, 2)}, {h(4, 2)}) << h(6, 2)
        << h(5, 2) << MistakeReason{Reason::DeclinedForNothing};
    // The one safe edge drawn, between two rings of four, with a chain of
    // three offered: the opponent takes it and the safe edge is gone.
    QTest::newRow("a chain of three left for the last safe edge")
        << stringsThen({sc::kTailOfThree, sc::ring(7, 2, 2, 3), sc::ring(1, 5, 2, 2), sc::ring(1, 7, 2, 2),
                        {{1, 6}, {1, 7}}})
        << v(1, 6) << h(4, 2) << MistakeReason{Reason::LeftOffered, 3};
    QTest::newRow("a chain of three left and a ring of six opened")
        << stringsThen({sc::kTailOfThree, sc::ring(7, 2, 2, 3)}) << v(7, 3) << h(4, 2)
        << MistakeReason{Reason::GaveBoxes, 9};
}

void TestReviewReasons::knownReasons()
{
    QFETCH(pos::Grids, position);
    QFETCH(Edge, drawn);
    QFETCH(Edge, better);
    QFETCH(MistakeReason, reason);
    QVERIFY2(lost(position, drawn, better) >= kMistakeBoxes, "no mistake");
    const MistakeReason found = reasonOf(position.v, position.h, drawn, better);
    QCOMPARE(int(found.reason), int(reason.reason));
    QCOMPARE(found.boxes, reason.boxes);
}

void TestReviewReasons::aSafeEdgeThatLosesControlHasNoReason()
{
    // Middle games where one safe edge loses two boxes or more against
    // another: neither takes or hands over anything, so nothing tells why.
    std::mt19937 rng(33);
    int found = 0;
    for (int tried = 0; tried < 200 && found < 5; ++tried) {
        const pos::Grids g = pos::smallMiddleGame(rng);
        std::vector<Edge> safeEdges;
        for (const Edge& e : innerEdges())
            if (gridCell(g.v, g.h, e) == kFree && safe(g, e))
                safeEdges.push_back(e);
        for (const Edge& drawn : safeEdges) {
            for (const Edge& better : safeEdges) {
                if (lost(g, drawn, better) < kMistakeBoxes)
                    continue;
                QCOMPARE(int(reasonOf(g.v, g.h, drawn, better).reason), int(Reason::None));
                ++found;
                break;
            }
        }
    }
    QVERIFY(found > 0);
}

QTEST_APPLESS_MAIN(TestReviewReasons)
#include "test_review_reasons.moc"
