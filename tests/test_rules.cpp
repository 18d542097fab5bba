// The game and the board geometry, without any window.

#include <algorithm>
#include <cstdlib>

#include <QTest>

#include "board/EdgeCursor.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "board/HitTest.h"
#include "support/Edges.h"
#include "support/Positions.h"

using namespace tromel;
using tromel::test::h;
using tromel::test::v;

Q_DECLARE_METATYPE(tromel::Edge)
Q_DECLARE_METATYPE(tromel::CursorStep)

namespace {
// A game at the start of a round.
Game fresh()
{
    Game g;
    g.reset(ResetVariant::NewGame);
    return g;
}

// Two edges meet at a dot of the lattice or, along the last row's right sides
// and the last column's bottoms, stand a box apart.
bool neighbours(const Edge& a, const Edge& b)
{
    const Segment s = segment(a), t = segment(b);
    const auto at = [](int x, int y, const Segment& u) { return (u.x1 == x && u.y1 == y) || (u.x2 == x && u.y2 == y); };
    const bool lastRow = a.kind == EdgeKind::Vertical && a.row == kRows && b.row == kRows;
    const bool lastColumn = a.kind == EdgeKind::Horizontal && a.col == kCols && b.col == kCols;
    const bool parallel =
        a.kind == b.kind && (lastRow || lastColumn) && std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
    return at(s.x1, s.y1, t) || at(s.x2, s.y2, t) || parallel;
}

constexpr CursorStep kSteps[] = {CursorStep::Left,     CursorStep::Right,       CursorStep::Up,
                                 CursorStep::Down,     CursorStep::RowStart,    CursorStep::RowEnd,
                                 CursorStep::ColumnStart, CursorStep::ColumnEnd};

}  // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void resetVariants_data();
    void resetVariants();
    void itemIndices();
    void cornerBoxes();
    void playPassesOrKeepsTheTurn();
    void claimTwoBoxesAtOnce();
    void refusedEdgesChangeNothing_data();
    void refusedEdgesChangeNothing();
    void roundOverAndVerdict_data();
    void roundOverAndVerdict();
    void winsCounterStaysAtItsLargestValue();
    void restoreTakesOnlyWhatHoldsTogether_data();
    void restoreTakesOnlyWhatHoldsTogether();
    void hitTest_data();
    void hitTest();
    void cursorSteps_data();
    void cursorSteps();
    void cursorReachesEveryEdgeAndStaysOnTheBoard();
};

void TestRules::resetVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("setsTurn");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("wins");
    QTest::newRow("load") << int(ResetVariant::Load) << true << 1 << 0;
    QTest::newRow("load, turn set by the link") << int(ResetVariant::Load) << false << 2 << 0;
    QTest::newRow("new game") << int(ResetVariant::NewGame) << true << 1 << 0;
    QTest::newRow("next round") << int(ResetVariant::NextRound) << true << 1 << 5;
}

void TestRules::resetVariants()
{
    QFETCH(int, variant);
    QFETCH(bool, setsTurn);
    QFETCH(int, turn);
    QFETCH(int, wins);
    // A finished round with rounds won and player 2 to move: nothing of it may survive.
    GameRecord played = positions::finishedRound(60);
    played.Wins1 = 5;
    played.Wins2 = 5;
    played.CurPlayer = 2;
    Game g;
    QVERIFY(g.restore(played));
    g.reset(static_cast<ResetVariant>(variant), setsTurn ? LoadTurn::ToPlayer1 : LoadTurn::AsConnected);

    int border = 0, inner = 0;
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c) {
            const bool isInner = r >= 1 && r <= 11 && c >= 1 && c <= 11;
            QCOMPARE(g.VLine()[r][c], isInner ? kFree : kDrawn);
            inner += isInner;
            border += !isInner && r >= 1 && r <= 11 && (c == 0 || c == 12);
        }
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c) {
            const bool isInner = r >= 1 && r <= 10 && c >= 1 && c <= 12;
            QCOMPARE(g.HLine()[r][c], isInner ? kFree : kDrawn);
            inner += isInner;
            border += !isInner && c >= 1 && c <= 12 && (r == 0 || r == 11);
        }
    QCOMPARE(inner, 241);
    QCOMPARE(border, 46);
    QCOMPARE(g.BoxOwner(), OwnerGrid{});
    QCOMPARE(g.BoxCount1(), int16_t(0));
    QCOMPARE(g.BoxCount2(), int16_t(0));
    QCOMPARE(int(g.CurPlayer()), turn);
    QCOMPARE(g.Wins1(), wins);
    QCOMPARE(int(g.Wins2()), wins);
}

