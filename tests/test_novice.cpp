// The novice: it takes what it is offered most of the time and then all of
// it, never declines to keep control, draws safe edges at random and never
// hands a box over while a safe edge is left, and once none is left opens
// what hands over the fewest boxes most of the time, but now and then any
// chain, a long one too.

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include <QTest>

#include "computer/Level.h"
#include "computer/Mozgi.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/Scenarios.h"
#include "support/Turns.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;
namespace sc = tromel::scenarios;
Q_DECLARE_METATYPE(pos::Grids)

namespace {

constexpr unsigned kSeeds = 400;

std::vector<Edge> noviceTurnOf(const pos::Grids& g, unsigned seed)
{
    SeededUniform random(seed);
    return computerTurn(Level::Novice, g.v, g.h, [&random] { return random.next(); });
}

int drawnSides(const pos::Grids& g, const Box& b)
{
    int drawn = 0;
    for (const Edge& side : sidesOf(b))
        drawn += gridCell(g.v, g.h, side) == kDrawn;
    return drawn;
}

// Whether drawing the free edge leaves a box beside it with three sides.
bool offersABox(const pos::Grids& g, const Edge& e)
{
    const std::array<Box, 2> beside = boxesBeside(e);
    return std::any_of(beside.begin(), beside.end(), [&](const Box& b) { return isBox(b) && drawnSides(g, b) == 2; });
}

// An edge that neither offers nor closes a box.
bool anySafeEdge(const pos::Grids& g)
{
    const std::vector<Edge> free = freeEdges(g);
    return std::any_of(free.begin(), free.end(), [&](const Edge& e) {
        const std::array<Box, 2> beside = boxesBeside(e);
        return std::all_of(beside.begin(), beside.end(), [&](const Box& b) { return drawnSides(g, b) <= 1; });
    });
}

// The boxes an opponent who takes everything takes in the position.
int everythingOffered(const pos::Grids& g)
{
    pos::Grids taking = g;
    const std::vector<Edge> taken = MozgiTake(taking.v, taking.h);
    return boxesTaken(g, taken);
}

int handedOver(const pos::Grids& g, const Edge& e)
{
    pos::Grids after = g;
    pos::draw(after, {e});
    return everythingOffered(after);
}

}  // namespace

class TestNovice : public QObject {
    Q_OBJECT
private slots:
    void takesWhatIsOfferedMostOfTheTime_data();
    void takesWhatIsOfferedMostOfTheTime();
    void neverHandsOverABoxWhileASafeEdgeIsLeft();
    void drawsSafeEdgesAtRandom();
    void opensWithoutCountingChains_data();
    void opensWithoutCountingChains();
};

void TestNovice::takesWhatIsOfferedMostOfTheTime_data()
{
    QTest::addColumn<pos::Grids>("position");
    for (const sc::Offered& o : sc::offeredWhileSafe()) {
        pos::Grids g = pos::empty();
        pos::draw(g, o.drawn);
        QTest::newRow(o.name) << g;
    }
    // Where best play keeps two or four boxes back to keep control, the novice takes them all.
    for (const sc::TakeOrDecline& t : sc::takesOrDeclines())
        QTest::newRow(t.name) << pos::strings(t.paths);
}

void TestNovice::takesWhatIsOfferedMostOfTheTime()
{
    QFETCH(pos::Grids, position);
    const int offered = everythingOffered(position);
    QVERIFY(offered > 0);
    unsigned tookAll = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const std::vector<Edge> turn = noviceTurnOf(position, seed);
        QCOMPARE(brokenRule(position, turn), QString());
        const int taken = boxesTaken(position, turn);
        QVERIFY2(taken == 0 || taken == offered, qPrintable(QStringLiteral("seed %1 took %2").arg(seed).arg(taken)));
        tookAll += taken == offered;
    }
    // Four turns in five.
    QVERIFY2(tookAll >= kSeeds * 74 / 100 && tookAll <= kSeeds * 86 / 100, qPrintable(QString::number(tookAll)));
}

void TestNovice::neverHandsOverABoxWhileASafeEdgeIsLeft()
{
    // Among them boxes offered, taken or overlooked first.
    const std::vector<pos::Grids> positions = pos::safeAndScattered();
    int safeEndings = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            const pos::Grids& g = positions[i];
            const std::vector<Edge> turn = noviceTurnOf(g, unsigned(i) * 10 + seed);
            const QString where = QStringLiteral("position %1, seed %2").arg(i).arg(seed);
            QVERIFY2(brokenRule(g, turn).isEmpty(), qPrintable(where + ": " + brokenRule(g, turn)));
            if (turn.empty())
                continue;
            pos::Grids beforeLast = g;
            pos::draw(beforeLast, std::vector<Edge>(turn.begin(), turn.end() - 1));
            if (!anySafeEdge(beforeLast))
                continue;
            QVERIFY2(!offersABox(beforeLast, turn.back()), qPrintable(where));
            ++safeEndings;
        }
    }
    QVERIFY2(safeEndings > 300, qPrintable(QString::number(safeEndings)));
}

void TestNovice::drawsSafeEdgesAtRandom()
{
    std::set<std::tuple<EdgeKind, int, int>> opened;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        const std::vector<Edge> turn = noviceTurnOf(pos::empty(), seed);
        QCOMPARE(int(turn.size()), 1);
        opened.insert({turn.front().kind, turn.front().row, turn.front().col});
    }
    QVERIFY2(opened.size() >= 75, qPrintable(QString::number(opened.size())));
}

void TestNovice::opensWithoutCountingChains_data()
{
    QTest::addColumn<pos::Grids>("position");
    // Chains and rings alone, none of them opened yet.
    for (const sc::Endgame& e : sc::endgames())
        if (const pos::Grids g = pos::strings(e.paths); !anySafeEdge(g) && everythingOffered(g) == 0)
            QTest::newRow(e.name) << g;
    for (const sc::Opening& o : sc::openings())
        QTest::newRow(o.name) << pos::strings(o.paths);
}

void TestNovice::opensWithoutCountingChains()
{
    QFETCH(pos::Grids, position);
    const std::vector<Edge> free = freeEdges(position);
    int fewest = kBoxes;
    for (const Edge& e : free)
        fewest = std::min(fewest, handedOver(position, e));
    const bool someHandMore =
        std::any_of(free.begin(), free.end(), [&](const Edge& e) { return handedOver(position, e) > fewest; });
    unsigned handedFewest = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const std::vector<Edge> turn = noviceTurnOf(position, seed);
        QCOMPARE(brokenRule(position, turn), QString());
        const int handed = handedOver(position, turn.back());
        QVERIFY(handed >= fewest);
        handedFewest += handed == fewest;
    }
    // Three turns in four it opens what hands over the fewest boxes, and in
    // the fourth any edge at random, most of which open long chains or rings.
    QVERIFY2(handedFewest >= kSeeds * 3 / 4, qPrintable(QString::number(handedFewest)));
    if (someHandMore)
        QVERIFY2(handedFewest < kSeeds * 95 / 100, qPrintable(QString::number(handedFewest)));
}

QTEST_GUILESS_MAIN(TestNovice)
#include "test_novice.moc"
