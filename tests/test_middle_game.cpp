// The strong level's middle game: who gets control. Two positions from
// measured rounds the engine lost, where one sacrifice kept control and the
// engine refused it, and middle games small enough for the brute-force
// solver, where the edge chosen is checked against it; the analysis of who
// gets control against Nimstring played out by the solver; and, once the
// safe edges are gone, the chain of one or two handed over, against the
// solver.

#include <algorithm>
#include <random>

#include <QTest>

#include "computer/Moves.h"
#include "computer/Nimstring.h"
#include "computer/PositionPlan.h"
#include "computer/StrongTurn.h"
#include "support/ChoiceMatters.h"
#include "support/ExactSolver.h"
#include "support/Positions.h"

using namespace tromel;
namespace pos = tromel::positions;
using Edges = std::vector<Edge>;
Q_DECLARE_METATYPE(Edges)

namespace {

// "V3,4 H10,2": Vr,c is the right side of box (r, c), Hr,c its bottom side.
Edges edgesIn(const char* text)
{
    Edges edges;
    for (const QString& word : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList rc = word.mid(1).split(QLatin1Char(','));
        edges.push_back({word[0] == QLatin1Char('V') ? EdgeKind::Vertical : EdgeKind::Horizontal, rc[0].toInt(),
                         rc[1].toInt()});
    }
    return edges;
}

pos::Grids after(const Edges& drawn)
{
    pos::Grids g = pos::empty();
    pos::draw(g, drawn);
    return g;
}

// The position once the edge is drawn and the other side takes what it offers.
pos::Grids handedOver(const pos::Grids& g, const Edge& e)
{
    pos::Grids after = g;
    pos::draw(after, {e});
    MozgiTake(after.v, after.h);
    return after;
}

// Either edge of a box sacrificed hands the same box over.
bool handsOverAsOneOf(const pos::Grids& g, const Edge& e, const Edges& edges)
{
    const pos::Grids after = handedOver(g, e);
    return std::any_of(edges.begin(), edges.end(), [&](const Edge& other) {
        const pos::Grids then = handedOver(g, other);
        return then.v == after.v && then.h == after.h;
    });
}

QString names(const Edges& edges)
{
    QStringList out;
    for (const Edge& e : edges)
        out << QStringLiteral("%1%2,%3").arg(e.kind == EdgeKind::Vertical ? 'V' : 'H').arg(e.row).arg(e.col);
    return out.join(QLatin1Char(' '));
}

}  // namespace

class TestMiddleGame : public QObject {
    Q_OBJECT
private slots:
    void keepsControlWithASacrifice_data();
    void keepsControlWithASacrifice();
    void foughtForControlAsTheSolverDecides();
    void controlIsNimstringPlayedOut();
    void handsOverTheChainThatKeepsControl();
};

void TestMiddleGame::keepsControlWithASacrifice_data()
{
    QTest::addColumn<Edges>("drawn");
    QTest::addColumn<Edges>("keepControl");
    // The engine opened the round. It drew V4,2, after which 3 of 16
    // continuations won; after V1,10 or V2,10, 15 of 16 did: one box given
    // (by either of its edges) to make the other side face the last safe
    // move.
    QTest::newRow("one box in the top right corner")
        << edgesIn("H6,7 H3,7 H3,5 H10,6 H9,11 H5,11 V3,4 V2,3 H10,2 V9,4 V1,3 V1,5 V11,7 H8,9 H7,11 H2,5 V3,5 "
                   "H6,1 H7,7 V8,3 V11,3 V7,3 V1,9 V6,8 V6,6 H7,2 H6,11 H9,5 H5,2 H2,11 H9,2 V8,11 H4,12 V2,2 "
                   "H9,1 H6,4 V3,6 H5,6 V10,10 H6,5 H4,5 H4,10 V4,10 H7,9 H9,10 H9,3 H7,12 H8,12 V5,9 H7,3 H4,2 "
                   "H7,1 V7,1 H4,8 H9,6 H5,5 V7,9 V6,2 V4,3 H5,3 H2,2 V3,10 V3,8 H8,4 V3,2 H3,1 V3,3 V5,8 V5,3 "
                   "H4,6 H7,10 H8,10 H4,11 V2,11 V8,6 V10,7 V9,2 V2,8 V2,5 V9,8 H1,8 V9,7 H7,6 H3,9 V9,6 H3,8 "
                   "H6,9 V7,8 V10,3 H7,8 V10,4 H10,11 V10,11 H2,10 V4,6 V11,9 H1,7")
        << edgesIn("V1,10 V2,10");
    // The other side opened. The engine drew H2,4 (0 of 16 won); H2,2 won
    // 16 of 16, and so do the other single boxes that leave the other side
    // the last safe move.
    QTest::newRow("one box where the safe moves run out")
        << edgesIn("H10,6 V11,7 V4,3 V8,7 H1,4 H4,4 V3,4 V5,1 H9,4 V6,2 H9,6 H5,2 V9,5 V11,9 H4,6 V1,2 H8,9 V11,3 "
                   "H4,12 V3,9 V4,8 V2,9 H6,7 V1,6 V3,8 H6,5 V6,3 V7,7 H5,10 V5,8 V3,7 V3,10 H6,9 V2,6 V3,1 V6,5 "
                   "V5,7 H1,8 H8,8 V9,2 V5,3 V2,11 V9,8 H5,7 H9,12 V7,2 H2,7 H1,10 H10,4 V11,4 V10,1 H2,11 V5,9 "
                   "V1,3 V1,4 H1,3 V8,10 H4,10 V5,10 H4,3 H2,1 H3,1 V2,5 H6,12 H6,10 H2,8 H3,8 V3,2 H10,10 V11,10 "
                   "H7,5 H6,6 V4,10 V7,3 H6,8 V6,8 H7,11 V7,10 H2,5 H3,5 V3,5 H4,5 H8,5 H7,9 H5,4 V5,4 H6,1 V4,6 "
                   "V10,8 H5,11 V8,2 V7,4 V7,5 V10,9 H9,3 H8,1 H2,3 H9,11 H8,11 V8,11 V10,2 H8,2 H8,4 V1,9 V1,10 "
                   "V10,7 H8,7 H8,10 V8,4 V8,5")
        << edgesIn("H2,2 V3,6 V5,6 H2,9 V3,11 V4,11 V10,10");
}

