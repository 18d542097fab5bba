// The two-player board driven through its window by clicks at twip positions.

#include <random>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "platform/Look.h"
#include "platform/Twips.h"
#include "results/Score.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kWarning = QStringLiteral("Сюда нельзя ходить!");
const QString kRoundOver = QStringLiteral("Раунд закончен!");

struct Fixture {
    Fixture()
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        board = t.app->board();
    }
    Module1& s() { return t.app->state(); }
    TestApp t;
    BoardWindow* board = nullptr;
};
}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void wholeRoundsThroughTheWindow();
    void turnPassesOnlyWithoutABox();
    void dotWithDrawnVerticalEdge();
    void bandOf59And60Twips();
    void anyMouseButtonDraws();
    void doubleClickIsOneMove();
    void clicksThatHitNoEdgeChangeNothing();
    void disabledBoardTakesNothing();
    void randomUserActionsKeepTheInvariants();
};

// Plays two rounds by clicking all 241 edges and checks the board after
// every click, the round end, the results and the next round.
void TestBoard::wholeRoundsThroughTheWindow()
{
    Fixture f;
    QVERIFY(f.board);
    QCOMPARE(f.board->windowTitle(), QStringLiteral("Игра вдвоем на одном поле"));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));

    int wins1 = 0, wins2 = 0;
    for (unsigned round = 1; round <= 2; ++round) {
        f.t.messages->asked.clear();
        int clicks = 0;
        for (const Edge& e : shuffledEdges(round)) {
            clickEdge(f.board, e);
            ++clicks;
            const QString broken = brokenInvariant(f.s(), f.board);
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("round %1, click %2: %3").arg(round).arg(clicks).arg(broken)));
            const bool over = f.s().game.ownedBoxes() == kBoxes;
            QCOMPARE(over, clicks == 241);
            QCOMPARE(f.t.messages->count(kRoundOver), over ? 1 : 0);
            QCOMPARE(f.board->isEnabled(), !over);
            QCOMPARE(text(f.board, "Label2"), f.s().game.CurPlayer() == 1 ? QStringLiteral("Игрок 1") : QStringLiteral("Игрок 2"));
        }
        QCOMPARE(f.t.messages->count(kWarning), 0);
        QCOMPARE(f.t.messages->asked.size(), size_t(1));
        QCOMPARE(f.t.messages->asked[0].title, QStringLiteral("Всем! Всем! Всем!"));
        QCOMPARE(f.t.messages->asked[0].icon, MsgIcon::Exclamation);

        const int ones = f.s().game.BoxCount1(), twos = f.s().game.BoxCount2();
        if (round == 1) {
            QCOMPARE(ones, 73);
            QCOMPARE(twos, 59);
        }
        wins1 += ones > twos;
        wins2 += twos > ones;
        Score* score = f.t.app->score();
        QVERIFY(score && score->isVisible());
        QCOMPARE(score->windowTitle(), QStringLiteral("Итак..."));
        QCOMPARE(text(score, "Label2"), QStringLiteral("Игрок 1"));
        QCOMPARE(text(score, "Label3"), QStringLiteral("Игрок 2"));
        const QString won = QStringLiteral("Выиграл"), lost = QStringLiteral("Продул");
        QCOMPARE(text(score, "Label6"), ones > twos ? won : lost);
        QCOMPARE(text(score, "Label7"), ones > twos ? lost : won);
        QCOMPARE(text(score, "Label4"), QString::number(wins1));
        QCOMPARE(text(score, "Label5"), QString::number(wins2));

        // The finished round stays on the board until OK.
        clickLine1(f.board, 0);
        QCOMPARE(f.s().game.BoxCount2(), int16_t(twos));

        QTest::mouseClick(score->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(!f.t.app->score());
        QVERIFY(f.board->isEnabled());
        QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
        QCOMPARE(f.s().game.Wins1(), wins1);
        QCOMPARE(f.s().game.Wins2(), int16_t(wins2));
        QCOMPARE(text(f.board, "Label5"), QString::number(wins1));
        QCOMPARE(text(f.board, "Label6"), QString::number(wins2));
        QCOMPARE(text(f.board, "Label8"), QStringLiteral("0"));
        QCOMPARE(text(f.board, "Label7"), QStringLiteral("0"));
        QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
        QCOMPARE(text(f.board, "Label4"), QStringLiteral("Игрок 2"));
        QVERIFY(brokenInvariant(f.s(), f.board).isEmpty());
        QCOMPARE(f.s().game.ownedBoxes(), 0);
        for (const Edge& e : innerEdges())
            QCOMPARE(f.board->view()->edgeColour(e), look::kNavy);
        for (int k = 0; k < kBoxes; ++k)
            QVERIFY(!f.board->view()->shape1Visible(k));
    }
    QCOMPARE(wins1 + wins2, 2);
}

