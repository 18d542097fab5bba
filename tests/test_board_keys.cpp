// Keyboard play, through real key events to the board that has the focus:
// Tab gives the board the keys and shows its cursor; the arrows, Home, End,
// Page Up and Page Down walk the cursor over every inner edge and never off
// the board; Space and Enter draw the cursor's edge as a click there does,
// with its warning and its turn, and only while a click is taken (not in the
// computer's turn, nor in the other machine's); whole rounds by keys alone at
// one board and against the computer; the board's other keys as they were.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/EdgeCursor.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "platform/Look.h"
#include "platform/Twips.h"
#include "review/ReviewWindow.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/LoneBoard.h"
#include "support/ShuffledRound.h"
#include "support/TestApp.h"
#include "wire/MoveText.h"

using namespace tromel;
using namespace tromel::test;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

void press(BoardWindow* board, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(board->windowHandle(), key, modifiers);
}

// The board's window active, and the focus brought to the board by Tab.
void tabToTheBoard(BoardWindow* board)
{
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    press(board, Qt::Key_Tab);
    QTRY_VERIFY(board->view()->hasFocus());
    QVERIFY(board->view()->edgeCursorShown());
}

// The cursor walked to an edge by the arrows: along its row to the edge's
// column, then along the column.
void walkTo(BoardWindow* board, const Edge& target)
{
    const BoardView* view = board->view();
    const auto down = [](const Edge& e) { return segment(e).y1 + segment(e).y2; };
    for (int presses = 0; view->edgeCursor() != target; ++presses) {
        QVERIFY2(presses < 60, "the cursor does not get to its edge");
        const Edge at = view->edgeCursor();
        // The last row has no edge in the last column.
        if (target.col == kCols && at.row == kRows)
            press(board, Qt::Key_Up);
        else if (at.col != target.col)
            press(board, at.col < target.col ? Qt::Key_Right : Qt::Key_Left);
        else
            press(board, down(at) < down(target) ? Qt::Key_Down : Qt::Key_Up);
    }
}

// Space, Return and the keypad's Enter in turn.
void drawKey(BoardWindow* board, int n)
{
    if (n % 3 == 2)
        press(board, Qt::Key_Enter, Qt::KeypadModifier);
    else
        press(board, n % 3 == 0 ? Qt::Key_Space : Qt::Key_Return);
}

// White among the pixels of the cursor's frame, a few pixels off the edge's line.
bool framed(BoardWindow* board, const Edge& e)
{
    const QImage shot = board->view()->grab().toImage();
    const Segment s = segment(e);
    const QPoint middle = Twips::toPixels((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0).toPoint();
    for (int along = -6; along <= 6; ++along)
        for (int across = 3; across <= 5; ++across)
            for (int sign : {-1, 1}) {
                const QPoint at = middle + (s.x1 == s.x2 ? QPoint(sign * across, along) : QPoint(along, sign * across));
                if (shot.pixelColor(at) == look::kWhite)
                    return true;
            }
    return false;
}

struct Board {
    explicit Board(const char* button)
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        if (computer) {
            QTRY_VERIFY(!computer->timer()->isActive());
            board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
        }
    }
    const Game& game() { return t.app->state().game; }

    TestApp t;
    BoardWindow* board = nullptr;
    ComputerOpponent* computer = nullptr;
};

const char* const kTwoPlayers = "Command1";
const char* const kComputer = "Command2";

}  // namespace

class TestBoardKeys : public QObject {
    Q_OBJECT
private slots:
    void wholeRoundAtOneBoardByKeys();
    void wholeRoundAgainstTheComputerByKeys();
    void drawnEdgeRefusedAsByAClick();
    void keysDrawOnlyWhenAClickIsTaken();
    void remoteTurnByKeys();
    void cursorWalksEveryEdgeAndStaysOnTheBoard();
    void cursorEndsAndSteps_data();
    void cursorEndsAndSteps();
    void cursorShowsFromTheKeyboardOnly();
    void otherKeysAsTheyWere_data();
    void otherKeysAsTheyWere();
};

// Every edge in a shuffled order, each walked to and drawn by a key; each
// goes to the side whose turn it was, which passes as a click's would.
void TestBoardKeys::wholeRoundAtOneBoardByKeys()
{
    Board f(kTwoPlayers);
    tabToTheBoard(f.board);
    int n = 0;
    for (const Edge& e : shuffledEdges(3)) {
        walkTo(f.board, e);
        const uint8_t side = f.game().CurPlayer();
        drawKey(f.board, n++);
        QVERIFY(f.game().isDrawn(e));
        if (f.game().roundOver())
            break;
        const Move& played = f.game().round().moves.back();
        QVERIFY(played.side == side && played.edge == e);
        QCOMPARE(f.game().CurPlayer(), played.passes() ? otherPlayer(side) : side);
        QCOMPARE(text(f.board, "Label2"),
                 f.game().CurPlayer() == 1 ? QStringLiteral("Игрок 1") : QStringLiteral("Игрок 2"));
    }
    QCOMPARE(n, kEdges);
    QTRY_VERIFY(f.t.app->score());
    QCOMPARE(f.t.messages->asked.size(), std::size_t(1));
    QCOMPARE(f.t.messages->asked[0].text, QStringLiteral("Раунд закончен!"));
}