void TestRules::itemIndices()
{
    QCOMPARE(int(innerEdges().size()), 241);
    QVERIFY(!isLine1Index(11));
    QVERIFY(!isLine2Index(10));
    QVERIFY(isLine1Index(210) && !isLine1Index(211) && isLine2Index(229) && !isLine2Index(230));
    int lastVertical = -1, lastHorizontal = -1, vertical = 0;
    for (const Edge& e : innerEdges()) {
        QVERIFY(isInnerEdge(e));
        const int k = itemIndex(e);
        QVERIFY(isItemIndex(e.kind, k));
        QCOMPARE(itemEdge(e.kind, k), e);
        const Segment s = segment(e);
        if (e.kind == EdgeKind::Vertical) {
            QVERIFY(k > lastVertical && lastHorizontal < 0);  // Line1 first, in increasing order
            lastVertical = k;
            ++vertical;
            QVERIFY(s.x1 == s.x2 && s.y1 < s.y2 && s.y2 - s.y1 == 360);
        } else {
            QVERIFY(k > lastHorizontal);
            lastHorizontal = k;
            QVERIFY(s.y1 == s.y2 && s.x1 < s.x2 && s.x2 - s.x1 == 360);
        }
    }
    QCOMPARE(vertical, 121);
    QVERIFY(!isInnerEdge({EdgeKind::Vertical, 1, 12}) && !isInnerEdge({EdgeKind::Horizontal, 11, 1}));
    QVERIFY(!isInnerEdge({EdgeKind::Vertical, 0, 1}) && !isInnerEdge({EdgeKind::Horizontal, 1, 13}));
    // Vertical edge (2, 5) is the right side of box (2, 5); horizontal (10, 12) the bottom of box (10, 12).
    QCOMPARE(line1Index(2, 5), 24);
    const Segment v = segment({EdgeKind::Vertical, 2, 5});
    QCOMPARE(QList<int>({v.x1, v.y1, v.x2, v.y2}), QList<int>({2160, 840, 2160, 1200}));
    const Segment h = segment({EdgeKind::Horizontal, 10, 12});
    QCOMPARE(QList<int>({h.x1, h.y1, h.x2, h.y2}), QList<int>({4320, 4080, 4680, 4080}));
    const Rect m = shape1Rect({11, 12});
    QCOMPARE(QList<int>({m.left, m.top, m.width, m.height}), QList<int>({4440, 4200, 135, 135}));
    QCOMPARE(shape1Index({11, 12}), 131);
    QCOMPARE(shape1Box(131), (Box{11, 12}));
}

void TestRules::cornerBoxes()
{
    Game g = fresh();
    g.play(1, {EdgeKind::Vertical, 1, 1});
    QVERIFY(!g.boxComplete({1, 1}));
    g.play(1, {EdgeKind::Horizontal, 1, 1});
    QVERIFY(g.boxComplete({1, 1}));
    g.play(1, {EdgeKind::Vertical, 11, 11});
    g.play(1, {EdgeKind::Horizontal, 10, 12});
    QVERIFY(g.boxComplete({11, 12}));
    QVERIFY(!g.boxComplete({11, 11}));
}

void TestRules::playPassesOrKeepsTheTurn()
{
    Game g = fresh();
    const Play first = g.play(1, {EdgeKind::Vertical, 1, 1});
    QVERIFY(first.drawn && first.turnPasses && !first.roundOver);
    QCOMPARE(first.claimedCount, 0);
    QCOMPARE(int(g.CurPlayer()), 2);
    // Player 2 closes the corner box and moves again.
    const Play second = g.play(2, {EdgeKind::Horizontal, 1, 1});
    QVERIFY(second.drawn && !second.turnPasses);
    QCOMPARE(second.claimedCount, 1);
    QCOMPARE(second.claimed[0], (Box{1, 1}));
    QCOMPARE(int(g.BoxOwner()[1][1]), 2);
    QCOMPARE(g.BoxCount2(), int16_t(1));
    QCOMPARE(int(g.CurPlayer()), 2);
    // The side is an argument: whoever draws is credited, whatever the turn says.
    g.play(1, {EdgeKind::Vertical, 11, 11});
    const Play corner = g.play(1, {EdgeKind::Horizontal, 10, 12});
    QCOMPARE(corner.claimedCount, 1);
    QCOMPARE(int(g.BoxOwner()[11][12]), 1);
    QCOMPARE(int(g.CurPlayer()), 1);
    g.giveTurn(2);
    QCOMPARE(int(g.CurPlayer()), 2);
}

