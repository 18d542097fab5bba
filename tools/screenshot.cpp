// Opens a board, plays a few moves and saves a picture of the screen: the
// README's screenshots, taken under Xvfb.
// Usage: screenshot two|computer|contrast|review|keys FILE [DEVICE_PIXEL_RATIO [SCALE]]; scripts/screenshot runs it.
//   SCALE     the board's scale in percent, chosen in "Вид", "Масштаб"; unless
//             given, the first start's
//   two       the two-player board in the middle of a round, as it looks without the aids
//   computer  the computer's board after its turn, the turn in its halo and the
//             pointer over a free edge
//   contrast  the same in "Контрастные цвета", with a hint asked for
//   review    two rounds against "Обычный", the player's moves the original level's,
//             the second reviewed from its results: the player's first mistake
//             with a reason shown, else its first mistake
//   keys      the two-player board with the keyboard's cursor brought there by Tab
//             and the arrows, beside the other player's last turn

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include "app/App.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Opponent.h"
#include "computer/Level.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/Uniform.h"
#include "results/Score.h"
#include "review/ReviewWindow.h"

namespace {
class Silent : public tromel::MessageBox {
protected:
    tromel::MsgAnswer ask(QWidget*, const QString&, const QString&, tromel::MsgIcon, tromel::MsgButtons) override
    {
        return tromel::MsgAnswer::Ok;
    }
};

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QPointF middle(const tromel::Edge& e)
{
    const tromel::Segment s = tromel::segment(e);
    return {(s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0};
}

// A click, and the computer's turn it starts played to its last edge.
void click(tromel::BoardWindow* board, const tromel::Edge& e)
{
    const QPointF at = middle(e);
    board->Form_MouseDown(Qt::LeftButton, {}, at.x(), at.y());
    settle(50);
    QElapsedTimer t;
    t.start();
    while (board->opponent()->turnPending() && t.elapsed() < 10000)
        settle(20);
}

// A few claimed boxes of each side, at the same board.
void twoPlayers(tromel::BoardWindow* board)
{
    board->findChild<QAction*>(QStringLiteral("showLastTurn"))->setChecked(false);
    const int moves[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {5, 7}, {6, 7}, {7, 3}, {8, 9}, {3, 4}, {4, 4}};
    for (const auto& m : moves) {
        click(board, {tromel::EdgeKind::Vertical, m[0], m[1]});
        click(board, {tromel::EdgeKind::Horizontal, m[0], m[1]});
    }
}

// Keys as the window system delivers them, to the board that has the focus.
void press(tromel::BoardWindow* board, Qt::Key key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(board->view(), &event);
    }
    settle(50);
}

// The same opening, the halo on; Tab gives the board the keys, and the
// arrows take the cursor to a free edge beside the last turn.
void keys(tromel::BoardWindow* board)
{
    twoPlayers(board);
    board->findChild<QAction*>(QStringLiteral("showLastTurn"))->setChecked(true);
    board->activateWindow();
    board->view()->setFocus(Qt::ActiveWindowFocusReason);
    settle(100);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                        Qt::Key_Left, Qt::Key_Left})
        press(board, key);
}