// The player's edges by keys, the first free one each time, the computer's
// turns between them, to the round's end.
void TestBoardKeys::wholeRoundAgainstTheComputerByKeys()
{
    Board f(kComputer);
    tabToTheBoard(f.board);
    for (int n = 0; !f.t.app->score(); ++n) {
        QVERIFY(n < kEdges);
        waitForTheComputer(*f.computer);
        if (f.game().roundOver())
            break;
        QCOMPARE(f.game().CurPlayer(), uint8_t(1));
        const auto free = std::find_if(innerEdges().begin(), innerEdges().end(),
                                       [&](const Edge& e) { return !f.game().isDrawn(e); });
        walkTo(f.board, *free);
        drawKey(f.board, n);
        QVERIFY(f.game().isDrawn(*free));
        // The computer may answer within the key's own delivery: the edge is the player's.
        const std::vector<Move>& moves = f.game().round().moves;
        const auto drawn = std::find_if(moves.rbegin(), moves.rend(), [&](const Move& m) { return m.edge == *free; });
        QVERIFY(drawn != moves.rend());
        QCOMPARE(drawn->side, uint8_t(1));
    }
    QTRY_VERIFY(f.t.app->score());
    QCOMPARE(f.t.messages->count(QStringLiteral("Раунд закончен!")), 1);
    QCOMPARE(int(f.t.messages->asked.size()), 1);
}

// Space on a drawn edge: the click's warning, the turn kept, nothing drawn.
void TestBoardKeys::drawnEdgeRefusedAsByAClick()
{
    for (const char* button : {kTwoPlayers, kComputer}) {
        Board f(button);
        clickEdge(f.board, v(3, 3));
        if (f.computer)
            waitForTheComputer(*f.computer);
        const uint8_t turn = f.game().CurPlayer();
        const std::size_t moves = f.game().round().moves.size();
        QVERIFY(f.t.messages->asked.empty());
        clickEdge(f.board, v(3, 3));
        QCOMPARE(f.t.messages->asked.size(), std::size_t(1));
        tabToTheBoard(f.board);
        walkTo(f.board, v(3, 3));
        press(f.board, Qt::Key_Space);
        QCOMPARE(f.t.messages->asked.size(), std::size_t(2));
        const AskedBox& byClick = f.t.messages->asked[0];
        const AskedBox& byKey = f.t.messages->asked[1];
        QCOMPARE(byKey.text, QStringLiteral("Сюда нельзя ходить!"));
        QCOMPARE(byKey.title, QStringLiteral("Эй!"));
        QVERIFY(byKey.text == byClick.text && byKey.title == byClick.title && byKey.icon == byClick.icon &&
                byKey.buttons == byClick.buttons);
        QCOMPARE(f.game().CurPlayer(), turn);
        QCOMPARE(f.game().round().moves.size(), moves);
        if (f.computer)
            QVERIFY(!f.computer->turnPending());
    }
}

// In the computer's turn the cursor moves and shows, but its edge is not lit
// and a key draws nothing; once the turn is back, the key draws.
void TestBoardKeys::keysDrawOnlyWhenAClickIsTaken()
{
    Board f(kComputer);
    tabToTheBoard(f.board);
    walkTo(f.board, v(1, 1));
    press(f.board, Qt::Key_Space);
    QVERIFY(f.game().isDrawn(v(1, 1)));
    f.computer->timer()->stop();  // the computer's turn pending
    QVERIFY(f.computer->turnPending());
    const std::size_t moves = f.game().round().moves.size();
    press(f.board, Qt::Key_Right);
    const Edge e = f.board->view()->edgeCursor();
    QVERIFY(e != v(1, 1) && !f.game().isDrawn(e));
    QTRY_VERIFY(framed(f.board, e));
    QVERIFY(f.board->view()->edgeColour(e) != look::kLightBlue);
    press(f.board, Qt::Key_Space);
    press(f.board, Qt::Key_Return);
    QCOMPARE(f.game().round().moves.size(), moves);
    QVERIFY(f.t.messages->asked.empty());

    f.computer->timer()->start();
    waitForTheComputer(*f.computer);
    const auto free = std::find_if(innerEdges().begin(), innerEdges().end(),
                                   [&](const Edge& edge) { return !f.game().isDrawn(edge); });
    walkTo(f.board, *free);
    QTRY_COMPARE(f.board->view()->edgeColour(*free), look::kLightBlue);
    press(f.board, Qt::Key_Space);
    QVERIFY(f.game().isDrawn(*free));
}

