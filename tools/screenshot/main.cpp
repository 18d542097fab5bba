// Opens a board, plays a few moves and saves a picture of the screen: the
// README's screenshots, taken under Xvfb.
// Usage: screenshot two|computer|contrast|review|keys|levels FILE [DEVICE_PIXEL_RATIO [SCALE]]
//        screenshot code|meeting FILE SERVER
// scripts/screenshot runs it.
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
//   levels    the computer's board after the same opening, its menu "Игра" open
//             at "Уровень"
//   code      two programs meet through the internet on SERVER (host:port, plain
//             MQTT): the waiting side's network window with its code
//   meeting   the same meeting, the board of the side that typed the code a few
//             moves in, at its turn

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>

#include "app/App.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Opponent.h"
#include "computer/Level.h"
#include "platform/Uniform.h"
#include "results/Score.h"
#include "review/ReviewWindow.h"
#include "screenshot/Meeting.h"
#include "screenshot/Steps.h"

namespace {

using screenshot::click;
using screenshot::settle;
using screenshot::settleUntil;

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
void computerOpening(tromel::BoardWindow* board)
{
    using tromel::EdgeKind;
    const tromel::Edge moves[] = {{EdgeKind::Vertical, 2, 3}, {EdgeKind::Horizontal, 3, 8}, {EdgeKind::Vertical, 9, 2},
                                  {EdgeKind::Horizontal, 8, 10}, {EdgeKind::Vertical, 6, 5}, {EdgeKind::Horizontal, 5, 6},
                                  {EdgeKind::Vertical, 6, 6}};
    for (const tromel::Edge& e : moves)
        click(board, e);
}

// The opening, and the pointer over a free edge.
void computer(tromel::BoardWindow* board)
{
    computerOpening(board);
    const QPointF twips = screenshot::middle({tromel::EdgeKind::Horizontal, 9, 4});
    const QPointF at = board->view()->toPixels(twips.x(), twips.y());
    QMouseEvent pointer(QEvent::MouseMove, at, board->view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(board->view(), &pointer);
}

// The opening, and "Игра" open at "Уровень": the board and both popups.
std::vector<QWidget*> levels(tromel::BoardWindow* board)
{
    computerOpening(board);
    auto* game = screenshot::named<QMenu>(board, "game");
    auto* level = screenshot::named<QMenu>(board, "level");
    board->activateWindow();
    board->menuBar()->setActiveAction(game->menuAction());
    if (!settleUntil([game] { return game->isVisible(); }))
        return {};
    game->setActiveAction(level->menuAction());
    if (!settleUntil([level] { return level->isVisible(); }))
        return {};
    return {board, game, level};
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

// The board's scene of a mode, on the program's board: the windows it shows, none where it failed.
std::vector<QWidget*> boardScene(const QString& mode, tromel::App& app)
{
    tromel::BoardWindow* board = app.board();
    if (mode == QLatin1String("review")) {
        QWidget* window = review(app);
        return window ? std::vector<QWidget*>{window} : std::vector<QWidget*>{};
    }
    if (mode == QLatin1String("contrast"))
        return contrasting(board) ? std::vector<QWidget*>{board} : std::vector<QWidget*>{};
    if (mode == QLatin1String("levels"))
        return levels(board);
    if (mode == QLatin1String("computer"))
        computer(board);
    else if (mode == QLatin1String("keys"))
        keys(board);
    else
        twoPlayers(board);
    return {board};
}
}  // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 2 ? QString::fromLatin1(argv[1]) : QString();
    const bool meeting = mode == QLatin1String("code") || mode == QLatin1String("meeting");
    const QStringList boards = {QStringLiteral("two"),    QStringLiteral("computer"), QStringLiteral("contrast"),
                                QStringLiteral("review"), QStringLiteral("keys"),     QStringLiteral("levels")};
    if (meeting ? argc != 4 : !boards.contains(mode))
        return 2;
    if (!meeting && argc > 3)
        qputenv("QT_SCALE_FACTOR", argv[3]);
    QApplication application(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (meeting)
        return screenshot::shootMeeting(QString::fromLocal8Bit(argv[3]), mode == QLatin1String("meeting"), file) ? 0
                                                                                                                 : 1;
    screenshot::FreshApp fresh;
    tromel::App& app = *fresh.app;
    const bool twoAtOneBoard = mode == QLatin1String("two") || mode == QLatin1String("keys");
    app.showMenu();
    app.openMode(twoAtOneBoard ? tromel::Mode::TwoPlayers : tromel::Mode::Computer);
    app.closeMenu();
    if (argc > 4)
        app.board()->findChild<QAction*>(QStringLiteral("scale%1").arg(QString::fromLocal8Bit(argv[4])))->trigger();
    settle(100);
    return screenshot::save(boardScene(mode, app), file) ? 0 : 1;
}
