// The computer opponent: the capture pass, the move choice against its plain
// reference form, and whole turns and rounds through the window.

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "platform/Look.h"
#include "platform/Random.h"
#include "results/Score.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/ReferenceMozgi.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;

namespace {
const QString kRoundOver = QStringLiteral("Раунд закончен!");

int16_t givenOf(const std::vector<MoveScore>& moves, const Edge& e)
{
    for (const MoveScore& m : moves)
        if (m.edge == e)
            return m.Given;
    return -1;
}

// The chain (3, 4), (3, 5), (3, 6) with its tops and bottoms drawn.
const std::vector<Edge> kChainOfThree = {h(2, 4), h(2, 5), h(2, 6), h(3, 4), h(3, 5), h(3, 6)};
// The eight outer sides of the block (5, 5), (5, 6), (6, 5), (6, 6), and its inner edges.
const std::vector<Edge> kBlockOutside = {h(4, 5), h(4, 6), h(6, 5), h(6, 6), v(5, 4), v(6, 4), v(5, 6), v(6, 6)};
const std::vector<Edge> kBlockInside = {v(5, 5), v(6, 5), h(5, 5), h(5, 6)};

struct Fixture {
    Fixture()
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        QTRY_VERIFY(!computer->timer()->isActive());  // the first tick has passed
        t.app->random().seed(7);
        // The turn's result at once, as before the turn was paced.
        board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
    }
    Module1& s() { return t.app->state(); }

    // Puts a position on the board as if it had been played: its complete
    // boxes owned by player 1 for the first `ones` of them in marker order,
    // by player 2 after that.
    void setPosition(const pos::Grids& g, int ones = kBoxes)
    {
        GameRecord r = pos::recordOf(g, ones);
        r.Wins1 = s().game.Wins1();
        r.Wins2 = s().game.Wins2();
        QVERIFY(s().game.restore(r));
        board->view()->allChanged();
        board->findChild<QLabel*>(QStringLiteral("Label8"))->setText(QString::number(s().game.BoxCount1()));
        board->findChild<QLabel*>(QStringLiteral("Label7"))->setText(QString::number(s().game.BoxCount2()));
    }

    void clickEdge(const Edge& e) { test::clickEdge(board, e); }
    void waitForTheComputer() { test::waitForTheComputer(*computer); }
    bool drawn(const Edge& e) const
    {
        return t.app->state().game.isDrawn(e);
    }
    bool pictureShown(const char* name) const
    {
        return board->findChild<QLabel*>(QString::fromLatin1(name))->isVisibleTo(board);
    }

    TestApp t;
    BoardWindow* board = nullptr;
    ComputerOpponent* computer = nullptr;
};

pos::Grids withEdges(const std::vector<Edge>& edges)
{
    pos::Grids g = pos::empty();
    pos::draw(g, edges);
    return g;
}

// Everything drawn and owned but the inside of the 2 × 2 block.
pos::Grids blockInsideLeft()
{
    pos::Grids g = pos::empty();
    for (auto& row : g.v)
        row.fill(kDrawn);
    for (auto& row : g.h)
        row.fill(kDrawn);
    for (const Edge& e : kBlockInside)
        gridCell(g.v, g.h, e) = kFree;
    return g;
}

// Every edge that changed from free to drawn between two positions.
std::vector<Edge> newEdges(const Module1& before, const Module1& after)
{
    std::vector<Edge> added;
    for (const Edge& e : innerEdges())
        if (!before.game.isDrawn(e) && after.game.isDrawn(e))
            added.push_back(e);
    return added;
}
}  // namespace

class TestComputer : public QObject {
    Q_OBJECT
private slots:
    void emptyBoard();
    void closedBlockAndOpenChain();
    void fastFormAgreesWithTheReference();
    void tiesAreUniform();
    void nothingLeftToDraw();
    void scanKeepsTheLastBoxOfEachKind();
    void takeFollowsChainsAndSideEffects();

    void firstTickMakesNoMove();
    void handOverAndIgnoredClicks();
    void humanKeepsTheTurnAfterABoxOrAWarning();
    void chainOpenedByTheHumanIsTakenWhole();
    void boxCompletedAsASideEffectIsClaimed();
    void computerTakesTheLastBoxes();
    void roundEndsAfterAnOpenBox();
    void wholeRoundsAgainstTheComputer();
};