// Over a link: nothing drawn while the other side moves; on the local turn
// the key's edge is drawn and sent as a click's is.
void TestBoardKeys::remoteTurnByKeys()
{
    LoneBoard f(LoneBoard::Opens::Peer);
    tabToTheBoard(f.board);
    walkTo(f.board, h(2, 2));
    press(f.board, Qt::Key_Space);
    QVERIFY(!f.t.app->state().game.isDrawn(h(2, 2)));
    QVERIFY(f.link->sent.isEmpty());
    f.feed(QByteArray::fromStdString(net::encodeMove(v(5, 5))) + "$P");
    QTRY_COMPARE(f.t.app->state().game.CurPlayer(), uint8_t(1));
    press(f.board, Qt::Key_Space);
    QVERIFY(f.t.app->state().game.isDrawn(h(2, 2)));
    QCOMPARE(f.link->sent.join(), QByteArray::fromStdString(net::encodeMove(h(2, 2))) + "$P");
}

// Row by row, Home then → to the row's end, Home and ↓ to the next: every
// inner edge once; the arrows at the board's sides and corners keep the cursor on it.
void TestBoardKeys::cursorWalksEveryEdgeAndStaysOnTheBoard()
{
    Board f(kTwoPlayers);
    tabToTheBoard(f.board);
    const BoardView* view = f.board->view();
    QCOMPARE(view->edgeCursor(), kCursorStart);
    std::vector<int> seen(kEdges, 0);
    const auto keep = [&] {
        QVERIFY(isInnerEdge(view->edgeCursor()));
        ++seen[innerEdgeIndex(view->edgeCursor())];
    };
    press(f.board, Qt::Key_PageUp);
    for (int row = 1; row <= kRows; ++row) {
        press(f.board, Qt::Key_Home);
        QCOMPARE(view->edgeCursor().row, row);
        keep();
        for (Edge before{}; before != view->edgeCursor();) {
            before = view->edgeCursor();
            press(f.board, Qt::Key_Right);
            if (view->edgeCursor() != before)
                keep();
        }
        press(f.board, Qt::Key_Home);
        press(f.board, Qt::Key_Down);
    }
    QCOMPARE(std::count(seen.begin(), seen.end(), 1), long(kEdges));

    // Around the board's rim, pressing outwards at each side.
    const std::pair<Edge, Qt::Key> outwards[] = {{h(1, 1), Qt::Key_Left}, {v(1, 1), Qt::Key_Up},
                                                 {h(1, 12), Qt::Key_Right}, {h(1, 12), Qt::Key_Up},
                                                 {h(10, 12), Qt::Key_Down}, {v(11, 11), Qt::Key_Right},
                                                 {v(11, 11), Qt::Key_Down}, {v(11, 1), Qt::Key_Left}};
    for (const auto& [edge, key] : outwards) {
        walkTo(f.board, edge);
        for (int i = 0; i < 3; ++i)
            press(f.board, key);
        QCOMPARE(view->edgeCursor(), edge);
    }
}

void TestBoardKeys::cursorEndsAndSteps_data()
{
    QTest::addColumn<Edge>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Edge>("to");
    QTest::newRow("Home") << v(6, 6) << Qt::Key_Home << h(6, 1);
    QTest::newRow("End") << v(6, 6) << Qt::Key_End << h(6, 12);
    QTest::newRow("Page Up") << h(6, 6) << Qt::Key_PageUp << v(1, 6);
    QTest::newRow("Page Down") << h(6, 6) << Qt::Key_PageDown << v(11, 6);
    QTest::newRow("End in the last row") << v(11, 3) << Qt::Key_End << v(11, 11);
    QTest::newRow("Page Down in the last column") << h(2, 12) << Qt::Key_PageDown << h(10, 12);
    QTest::newRow("→ from a bottom") << h(4, 2) << Qt::Key_Right << v(4, 2);
    QTest::newRow("→ from a right side") << v(4, 2) << Qt::Key_Right << h(4, 3);
    QTest::newRow("↓ from a right side") << v(4, 2) << Qt::Key_Down << h(4, 2);
    QTest::newRow("↑ from a bottom") << h(4, 2) << Qt::Key_Up << v(4, 2);
}