void TestMiddleGame::keepsControlWithASacrifice()
{
    QFETCH(Edges, drawn);
    QFETCH(Edges, keepControl);
    const pos::Grids g = after(drawn);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SeededUniform random(seed);
        const Edges turn = strongTurn(g.v, g.h, [&random] { return random.next(); });
        QCOMPARE(int(turn.size()), 1);
        QVERIFY2(handsOverAsOneOf(g, turn.front(), keepControl), qPrintable(names(turn)));
    }
}

void TestMiddleGame::foughtForControlAsTheSolverDecides()
{
    std::mt19937 rng(2027);
    for (int compared = 0; compared < 24; ++compared) {
        const std::optional<pos::ChoiceThatMatters> position = pos::nextChoiceThatMatters(rng);
        QVERIFY(position);
        const pos::Grids& g = position->grids;
        reference::ExactSolver& solver = *position->solver;
        const int best = position->best;
        SeededUniform random{uint32_t(compared)};
        const Edges turn = strongTurn(g.v, g.h, [&random] { return random.next(); });
        QCOMPARE(int(turn.size()), 1);
        QVERIFY2(solver.valueOfTurn(turn) == best, qPrintable(QStringLiteral("position %1: %2 is worth %3, the best %4")
                                                                 .arg(compared)
                                                                 .arg(names(turn))
                                                                 .arg(solver.valueOfTurn(turn))
                                                                 .arg(best)));
    }
}

void TestMiddleGame::controlIsNimstringPlayedOut()
{
    // Every safe edge and chain of one or two handed over keeps control
    // exactly when it wins Nimstring, every move tried at every step.
    std::mt19937 rng(2030);
    for (int i = 0; i < 60; ++i) {
        const pos::Grids g = i % 2 == 0 ? pos::smallMiddleGame(rng) : pos::smallShortChainPhase(rng);
        reference::ExactSolver solver(g.v, g.h);
        const strong::Board board = strong::Board::fromGrids(g.v, g.h);
        strong::Budget budget(TurnLimits::ofNodes(TurnLimits::kStandardNodes));
        strong::Nimstring nimstring;
        QVERIFY(nimstring.start(board, budget));
        QVERIFY(!nimstring.moves().empty());
        for (int m = 0; m < int(nimstring.moves().size()); ++m) {
            const Edge e = strong::edgeOf(nimstring.moves()[size_t(m)].string);
            const std::optional<bool> keeps = nimstring.keeps(m, budget);
            QVERIFY(keeps);
            QVERIFY2(*keeps == solver.winsNimstringWith({e}),
                     qPrintable(QStringLiteral("position %1: %2").arg(i).arg(names({e}))));
        }
    }
}

void TestMiddleGame::handsOverTheChainThatKeepsControl()
{
    // The turn's plan with the search to the end and the search a few turns
    // deep held off, as on a board too large for them to see past the short
    // chains: the chain handed over is the control analysis's choice.
    SeededUniform random(1);
    const UniformSource source = [&random] { return random.next(); };
    PlanPolicy blind;
    blind.limits = TurnLimits::ofNodes(TurnLimits::kStandardNodes);
    blind.exact.ownNodes = 1;
    blind.shallow.ownNodes = 1;
    blind.random = &source;
    // Positions where the mover comes out ahead by handing a short chain
    // over, and another short chain loses four boxes or more against it.
    std::mt19937 rng(2028);
    int compared = 0;
    int tried = 0;
    while (compared < 24) {
        QVERIFY(++tried < 4000);
        const pos::Grids g = pos::smallShortChainPhase(rng);
        reference::ExactSolver solver(g.v, g.h);
        const int best = solver.value();
        const strong::Board board = strong::Board::fromGrids(g.v, g.h);
        strong::MoveList list;
        listMoves(board, list);
        int bestShort = -kBoxes;
        int worstShort = kBoxes;
        for (int i = 0; i < list.count; ++i) {
            if (list.moves[i].kind != strong::MoveKind::Chain || list.moves[i].length > 2)
                continue;
            const int value = solver.valueOfTurn({strong::edgeOf(list.moves[i].string)});
            bestShort = std::max(bestShort, value);
            worstShort = std::min(worstShort, value);
        }
        if (best < 0 || bestShort != best || best - worstShort < 4)
            continue;
        const Edges turn = planPosition(g.v, g.h, blind).turn;
        QCOMPARE(int(turn.size()), 1);
        QVERIFY2(solver.valueOfTurn(turn) == best, qPrintable(QStringLiteral("position %1: %2 is worth %3, the best %4")
                                                                 .arg(compared)
                                                                 .arg(names(turn))
                                                                 .arg(solver.valueOfTurn(turn))
                                                                 .arg(best)));
        ++compared;
    }
}

QTEST_GUILESS_MAIN(TestMiddleGame)
#include "test_middle_game.moc"