void TestComputer::emptyBoard()
{
    const pos::Grids g = pos::empty();
    const std::vector<MoveScore> moves = evaluateMoves(g.v, g.h);
    QCOMPARE(int(moves.size()), 241);
    const std::vector<Edge> cornerSides = {v(1, 1), h(1, 1), v(1, 11), h(1, 12), v(11, 1), h(10, 1), v(11, 11), h(10, 12)};
    std::vector<MoveScore> safe;
    for (const MoveScore& m : moves) {
        const bool corner = std::count(cornerSides.begin(), cornerSides.end(), m.edge) == 1;
        QCOMPARE(m.Given, int16_t(corner ? 1 : 0));
        if (!corner)
            safe.push_back(m);
    }
    QCOMPARE(int(safe.size()), 233);
    // n equal parts of [0, 1) pick each of the n safe edges once, in list order.
    for (size_t i = 0; i < safe.size(); ++i) {
        const std::optional<Edge> e = chooseMove(moves, (i + 0.5) / double(safe.size()));
        QVERIFY(e);
        QCOMPARE(*e, safe[i].edge);
    }
}

void TestComputer::closedBlockAndOpenChain()
{
    pos::Grids block = withEdges(kBlockOutside);
    const std::vector<MoveScore> blockMoves = evaluateMoves(block.v, block.h);
    for (const Edge& e : kBlockInside)
        QCOMPARE(givenOf(blockMoves, e), int16_t(3));

    pos::Grids chain = withEdges(kChainOfThree);
    const std::vector<MoveScore> chainMoves = evaluateMoves(chain.v, chain.h);
    for (int c : {3, 4, 5, 6})
        QCOMPARE(givenOf(chainMoves, v(3, c)), int16_t(3));

    // A ring through every box: any edge hands over the other 131.
    const pos::Grids ring = pos::ring();
    const std::vector<MoveScore> ringMoves = evaluateMoves(ring.v, ring.h);
    QCOMPARE(int(ringMoves.size()), 132);
    for (const MoveScore& m : ringMoves)
        QCOMPARE(m.Given, int16_t(131));
}

void TestComputer::fastFormAgreesWithTheReference()
{
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    for (int i = 0; i < 400; ++i) {
        pos::Grids g = pos::scattered(rng, share(rng));
        if (i % 2)  // as in play, where the computer has taken every box it can
            MozgiTake(g.v, g.h);
        const double u = share(rng);
        const reference::Choice expected = reference::mozgiPass(g.v, g.h, u);
        const std::vector<MoveScore> moves = evaluateMoves(g.v, g.h);
        QVERIFY2(moves == expected.moves, qPrintable(QStringLiteral("position %1").arg(i)));
        QVERIFY2(chooseMove(moves, u) == expected.chosen, qPrintable(QStringLiteral("position %1").arg(i)));
    }
}

void TestComputer::tiesAreUniform()
{
    // Two safe edges among edges that give boxes away.
    const std::vector<MoveScore> moves = {{v(2, 3), 2}, {v(2, 5), 0}, {h(7, 4), 1}, {h(9, 6), 0}};
    Random random;
    random.seed(12345);
    int first = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const std::optional<Edge> e = chooseMove(moves, random.next());
        QVERIFY(e == v(2, 5) || e == h(9, 6));
        first += e == v(2, 5);
    }
    // Half of them each, within five standard deviations (about 350).
    QVERIFY2(std::abs(first - draws / 2) < 360, qPrintable(QString::number(first)));
}

void TestComputer::nothingLeftToDraw()
{
    pos::Grids full = pos::ring();
    for (auto& row : full.v)
        row.fill(kDrawn);
    for (auto& row : full.h)
        row.fill(kDrawn);
    const pos::Grids before = full;
    QVERIFY(evaluateMoves(full.v, full.h).empty());
    QVERIFY(!MozgiPass(full.v, full.h, 0.5));
    QVERIFY(full.v == before.v && full.h == before.h);
}

void TestComputer::scanKeepsTheLastBoxOfEachKind()
{
    // Boxes (2, 3) and (7, 8), each missing its bottom, and (4, 4) missing its right side.
    pos::Grids g = withEdges({v(2, 2), v(2, 3), h(1, 3), v(7, 7), v(7, 8), h(6, 8), v(4, 3), h(3, 4), h(4, 4)});
    const ScanResult first = MozgiScan(g.v, g.h);
    QCOMPARE(first.horizontal, std::optional<Edge>(h(7, 8)));
    QCOMPARE(first.vertical, std::optional<Edge>(v(4, 4)));
    const std::vector<Edge> taken = MozgiTake(g.v, g.h);
    QCOMPARE(taken, (std::vector<Edge>{h(7, 8), v(4, 4), h(2, 3)}));
    const ScanResult none = MozgiScan(g.v, g.h);
    QVERIFY(!none.horizontal && !none.vertical);
}