void TestBoardKeys::cursorEndsAndSteps()
{
    QFETCH(Edge, from);
    QFETCH(Qt::Key, key);
    QFETCH(Edge, to);
    Board f(kTwoPlayers);
    tabToTheBoard(f.board);
    walkTo(f.board, from);
    press(f.board, key);
    QCOMPARE(f.board->view()->edgeCursor(), to);
    // The keypad's keys, with Num Lock off, alike.
    walkTo(f.board, from);
    press(f.board, key, Qt::KeypadModifier);
    QCOMPARE(f.board->view()->edgeCursor(), to);
    QVERIFY(f.game().round().moves.empty());
}

// The cursor shows, light blue with its frame, once the focus came by Tab;
// a click hides it and takes it to the edge clicked, and the next key shows
// it there before any key moves it.
void TestBoardKeys::cursorShowsFromTheKeyboardOnly()
{
    Board f(kTwoPlayers);
    BoardView* view = f.board->view();
    f.board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.board));
    QVERIFY(!view->edgeCursorShown() && !framed(f.board, kCursorStart));
    press(f.board, Qt::Key_Tab);
    QTRY_VERIFY(view->edgeCursorShown());
    QTRY_VERIFY(framed(f.board, kCursorStart));
    QCOMPARE(view->edgeColour(kCursorStart), look::kLightBlue);

    clickEdge(f.board, h(3, 3));
    QVERIFY(f.game().isDrawn(h(3, 3)));
    QVERIFY(view->hasFocus() && !view->edgeCursorShown());
    QCOMPARE(view->edgeCursor(), h(3, 3));
    QTRY_VERIFY(!framed(f.board, kCursorStart) && !framed(f.board, h(3, 3)));
    QVERIFY(view->edgeColour(kCursorStart) != look::kLightBlue);
    press(f.board, Qt::Key_Right);
    QVERIFY(view->edgeCursorShown());
    QCOMPARE(view->edgeCursor(), h(3, 3));
    QTRY_VERIFY(framed(f.board, h(3, 3)));
    press(f.board, Qt::Key_Right);
    QCOMPARE(view->edgeCursor(), v(3, 3));
    QCOMPARE(view->edgeColour(v(3, 3)), look::kLightBlue);
    QTRY_VERIFY(!framed(f.board, h(3, 3)) && framed(f.board, v(3, 3)));
    QCOMPARE(f.game().round().moves.size(), std::size_t(1));
}

void TestBoardKeys::otherKeysAsTheyWere_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"Ctrl++", "Ctrl+-", "F1", "Ctrl+Z", "H", "Ctrl+N", "review's arrows"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// With the board's cursor shown, the menus' keys do what they did, and the
// review's arrows step the review.
void TestBoardKeys::otherKeysAsTheyWere()
{
    QFETCH(QString, what);
    Board f(kTwoPlayers);
    tabToTheBoard(f.board);
    press(f.board, Qt::Key_Space);
    QCOMPARE(f.game().round().moves.size(), std::size_t(1));
    const Edge cursor = f.board->view()->edgeCursor();
    if (what == QLatin1String("Ctrl++") || what == QLatin1String("Ctrl+-")) {
        auto* larger = f.board->findChild<QAction*>(QStringLiteral("scale150"));
        QVERIFY2(larger->isVisible(), "the test's screen offers no scale above 100 %");
        press(f.board, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(f.board->view()->scale(), 150);
        if (what == QLatin1String("Ctrl+-")) {
            press(f.board, Qt::Key_Minus, Qt::ControlModifier);
            QTRY_COMPARE(f.board->view()->scale(), 100);
        }
    } else if (what == QLatin1String("F1")) {
        press(f.board, Qt::Key_F1);
        QTRY_VERIFY(f.t.app->helpWindow());
    } else if (what == QLatin1String("Ctrl+Z")) {
        press(f.board, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.game().round().moves.empty());
    } else if (what == QLatin1String("H")) {
        press(f.board, Qt::Key_H);
        QTRY_VERIFY(f.board->view()->hint().has_value());
    } else if (what == QLatin1String("Ctrl+N")) {
        f.t.messages->answers = {MsgAnswer::Yes};
        press(f.board, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.t.messages->asked.size(), std::size_t(1));
        QCOMPARE(f.t.messages->asked[0].title, QStringLiteral("Новая игра"));
        QVERIFY(f.game().round().moves.empty());
    } else {
        f.board->findChild<QAction*>(QStringLiteral("review"))->trigger();
        ReviewWindow* review = f.t.app->review();
        QVERIFY(review);
        review->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(review));
        QTest::keyClick(review->windowHandle(), Qt::Key_Home);
        QCOMPARE(review->step(), 0);
        QTest::keyClick(review->windowHandle(), Qt::Key_Right);
        QCOMPARE(review->step(), 1);
    }
    // None of them moved the cursor or drew an edge.
    QCOMPARE(f.board->view()->edgeCursor(), cursor);
}

QTEST_MAIN(TestBoardKeys)
#include "test_board_keys.moc"