void TestBoard::turnPassesOnlyWithoutABox()
{
    Fixture f;
    clickLine1(f.board, line1Index(1, 1));  // player 1: no box
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 2"));
    clickLine2(f.board, line2Index(1, 1));  // player 2 closes corner box (1, 1)
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 2"));
    QCOMPARE(int(f.s().game.BoxOwner()[1][1]), 2);
    QVERIFY(f.board->view()->shape1Visible(0));
    QCOMPARE(f.board->view()->shape1Colour(0), look::kMagenta);
    QCOMPARE(text(f.board, "Label7"), QStringLiteral("1"));

    // One edge closing two boxes: both go to the mover, who moves again.
    // Six edges give boxes (3, 5) and (3, 6) three sides each; the turn alternates.
    clickLine1(f.board, line1Index(3, 4));
    clickLine1(f.board, line1Index(3, 6));
    for (int c : {5, 6})
        for (int r : {2, 3})
            clickLine2(f.board, line2Index(r, c));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(f.s().game.BoxCount2(), int16_t(1));
    clickLine1(f.board, line1Index(3, 5));
    QCOMPARE(int(f.s().game.BoxOwner()[3][5]), 2);
    QCOMPARE(int(f.s().game.BoxOwner()[3][6]), 2);
    QCOMPARE(f.s().game.BoxCount2(), int16_t(3));
    QCOMPARE(text(f.board, "Label7"), QStringLiteral("3"));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QVERIFY(brokenInvariant(f.s(), f.board).isEmpty());
}

void TestBoard::dotWithDrawnVerticalEdge()
{
    Fixture f;
    // Inside both bands of Line1(0) and Line2(0), near the dot at (720, 840).
    f.board->Form_MouseDown(Qt::LeftButton, {}, 705, 825);
    QCOMPARE(f.s().game.VLine()[1][1], kDrawn);
    QCOMPARE(f.s().game.HLine()[1][1], kFree);
    QCOMPARE(f.t.messages->count(kWarning), 0);

    f.board->Form_MouseDown(Qt::LeftButton, {}, 705, 825);
    QCOMPARE(f.t.messages->count(kWarning), 1);
    QCOMPARE(f.t.messages->asked.back().title, QStringLiteral("Эй!"));
    QCOMPARE(f.t.messages->asked.back().icon, MsgIcon::Exclamation);
    QCOMPARE(f.s().game.HLine()[1][1], kDrawn);
    QCOMPARE(int(f.s().game.BoxOwner()[1][1]), 2);  // player 2 closed the corner box and moves again
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));

    // Both drawn: two warnings and nothing else.
    const Module1 before = f.s();
    f.board->Form_MouseDown(Qt::LeftButton, {}, 705, 825);
    QCOMPARE(f.t.messages->count(kWarning), 3);
    QCOMPARE(f.s().game.CurPlayer(), before.game.CurPlayer());
    QCOMPARE(f.s().game.VLine(), before.game.VLine());
    QCOMPARE(f.s().game.HLine(), before.game.HLine());
    QVERIFY(brokenInvariant(f.s(), f.board).isEmpty());
}

void TestBoard::bandOf59And60Twips()
{
    Fixture f;
    // Line1(0) is at x 720: the band reaches 4 pixels (60 twips) to either side, strictly.
    f.board->Form_MouseDown(Qt::LeftButton, {}, 660, 660);
    QCOMPARE(f.s().game.VLine()[1][1], kFree);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    f.board->Form_MouseDown(Qt::LeftButton, {}, 661, 660);
    QCOMPARE(f.s().game.VLine()[1][1], kDrawn);
    QCOMPARE(f.board->view()->line1Colour(0), look::kGreen);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    // The ends are strict: at the height of a dot the edge is not hit.
    f.board->Form_MouseDown(Qt::LeftButton, {}, 1080, 480);
    QCOMPARE(f.s().game.VLine()[1][2], kFree);
    // Real pixels: 4 pixels beside the edge misses, 3 pixels hits.
    clickTwips(f.board, 1080 - 60, 660);
    QCOMPARE(f.s().game.VLine()[1][2], kFree);
    clickTwips(f.board, 1080 + 45, 660);
    QCOMPARE(f.s().game.VLine()[1][2], kDrawn);
}

void TestBoard::anyMouseButtonDraws()
{
    Fixture f;
    const Segment e = segment({EdgeKind::Vertical, 5, 5});
    clickTwips(f.board, e.x1, e.y1 + 180, Qt::RightButton);
    QCOMPARE(f.s().game.VLine()[5][5], kDrawn);
    const Segment h = segment({EdgeKind::Horizontal, 5, 5});
    clickTwips(f.board, h.x1 + 180, h.y1, Qt::MiddleButton);
    QCOMPARE(f.s().game.HLine()[5][5], kDrawn);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
}