// The player hands over box (6, 6) late in an opening: the computer takes it and draws on.
void computer(tromel::BoardWindow* board)
{
    using tromel::EdgeKind;
    const tromel::Edge moves[] = {{EdgeKind::Vertical, 2, 3}, {EdgeKind::Horizontal, 3, 8}, {EdgeKind::Vertical, 9, 2},
                                  {EdgeKind::Horizontal, 8, 10}, {EdgeKind::Vertical, 6, 5}, {EdgeKind::Horizontal, 5, 6},
                                  {EdgeKind::Vertical, 6, 6}};
    for (const tromel::Edge& e : moves)
        click(board, e);
    const QPointF twips = middle({EdgeKind::Horizontal, 9, 4});
    const QPointF at = board->view()->toPixels(twips.x(), twips.y());
    QMouseEvent pointer(QEvent::MouseMove, at, board->view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(board->view(), &pointer);
}
// Settles until the condition holds, for at most a minute.
template <typename Condition>
bool settleUntil(Condition holds)
{
    QElapsedTimer t;
    t.start();
    while (!holds() && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return holds();
}

// The computer's board in the contrast colours, as above, and the hint's dashes on the player's next edge.
bool contrasting(tromel::BoardWindow* board)
{
    board->findChild<QAction*>(QStringLiteral("contrast"))->setChecked(true);
    computer(board);
    board->findChild<QAction*>(QStringLiteral("hint"))->trigger();
    return settleUntil([board] { return board->view()->hint().has_value(); });
}

// The player draws what the original level would, against the same level
// turn by turn, for two rounds; then the review of the second from its
// results, at the player's first mistake with a reason (else its first).
QWidget* review(tromel::App& app)
{
    tromel::BoardWindow* board = app.board();
    board->findChild<QAction*>(QStringLiteral("original"))->trigger();
    board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
    tromel::SeededUniform random(7);
    const tromel::Game& game = app.state().game;
    for (int round = 1; round <= 2; ++round) {
        if (round == 2)
            app.score()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (!settleUntil([&] { return !app.score(); }))
            return nullptr;
        while (!app.score()) {
            if (!settleUntil(
                    [&] { return app.score() || (game.CurPlayer() == 1 && !board->opponent()->turnPending()); }))
                return nullptr;
            if (app.score())
                break;
            for (const tromel::Edge& e : tromel::computerTurn(tromel::Level::Original, game.VLine(), game.HLine(),
                                                              [&random] { return random.next(); }))
                click(board, e);
        }
    }
    app.score()->findChild<QPushButton*>(QStringLiteral("review"))->click();
    tromel::ReviewWindow* window = app.review();
    if (!settleUntil([&] { return !window->computing(); }))
        return nullptr;
    const std::vector<int> mistakes = tromel::mistakesOf(window->reviewed(), 1);
    const auto explained = std::find_if(mistakes.begin(), mistakes.end(), [window](int i) {
        return window->reviewed()[i].reason.reason != tromel::Reason::None;
    });
    if (explained != mistakes.end())
        window->showStep(*explained + 1);
    else if (!mistakes.empty())
        window->showStep(mistakes.front() + 1);
    window->move(0, 0);
    return window;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || (qstrcmp(argv[1], "two") != 0 && qstrcmp(argv[1], "computer") != 0 &&
                     qstrcmp(argv[1], "contrast") != 0 && qstrcmp(argv[1], "review") != 0 &&
                     qstrcmp(argv[1], "keys") != 0))
        return 2;
    const bool reviewed = qstrcmp(argv[1], "review") == 0;
    const bool contrast = qstrcmp(argv[1], "contrast") == 0;
    const bool againstComputer = reviewed || contrast || qstrcmp(argv[1], "computer") == 0;
    if (argc > 3)
        qputenv("QT_SCALE_FACTOR", argv[3]);
    QApplication application(argc, argv);
    // The pictures show the defaults, whatever this machine's player has chosen.
    QTemporaryDir settingsDir;
    tromel::App app(std::make_unique<Silent>(), std::make_unique<tromel::Help>(), [] {},
                    std::make_unique<tromel::Settings>(settingsDir.filePath(QStringLiteral("tromel.conf"))));
    app.showMenu();
    app.openMode(againstComputer ? tromel::Mode::Computer : tromel::Mode::TwoPlayers);
    app.closeMenu();
    tromel::BoardWindow* board = app.board();
    if (argc > 4)
        board->findChild<QAction*>(QStringLiteral("scale%1").arg(QString::fromLocal8Bit(argv[4])))->trigger();
    settle(100);
    QWidget* shown = board;
    if (reviewed)
        shown = review(app);
    else if (contrast)
        shown = contrasting(board) ? board : nullptr;
    else if (againstComputer)
        computer(board);
    else if (qstrcmp(argv[1], "keys") == 0)
        keys(board);
    else
        twoPlayers(board);
    if (!shown)
        return 1;
    settle(500);
    const QRect area = shown->frameGeometry();
    QPixmap shot = shown->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return shot.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