void TestRules::claimTwoBoxesAtOnce()
{
    Game g = fresh();
    // Boxes (4, 6) and (4, 7) lack only the edge between them.
    for (const Edge& e : {Edge{EdgeKind::Horizontal, 3, 6}, Edge{EdgeKind::Horizontal, 4, 6},
                          Edge{EdgeKind::Vertical, 4, 5}, Edge{EdgeKind::Horizontal, 3, 7},
                          Edge{EdgeKind::Horizontal, 4, 7}, Edge{EdgeKind::Vertical, 4, 7}})
        QCOMPARE(g.play(2, e).claimedCount, 0);
    const Play both = g.play(1, {EdgeKind::Vertical, 4, 6});
    QCOMPARE(both.claimedCount, 2);
    QCOMPARE(both.claimed[0], (Box{4, 6}));
    QCOMPARE(both.claimed[1], (Box{4, 7}));
    QCOMPARE(int(g.BoxOwner()[4][6]), 1);
    QCOMPARE(int(g.BoxOwner()[4][7]), 1);
    QCOMPARE(g.BoxCount1(), int16_t(2));
    QCOMPARE(g.BoxCount2(), int16_t(0));
    QCOMPARE(int(g.CurPlayer()), 1);  // the mover moves again, once
}

void TestRules::refusedEdgesChangeNothing_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("drawn already") << 1 << int(EdgeKind::Vertical) << 1 << 1;
    QTest::newRow("left border") << 1 << int(EdgeKind::Vertical) << 1 << 0;
    QTest::newRow("right border") << 1 << int(EdgeKind::Vertical) << 5 << 12;
    QTest::newRow("bottom border") << 2 << int(EdgeKind::Horizontal) << 11 << 3;
    QTest::newRow("past the grid") << 1 << int(EdgeKind::Horizontal) << 200 << -7;
    QTest::newRow("no such kind") << 1 << 0 << 1 << 1;
    QTest::newRow("no such side") << 3 << int(EdgeKind::Horizontal) << 5 << 5;
}

void TestRules::refusedEdgesChangeNothing()
{
    QFETCH(int, side);
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, col);
    Game g = fresh();
    g.play(2, {EdgeKind::Vertical, 1, 1});
    const VGrid v = g.VLine();
    const HGrid h = g.HLine();
    const Play p = g.play(uint8_t(side), {EdgeKind(kind), row, col});
    QVERIFY(!p.drawn && !p.turnPasses && p.claimedCount == 0);
    QCOMPARE(g.VLine(), v);
    QCOMPARE(g.HLine(), h);
    QCOMPARE(int(g.CurPlayer()), 1);  // as the drawn edge left it
}

void TestRules::roundOverAndVerdict_data()
{
    // Player 1 owns `ones` of the first 130 boxes; the mover takes the last two.
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("mover");
    QTest::addColumn<int>("winner");
    QTest::newRow("67 : 65") << 65 << 1 << 1;
    QTest::newRow("65 : 67") << 65 << 2 << 2;
    QTest::newRow("66 : 66") << 66 << 2 << 0;
}

void TestRules::roundOverAndVerdict()
{
    QFETCH(int, ones);
    QFETCH(int, mover);
    QFETCH(int, winner);
    Game g;
    GameRecord last = positions::finishedRound(ones);
    // The last box, (11, 12), still open at its left side.
    last.VLine[11][11] = kFree;
    last.BoxOwner[11][12] = 0;
    last.BoxOwner[11][11] = 0;
    QVERIFY(g.restore(last));
    QVERIFY(!g.roundOver());
    QCOMPARE(g.ownedBoxes(), 130);
    const Play p = g.play(uint8_t(mover), {EdgeKind::Vertical, 11, 11});
    QVERIFY(p.roundOver && !p.turnPasses);
    QCOMPARE(p.claimedCount, 2);
    QVERIFY(g.roundOver());
    const Verdict v = g.finishRound();
    QCOMPARE(v.boxes1 + v.boxes2, kBoxes);
    QCOMPARE(int(v.winner), winner);
    QCOMPARE(g.Wins1(), winner == 1 ? 1 : 0);
    QCOMPARE(int(g.Wins2()), winner == 2 ? 1 : 0);
}