namespace {
// A mouse event as the platform delivers it, at a pixel of the board's client area.
void sendMouse(BoardWindow* board, QEvent::Type type, QPoint px, quint64 time)
{
    QMouseEvent e(type, px, board->view()->mapToGlobal(px), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(time);
    QCoreApplication::sendEvent(board->view(), &e);
}
}  // namespace

// A double click delivers press, release, press, double click, release; the
// second press is part of the double click and makes no move (no warning either).
void TestBoard::doubleClickIsOneMove()
{
    Fixture f;
    const QPoint px(Twips::toPixelsX(720), Twips::toPixelsY(660));
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    quint64 t = 100000;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        sendMouse(f.board, type, px, t += 50);
    QCOMPARE(f.s().game.VLine()[1][1], kDrawn);
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    QVERIFY(f.t.messages->asked.empty());
    // A third quick press counts again, as does a press after the interval.
    sendMouse(f.board, QEvent::MouseButtonPress, px, t += 50);
    QCOMPARE(f.t.messages->count(kWarning), 1);
    sendMouse(f.board, QEvent::MouseButtonRelease, px, t += 50);
    sendMouse(f.board, QEvent::MouseButtonPress, px, t += interval + 1);
    QCOMPARE(f.t.messages->count(kWarning), 2);
}

void TestBoard::clicksThatHitNoEdgeChangeNothing()
{
    Fixture f;
    clickLine1(f.board, 40);
    const Module1 before = f.s();
    const QList<QPoint> places = {
        {100, 100},    // outside the board
        {360, 2000},   // on the left border
        {2000, 480},   // on the top border
        {900, 1020},   // inside a box
        {720, 840},    // exactly on a dot
        {5400, 1200},  // on the score frame
        {800, 4800},   // on the turn line
        {6300, 5040},  // the far corner
    };
    for (const QPoint& p : places)
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            clickTwips(f.board, p.x(), p.y(), b);
    QCOMPARE(f.s().game.VLine(), before.game.VLine());
    QCOMPARE(f.s().game.HLine(), before.game.HLine());
    QCOMPARE(f.s().game.CurPlayer(), before.game.CurPlayer());
    QVERIFY(f.t.messages->asked.empty());
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 2"));
    QVERIFY(brokenInvariant(f.s(), f.board).isEmpty());
}

void TestBoard::disabledBoardTakesNothing()
{
    Fixture f;
    f.board->setEnabled(false);
    for (int k : {0, 1, 20, 210})
        clickLine1(f.board, k);
    clickLine2(f.board, 0);
    QCOMPARE(f.s().game.VLine()[1][1], kFree);
    QCOMPARE(f.s().game.HLine()[1][1], kFree);
    // Neither may a close request get through while a dialog holds the board.
    f.board->close();
    QVERIFY(f.board->isVisible());
    QVERIFY(f.t.messages->asked.empty());
}

// Thousands of clicks anywhere with any button, mixed with the menu commands
// and the dialogs' OK, answered at random: the board stays consistent.
void TestBoard::randomUserActionsKeepTheInvariants()
{
    Fixture f;
    std::mt19937 gen(7);
    auto roll = [&](int n) { return int(gen() % unsigned(n)); };
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    int rounds = 0;
    for (int step = 0; step < 6000; ++step) {
        f.t.messages->answers = {roll(2) ? MsgAnswer::Yes : MsgAnswer::No};
        if (Score* score = f.t.app->score()) {
            ++rounds;
            QTest::mouseClick(score->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        } else if (f.t.app->avtor()) {
            QTest::mouseClick(f.t.app->avtor()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        } else {
            const int pick = roll(1000);
            if (pick == 0) {
                f.board->findChild<QAction*>(QStringLiteral("new1"))->trigger();
            } else if (pick < 6) {
                f.board->findChild<QAction*>(QStringLiteral("about"))->trigger();
            } else if (pick < 12) {
                f.t.messages->answers = {MsgAnswer::No};
                f.board->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
            } else if (pick < 400) {
                // Anywhere in the window.
                clickTwips(f.board, roll(6330), roll(5055), buttons[roll(3)]);
            } else {
                // Near a free edge, off its middle by up to 5 pixels either way.
                std::vector<Edge> free;
                for (const Edge& e : shuffledEdges(1))
                    if (!f.s().game.isDrawn(e))
                        free.push_back(e);
                const Edge e = free[roll(int(free.size()))];
                const Segment seg = segment(e);
                clickTwips(f.board, (seg.x1 + seg.x2) / 2 + roll(151) - 75, (seg.y1 + seg.y2) / 2 + roll(151) - 75,
                           buttons[roll(3)]);
            }
        }
        QCoreApplication::processEvents();
        const QString broken = brokenInvariant(f.s(), f.board);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(broken)));
        QCOMPARE(f.board->isEnabled(), !f.t.app->score() && !f.t.app->avtor());
        if (!f.t.app->score()) {  // the dialog counts the round; the board shows it after OK
            QCOMPARE(text(f.board, "Label5"), QString::number(f.s().game.Wins1()));
            QCOMPARE(text(f.board, "Label6"), QString::number(f.s().game.Wins2()));
        }
    }
    QVERIFY(f.board->isVisible());
    QVERIFY(rounds >= 3);
    QCOMPARE(f.t.programEnds, 0);
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