void TestComputer::takeFollowsChainsAndSideEffects()
{
    // The chain opened at its left end: three passes, one edge each.
    pos::Grids chain = withEdges(kChainOfThree);
    pos::draw(chain, {v(3, 3)});
    QCOMPARE(MozgiTake(chain.v, chain.h), (std::vector<Edge>{v(3, 4), v(3, 5), v(3, 6)}));

    // Three-sided boxes on both sides of one vertical edge: it is drawn once.
    pos::Grids pair = withEdges({h(7, 3), h(8, 3), v(8, 2), h(7, 4), h(8, 4), v(8, 4)});
    QCOMPARE(MozgiTake(pair.v, pair.h), (std::vector<Edge>{v(8, 3)}));

    // One pass draws A's top and B's left, the two missing sides of (5, 5).
    pos::Grids side = withEdges({h(6, 5), v(6, 4), v(6, 5), h(4, 6), v(5, 6), h(5, 6), v(5, 4), h(4, 5)});
    QCOMPARE(MozgiTake(side.v, side.h), (std::vector<Edge>{h(5, 5), v(5, 5)}));
    for (const Box box : {Box{6, 5}, Box{5, 6}, Box{5, 5}})
        QVERIFY(boxComplete(side.v, side.h, box));
}

void TestComputer::firstTickMakesNoMove()
{
    Fixture f;
    QCOMPARE(f.s().CompTurn, kFalse);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    const pos::Grids empty = pos::empty();
    QVERIFY(f.s().game.VLine() == empty.v && f.s().game.HLine() == empty.h);
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
    // No draw was made: the generator is where the seed put it.
    Random fresh;
    fresh.seed(7);
    QCOMPARE(f.t.app->random().next(), fresh.next());
}

void TestComputer::handOverAndIgnoredClicks()
{
    Fixture f;
    f.clickEdge(v(6, 6));
    // The handler only hands over; the turn itself waits for the tick.
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(f.s().CompTurn, kTrue);
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Комп"));
    QVERIFY(f.pictureShown("Image1") && !f.pictureShown("Image2"));
    QVERIFY(f.computer->timer()->isActive());
    const Module1 pending = f.s();
    f.clickEdge(v(2, 2));
    f.clickEdge(v(6, 6));
    QCOMPARE(f.t.messages->asked.size(), size_t(0));
    QVERIFY(f.s().game.VLine() == pending.game.VLine() && f.s().game.HLine() == pending.game.HLine());

    f.waitForTheComputer();
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QCOMPARE(newEdges(pending, f.s()).size(), size_t(1));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
    // Exactly one number was drawn for the choice.
    Random fresh;
    fresh.seed(7);
    fresh.next();
    QCOMPARE(f.t.app->random().next(), fresh.next());
}

void TestComputer::humanKeepsTheTurnAfterABoxOrAWarning()
{
    Fixture f;
    f.setPosition(withEdges({v(1, 1)}));
    f.clickEdge(h(1, 1));  // closes the corner box (1, 1)
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(f.s().game.BoxCount1(), int16_t(1));
    QVERIFY(!f.computer->timer()->isActive());
    QCOMPARE(f.s().CompTurn, kFalse);

    f.clickEdge(v(1, 1));  // already drawn
    QCOMPARE(f.t.messages->count(QStringLiteral("Сюда нельзя ходить!")), 1);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QVERIFY(!f.computer->timer()->isActive());
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
}

void TestComputer::chainOpenedByTheHumanIsTakenWhole()
{
    Fixture f;
    f.setPosition(withEdges(kChainOfThree));
    const Module1 before = f.s();
    f.clickEdge(v(3, 3));
    f.waitForTheComputer();
    for (const Edge& e : {v(3, 4), v(3, 5), v(3, 6)})
        QVERIFY(f.drawn(e));
    for (int c : {4, 5, 6}) {
        QCOMPARE(f.s().game.BoxOwner()[3][c], uint8_t(2));
        QCOMPARE(f.board->view()->shape1Colour(shape1Index({3, c})), look::kMagenta);
    }
    QCOMPARE(f.s().game.BoxCount2(), int16_t(3));
    QCOMPARE(text(f.board, "Label7"), QStringLiteral("3"));
    // The human's edge, the three taken and one more that completes nothing.
    QCOMPARE(newEdges(before, f.s()).size(), size_t(5));
    QCOMPARE(f.s().game.ownedBoxes(), 3);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

void TestComputer::boxCompletedAsASideEffectIsClaimed()
{
    Fixture f;
    f.setPosition(withEdges({h(6, 5), v(6, 4), v(6, 5), h(4, 6), v(5, 6), h(5, 6), v(5, 4), h(4, 5)}));
    f.clickEdge(v(1, 6));  // gives nothing away
    f.waitForTheComputer();
    for (const Box box : {Box{6, 5}, Box{5, 6}, Box{5, 5}})
        QCOMPARE(f.s().game.BoxOwner()[box.row][box.col], uint8_t(2));
    QCOMPARE(f.s().game.BoxCount2(), int16_t(3));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

void TestComputer::computerTakesTheLastBoxes()
{
    Fixture f;
    f.setPosition(blockInsideLeft(), 70);
    QCOMPARE(f.s().game.ownedBoxes(), 128);

    // Ticks while the round-end message is open start no second turn: the
    // timer's own (Qt does not re-enter a timer that is still in its slot)
    // and one delivered by hand.
    bool timerRanWhileOpen = false;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.text != kRoundOver || f.t.messages->count(kRoundOver) > 1)
            return;
        timerRanWhileOpen = f.computer->timer()->isActive();
        QTest::qWait(30);
        f.computer->Mozgi_Timer();
    };
    f.clickEdge(kBlockInside.front());
    f.waitForTheComputer();
    QVERIFY(timerRanWhileOpen);
    QCOMPARE(f.t.messages->count(kRoundOver), 1);
    QCOMPARE(f.s().game.BoxCount2(), int16_t(58 + 4));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    QVERIFY(!f.board->isEnabled());
    Score* score = f.t.app->score();
    QVERIFY(score && score->isVisible());
    QCOMPARE(text(score, "Label3"), QStringLiteral("Комп"));
    QCOMPARE(text(score, "Label6"), QStringLiteral("Выиграл"));  // 70 : 62
    // One draw although nothing was left to choose from.
    Random fresh;
    fresh.seed(7);
    fresh.next();
    QCOMPARE(f.t.app->random().next(), fresh.next());
}

