// The rules over the grids, without any window.

#include <QTest>

#include "board/Rules.h"

using namespace tromel;

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void resetVariants_data();
    void resetVariants();
    void itemIndices();
    void cornerBoxes();
    void claimTwoBoxesAtOnce();
    void ownedBoxIsNotClaimedAgain();
    void hitTest_data();
    void hitTest();
    void winsCounterStaysAtItsLargestValue();
};

void TestRules::resetVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("setTurnOnLoad");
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
    QFETCH(bool, setTurnOnLoad);
    QFETCH(int, turn);
    QFETCH(int, wins);
    Module1 s;
    for (auto& row : s.VLine)
        row.fill(7);  // nothing of an earlier game may survive
    for (auto& row : s.HLine)
        row.fill(7);
    s.BoxOwner[3][4] = 2;
    s.BoxCount1 = 40;
    s.BoxCount2 = 50;
    s.CurPlayer = 2;
    s.Wins1 = 5;
    s.Wins2 = 5;
    resetBoardState(s, static_cast<ResetVariant>(variant), setTurnOnLoad);

    int border = 0, inner = 0;
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c) {
            const bool isInner = r >= 1 && r <= 11 && c >= 1 && c <= 11;
            QCOMPARE(s.VLine[r][c], isInner ? kFree : kDrawn);
            inner += isInner;
            border += !isInner && r >= 1 && r <= 11 && (c == 0 || c == 12);
        }
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c) {
            const bool isInner = r >= 1 && r <= 10 && c >= 1 && c <= 12;
            QCOMPARE(s.HLine[r][c], isInner ? kFree : kDrawn);
            inner += isInner;
            border += !isInner && c >= 1 && c <= 12 && (r == 0 || r == 11);
        }
    QCOMPARE(inner, 241);
    QCOMPARE(border, 46);
    QCOMPARE(s.BoxOwner, OwnerGrid{});
    QCOMPARE(s.BoxCount1, int16_t(0));
    QCOMPARE(s.BoxCount2, int16_t(0));
    QCOMPARE(int(s.CurPlayer), turn);
    QCOMPARE(s.Wins1, wins);
    QCOMPARE(int(s.Wins2), wins);
}

void TestRules::itemIndices()
{
    QCOMPARE(int(line1Indices().size()), 121);
    QCOMPARE(int(line2Indices().size()), 120);
    QVERIFY(!isLine1Index(11));
    QVERIFY(!isLine2Index(10));
    QVERIFY(isLine1Index(210) && !isLine1Index(211) && isLine2Index(229) && !isLine2Index(230));
    for (int k : line1Indices()) {
        const Cell rc = line1Cell(k);
        QVERIFY(rc.row >= 1 && rc.row <= 11 && rc.col >= 1 && rc.col <= 11);
        QCOMPARE(line1Index(rc.row, rc.col), k);
        const Segment e = line1Segment(k);
        QVERIFY(e.x1 == e.x2 && e.y1 < e.y2 && e.y2 - e.y1 == 360);
    }
    for (int k : line2Indices()) {
        const Cell rc = line2Cell(k);
        QVERIFY(rc.row >= 1 && rc.row <= 10 && rc.col >= 1 && rc.col <= 12);
        QCOMPARE(line2Index(rc.row, rc.col), k);
        const Segment e = line2Segment(k);
        QVERIFY(e.y1 == e.y2 && e.x1 < e.x2 && e.x2 - e.x1 == 360);
    }
    // Vertical edge (2, 5) is the right side of box (2, 5); horizontal (10, 12) the bottom of box (10, 12).
    const Segment v = line1Segment(line1Index(2, 5));
    QCOMPARE(QList<int>({v.x1, v.y1, v.x2, v.y2}), QList<int>({2160, 840, 2160, 1200}));
    const Segment h = line2Segment(line2Index(10, 12));
    QCOMPARE(QList<int>({h.x1, h.y1, h.x2, h.y2}), QList<int>({4320, 4080, 4680, 4080}));
    const Rect m = shape1Rect(shape1Index(11, 12));
    QCOMPARE(QList<int>({m.left, m.top, m.width, m.height}), QList<int>({4440, 4200, 135, 135}));
    QCOMPARE(shape1Cell(131), (Cell{11, 12}));
}

void TestRules::cornerBoxes()
{
    Module1 s;
    resetBoardState(s, ResetVariant::Load, true);
    s.VLine[1][1] = kDrawn;
    QVERIFY(!boxComplete(s.VLine, s.HLine, 1, 1));
    s.HLine[1][1] = kDrawn;
    QVERIFY(boxComplete(s.VLine, s.HLine, 1, 1));
    s.VLine[11][11] = kDrawn;
    s.HLine[10][12] = kDrawn;
    QVERIFY(boxComplete(s.VLine, s.HLine, 11, 12));
    QVERIFY(!boxComplete(s.VLine, s.HLine, 11, 11));
}

void TestRules::claimTwoBoxesAtOnce()
{
    Module1 s;
    resetBoardState(s, ResetVariant::Load, true);
    // Boxes (4, 6) and (4, 7) lack only the edge between them.
    s.HLine[3][6] = s.HLine[4][6] = s.VLine[4][5] = kDrawn;
    s.HLine[3][7] = s.HLine[4][7] = s.VLine[4][7] = kDrawn;
    s.CurPlayer = 2;  // player 1 moved; the turn has already passed
    QVERIFY(claimCompletedBoxes(s).empty());
    QCOMPARE(int(s.CurPlayer), 2);  // nothing claimed: the turn stays passed

    s.VLine[4][6] = kDrawn;
    const std::vector<int> claimed = claimCompletedBoxes(s);
    QCOMPARE(claimed, (std::vector<int>{shape1Index(4, 6), shape1Index(4, 7)}));
    QCOMPARE(int(s.BoxOwner[4][6]), 1);
    QCOMPARE(int(s.BoxOwner[4][7]), 1);
    QCOMPARE(s.BoxCount1, int16_t(2));
    QCOMPARE(s.BoxCount2, int16_t(0));
    QCOMPARE(int(s.CurPlayer), 1);  // passed back once: the mover moves again
}

void TestRules::ownedBoxIsNotClaimedAgain()
{
    Module1 s;
    resetBoardState(s, ResetVariant::Load, true);
    s.VLine[1][1] = s.HLine[1][1] = kDrawn;
    s.CurPlayer = 1;  // player 2 moved
    QCOMPARE(claimCompletedBoxes(s).size(), size_t(1));
    QCOMPARE(int(s.BoxOwner[1][1]), 2);
    QCOMPARE(int(s.CurPlayer), 2);
    QVERIFY(claimCompletedBoxes(s).empty());
    QCOMPARE(int(s.BoxOwner[1][1]), 2);
    QCOMPARE(s.BoxCount2, int16_t(1));
    QCOMPARE(ownedBoxCount(s.BoxOwner), 1);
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
    const std::vector<int> v = edgeHits(EdgeKind::Vertical, x, y, 15);
    const std::vector<int> h = edgeHits(EdgeKind::Horizontal, x, y, 15);
    QCOMPARE(QList<int>(v.begin(), v.end()), vertical);
    QCOMPARE(QList<int>(h.begin(), h.end()), horizontal);
}

void TestRules::winsCounterStaysAtItsLargestValue()
{
    int16_t w2 = 32766;
    addWin(w2);
    addWin(w2);
    QCOMPARE(w2, int16_t(32767));
    int32_t w1 = 2147483646;
    addWin(w1);
    addWin(w1);
    QCOMPARE(w1, 2147483647);
}

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