void TestRules::winsCounterStaysAtItsLargestValue()
{
    for (const bool first : {true, false}) {
        GameRecord r = positions::finishedRound(first ? 100 : 30);
        r.Wins1 = first ? 2147483646 : 0;
        r.Wins2 = first ? 0 : 32766;
        Game g;
        QVERIFY(g.restore(r));
        g.finishRound();
        g.finishRound();
        QCOMPARE(g.Wins1(), first ? 2147483647 : 0);
        QCOMPARE(int(g.Wins2()), first ? 0 : 32767);
    }
}

void TestRules::restoreTakesOnlyWhatHoldsTogether_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("taken");
    QTest::newRow("sound") << 0 << true;
    QTest::newRow("a cell neither drawn nor free") << 1 << false;
    QTest::newRow("a free border") << 2 << false;
    QTest::newRow("an owner on an open box") << 3 << false;
    QTest::newRow("a complete box unowned") << 4 << false;
    QTest::newRow("an owner 3") << 5 << false;
    QTest::newRow("no one's turn") << 6 << false;
}

void TestRules::restoreTakesOnlyWhatHoldsTogether()
{
    QFETCH(int, fault);
    QFETCH(bool, taken);
    GameRecord r;
    resetEdges(r.VLine, r.HLine);
    r.VLine[1][1] = r.HLine[1][1] = kDrawn;
    r.BoxOwner[1][1] = 2;
    r.Wins1 = 3;
    switch (fault) {
    case 1: r.HLine[5][5] = 7; break;
    case 2: r.VLine[3][0] = kFree; break;
    case 3: r.BoxOwner[6][6] = 1; break;
    case 4: r.BoxOwner[1][1] = 0; break;
    case 5: r.BoxOwner[1][1] = 3; break;
    case 6: r.CurPlayer = 0; break;
    }
    Game g = fresh();
    QCOMPARE(g.restore(r), taken);
    QCOMPARE(g.BoxCount2(), int16_t(taken ? 1 : 0));
    QCOMPARE(g.Wins1(), taken ? 3 : 0);
}

void TestRules::hitTest_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QList<int>>("vertical");
    QTest::addColumn<QList<int>>("horizontal");
    // Line1(0) runs from (720, 480) to (720, 840); Line2(0) from (360, 840) to (720, 840).
    QTest::newRow("on the edge") << 720.0 << 660.0 << QList<int>{0} << QList<int>{};
    QTest::newRow("59 twips to the left") << 661.0 << 660.0 << QList<int>{0} << QList<int>{};
    QTest::newRow("60 twips to the left") << 660.0 << 660.0 << QList<int>{} << QList<int>{};
    QTest::newRow("59 twips to the right") << 779.0 << 660.0 << QList<int>{0} << QList<int>{};
    QTest::newRow("60 twips to the right") << 780.0 << 660.0 << QList<int>{} << QList<int>{};
    QTest::newRow("at the upper end") << 720.0 << 480.0 << QList<int>{} << QList<int>{};
    QTest::newRow("just below the upper end") << 720.0 << 480.5 << QList<int>{0} << QList<int>{};
    QTest::newRow("at the horizontal's left end") << 360.0 << 840.0 << QList<int>{} << QList<int>{};
    QTest::newRow("near the dot (720, 840)") << 715.0 << 835.0 << QList<int>{0} << QList<int>{0};
    QTest::newRow("exactly on the dot") << 720.0 << 840.0 << QList<int>{} << QList<int>{};
    QTest::newRow("inside a box") << 900.0 << 1020.0 << QList<int>{} << QList<int>{};
    QTest::newRow("on the left border") << 360.0 << 660.0 << QList<int>{} << QList<int>{};
    QTest::newRow("outside the board") << 5000.0 << 300.0 << QList<int>{} << QList<int>{};
    QTest::newRow("last edges") << 4320.0 << 4260.0 << QList<int>{210} << QList<int>{};
    QTest::newRow("last horizontal") << 4500.0 << 4080.0 << QList<int>{} << QList<int>{229};
}

void TestRules::hitTest()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QList<int>, vertical);
    QFETCH(QList<int>, horizontal);
    QList<int> v, h;
    for (const Edge& e : edgeHits(EdgeKind::Vertical, x, y, 15))
        v << itemIndex(e);
    for (const Edge& e : edgeHits(EdgeKind::Horizontal, x, y, 15))
        h << itemIndex(e);
    QCOMPARE(v, vertical);
    QCOMPARE(h, horizontal);
}

