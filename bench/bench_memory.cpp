// Resident memory over long play through the real windows, offscreen: rounds
// of the two-player mode, then whole network games between two programs in
// this process over 127.0.0.1. Every edge is a click at its twip position,
// every message box is a real one answered by a click on its button, and
// every results dialog is left by its OK, so that whatever a long session
// builds and paints is built and painted here.
//
//   bench_memory [--rounds N] [--games N]
//
// Prints the resident memory after round (game) 10 and after the last, and
// the growth per round (game) between the two.

#include <cstdio>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// For totalUsed(): what the pixmap cache holds, in MiB rounded up.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Game.h"
#include "links/TransportWindows.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using tromel::test::child;

namespace {

constexpr int kWaitMs = 10000;
constexpr int kFirstReading = 10;

// The real boxes; each one is answered, Yes or OK, as soon as it is up.
class AnsweredMessageBox : public QtMessageBox {
protected:
    MsgAnswer ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                  MsgButtons buttons) override
    {
        QTimer::singleShot(0, [] { answerTopBox(kWaitMs); });
        return QtMessageBox::ask(parent, text, title, icon, buttons);
    }

private:
    // Several boxes may be up at once, one in the other's loop: each timer
    // answers the top one, so every box is answered by one of them.
    static void answerTopBox(int triesLeft)
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                QTimer::singleShot(1, [triesLeft] { answerTopBox(triesLeft - 1); });
            return;
        }
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(yes ? yes : box->button(QMessageBox::Ok), Qt::LeftButton);
    }
};

std::unique_ptr<App> newApp()
{
    // What a run remembers stays out of the player's own settings.
    static QTemporaryDir dir;
    return std::make_unique<App>(std::make_unique<AnsweredMessageBox>(), std::make_unique<Help>(), [] {},
                                 std::make_unique<Settings>(dir.filePath(QStringLiteral("tromel.conf"))), nullptr,
                                 std::make_unique<TransportWindows>());
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Runs the event loop until the condition holds; false after the wait.
bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kWaitMs);
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Readings {
    const char* unit;
    int total;
    long first = 0;

    // Prints at the first reading and at the last.
    void after(int n)
    {
        if (n != kFirstReading && n != total)
            return;
        const long rss = residentKiB();
        std::printf("%-5s %4d: resident %6ld KiB, pixmap cache up to %d MiB\n", unit, n, rss,
                    QPixmapCache::totalUsed());
        if (n == kFirstReading)
            first = rss;
        else if (total > kFirstReading)
            std::printf("%s %d to %d: %+ld KiB, %+.1f KiB a %s\n", unit, kFirstReading, total, rss - first,
                        double(rss - first) / (total - kFirstReading), unit);
        std::fflush(stdout);
    }
};

bool twoPlayerRounds(int rounds)
{
    std::unique_ptr<App> app = newApp();
    app->showMenu();
    test::click(app->menu(), "Command1");
    BoardWindow* board = app->board();
    if (!board)
        return false;
    Readings readings{"round", rounds};
    for (int round = 1; round <= rounds; ++round) {
        for (const Edge& e : test::shuffledEdges(round)) {
            if (app->state().game.isDrawn(e))
                continue;
            test::clickEdge(board, e);
            settle();
        }
        if (!waitFor([&] { return app->score() && app->score()->isVisible(); }))
            return false;
        test::click(app->score(), "Command1");
        if (!waitFor([&] { return !app->score() && board->isEnabled(); }))
            return false;
        readings.after(round);
    }
    return true;
}

// One program at its game menu, which it left for the network settings window.
struct Side {
    std::unique_ptr<App> app = newApp();
    Side() { app->showMenu(); }
    bool openSettings()
    {
        if (!app->menu())
            return false;
        test::click(app->menu(), "Command4");
        return app->tcp() != nullptr;
    }
    BoardWindow* board() const { return app->boardOfMode(); }
    Module1& s() const { return app->state(); }
};

// Clicks on whichever side holds the turn until the round is over on both.
bool playLinkedRound(Side& a, Side& b, unsigned seed)
{
    for (const Edge& e : test::shuffledEdges(seed)) {
        Side& mover = a.s().game.CurPlayer() == 1 ? a : b;
        Side& other = &mover == &a ? b : a;
        if (mover.s().game.isDrawn(e))
            continue;
        test::clickEdge(mover.board(), e);
        const bool passed = mover.s().game.CurPlayer() == 2;
        if (!waitFor([&] {
                return other.s().game.isDrawn(e) && (other.s().game.CurPlayer() == 1) == passed;
            }))
            return false;
    }
    return waitFor([&] {
        return a.app->score() && a.app->score()->isVisible() && b.app->score() && b.app->score()->isVisible();
    });
}

// Link, one round, both results left by OK, then b leaves and a is told.
bool networkGame(Side& a, Side& b, unsigned seed)
{
    if (!a.openSettings() || !b.openSettings())
        return false;
    test::clickOption(a.app->tcp(), "Option2");
    test::click(a.app->tcp(), "Command2");
    child<QLineEdit>(b.app->tcp(), "Text1")->setText(QStringLiteral("127.0.0.1"));
    test::click(b.app->tcp(), "Command1");
    if (!waitFor([&] { return a.board() && b.board(); }) || !playLinkedRound(a, b, seed))
        return false;
    for (Side* side : {&a, &b})
        test::click(side->app->score(), "Command1");
    b.board()->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    return waitFor([&] {
        return !a.board() && !b.board() && !a.app->tcp() && !b.app->tcp() && a.app->menu() && b.app->menu();
    });
}

bool networkGames(int games)
{
    // A free port, unless TROMEL_PORT names one.
    if (qEnvironmentVariableIsEmpty("TROMEL_PORT")) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        qputenv("TROMEL_PORT", QByteArray::number(probe.serverPort()));
    }
    Side a, b;
    Readings readings{"game", games};
    for (int game = 1; game <= games; ++game) {
        if (!networkGame(a, b, game))
            return false;
        readings.after(game);
    }
    return true;
}

int count(const QStringList& arguments, const QString& option, int fallback)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's and the clicks' chatter would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    const int rounds = count(arguments, QStringLiteral("--rounds"), 100);
    const int games = count(arguments, QStringLiteral("--games"), 100);

    std::printf("pixmap cache limit %d KiB\n", QPixmapCache::cacheLimit());
    if (rounds > 0 && !twoPlayerRounds(rounds)) {
        std::fprintf(stderr, "a two-player round did not end as expected\n");
        return 1;
    }
    if (games > 0 && !networkGames(games)) {
        std::fprintf(stderr, "a network game did not end as expected\n");
        return 1;
    }
    return 0;
}