// The computer's turn, due while "Выход в меню" asks, would end the round:
// the turn and the round's end wait until the player has answered, never
// run under the question.
void TestComputer::roundEndsAfterAnOpenBox()
{
    Fixture f;
    f.setPosition(blockInsideLeft(), 70);
    f.t.messages->nestedLoops = true;
    bool endedUnderTheQuestion = true;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != QStringLiteral("Выход в меню"))
            return;
        const int owned = f.s().game.ownedBoxes();
        QTest::qWait(50);
        endedUnderTheQuestion = f.s().game.ownedBoxes() != owned || f.t.messages->count(kRoundOver) > 0;
    };
    f.clickEdge(kBlockInside.front());
    // The computer's turn is due at the timer's next tick; the player asks to leave first.
    QVERIFY(f.computer->timer()->isActive());
    f.t.messages->answers.push_back(MsgAnswer::No);
    f.board->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    QVERIFY(!endedUnderTheQuestion);
    QTRY_VERIFY(f.t.app->score() && f.t.app->score()->isVisible());
    QCOMPARE(f.t.messages->count(kRoundOver), 1);
    QCOMPARE(f.t.messages->disabledUnder, 0);
    QVERIFY(!f.board->isEnabled());
}

void TestComputer::wholeRoundsAgainstTheComputer()
{
    Fixture f;
    for (int round = 1; round <= 2; ++round) {
        while (!f.t.app->score()) {
            // The human draws the first free edge.
            Edge first;
            for (const MoveScore& m : evaluateMoves(f.s().game.VLine(), f.s().game.HLine())) {
                first = m.edge;
                break;
            }
            f.clickEdge(first);
            QVERIFY(f.drawn(first));
            if (f.s().game.CurPlayer() == 1)
                continue;  // closed a box, or the round is over
            const Module1 before = f.s();
            f.waitForTheComputer();
            // Every box it could take, and at most one edge beyond, completing nothing.
            pos::Grids taken{before.game.VLine(), before.game.HLine()};
            const std::vector<Edge> capture = MozgiTake(taken.v, taken.h);
            std::vector<Edge> beyond;
            for (const Edge& e : newEdges(before, f.s()))
                if (std::find(capture.begin(), capture.end(), e) == capture.end())
                    beyond.push_back(e);
            QCOMPARE(newEdges(before, f.s()).size(), capture.size() + beyond.size());
            QVERIFY(beyond.size() <= 1);
            for (const Edge& e : beyond)
                for (const Box& b : boxesBeside(e))
                    if (isBox(b))
                        QVERIFY(!f.s().game.boxComplete(b));
            QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
            QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
            const QString broken = brokenInvariant(f.s(), f.board);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
        QCOMPARE(f.t.messages->count(kRoundOver), round);
        Score* score = f.t.app->score();
        QCOMPARE(text(score, "Label3"), QStringLiteral("Комп"));
        QCOMPARE(f.s().game.ownedBoxes(), kBoxes);
        QTest::mouseClick(score->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(!f.t.app->score());
        QVERIFY(f.board->isEnabled());
        QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
        QCOMPARE(f.s().game.Wins1() + f.s().game.Wins2(), round);
    }
}

QTEST_MAIN(TestComputer)
#include "test_computer.moc"