void TestRules::cursorSteps_data()
{
    QTest::addColumn<Edge>("from");
    QTest::addColumn<CursorStep>("step");
    QTest::addColumn<Edge>("to");
    // Along box row 4: H4,1 V4,1 H4,2 V4,2 ... V4,11 H4,12; down column 2: V1,2 H1,2 V2,2 ... H10,2 V11,2.
    QTest::newRow("right from a bottom to the box's right side") << h(4, 2) << CursorStep::Right << v(4, 2);
    QTest::newRow("right from a right side to the next box's bottom") << v(4, 2) << CursorStep::Right << h(4, 3);
    QTest::newRow("left from a bottom to the box before's right side") << h(4, 2) << CursorStep::Left << v(4, 1);
    QTest::newRow("down from a right side to the box's bottom") << v(4, 2) << CursorStep::Down << h(4, 2);
    QTest::newRow("down from a bottom to the box below's right side") << h(4, 2) << CursorStep::Down << v(5, 2);
    QTest::newRow("up from a right side to the box above's bottom") << v(4, 2) << CursorStep::Up << h(3, 2);
    QTest::newRow("the last row has right sides only") << v(11, 3) << CursorStep::Right << v(11, 4);
    QTest::newRow("the last column has bottoms only") << h(3, 12) << CursorStep::Down << h(4, 12);
    QTest::newRow("stays at the row's left end") << h(4, 1) << CursorStep::Left << h(4, 1);
    QTest::newRow("stays at the row's right end") << h(4, 12) << CursorStep::Right << h(4, 12);
    QTest::newRow("stays at the column's top") << v(1, 5) << CursorStep::Up << v(1, 5);
    QTest::newRow("stays at the column's bottom") << v(11, 5) << CursorStep::Down << v(11, 5);
    QTest::newRow("stays at the last column's bottom") << h(10, 12) << CursorStep::Down << h(10, 12);
    QTest::newRow("the row's first edge") << v(6, 6) << CursorStep::RowStart << h(6, 1);
    QTest::newRow("the row's last edge") << v(6, 6) << CursorStep::RowEnd << h(6, 12);
    QTest::newRow("the last row's first edge") << v(11, 6) << CursorStep::RowStart << v(11, 1);
    QTest::newRow("the column's top edge") << h(6, 6) << CursorStep::ColumnStart << v(1, 6);
    QTest::newRow("the column's bottom edge") << h(6, 6) << CursorStep::ColumnEnd << v(11, 6);
    QTest::newRow("the last column's bottom edge") << h(2, 12) << CursorStep::ColumnEnd << h(10, 12);
}

void TestRules::cursorSteps()
{
    QFETCH(Edge, from);
    QFETCH(CursorStep, step);
    QFETCH(Edge, to);
    QCOMPARE(stepCursor(from, step), to);
}

// From the start, the steps lead to every inner edge and to nothing else; an
// arrow leads to a neighbour, and the opposite arrow back.
void TestRules::cursorReachesEveryEdgeAndStaysOnTheBoard()
{
    QVERIFY(isInnerEdge(kCursorStart));
    std::vector<bool> reached(kEdges, false);
    std::vector<Edge> next{kCursorStart};
    reached[innerEdgeIndex(kCursorStart)] = true;
    const std::pair<CursorStep, CursorStep> arrows[] = {{CursorStep::Left, CursorStep::Right},
                                                        {CursorStep::Right, CursorStep::Left},
                                                        {CursorStep::Up, CursorStep::Down},
                                                        {CursorStep::Down, CursorStep::Up}};
    while (!next.empty()) {
        const Edge from = next.back();
        next.pop_back();
        for (CursorStep step : kSteps) {
            const Edge to = stepCursor(from, step);
            QVERIFY(isInnerEdge(to));
            if (!reached[innerEdgeIndex(to)]) {
                reached[innerEdgeIndex(to)] = true;
                next.push_back(to);
            }
        }
        for (const auto& [there, back] : arrows) {
            const Edge to = stepCursor(from, there);
            if (to != from) {
                QVERIFY(neighbours(from, to));
                QCOMPARE(stepCursor(to, back), from);
            }
        }
    }
    QCOMPARE(std::count(reached.begin(), reached.end(), true), long(kEdges));
}

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
