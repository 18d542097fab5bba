// The computer's turn through the real window while it is under way: the
// later levels think on a worker thread while the board repaints, opens its
// menus and closes; a turn whose board is closed or reset is dropped; a
// paced turn draws its edges a beat apart with the board closed to clicks.

#include <atomic>
#include <chrono>
#include <thread>

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "computer/PacedTurn.h"
#include "computer/TurnThought.h"
#include "platform/Random.h"
#include "results/Score.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/PaintCount.h"
#include "support/Positions.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;

namespace {
const QString kRoundOver = QStringLiteral("Раунд закончен!");

Edge lastFree(const VGrid& v, const HGrid& h)
{
    Edge last;
    for (const Edge& e : innerEdges())
        if (gridCell(v, h, e) == kFree)
            last = e;
    return last;
}

// A thought that holds its worker until it is let go or told to stop: the
// long turn the tests look at the board through. Let go, it draws its
// decision, or the last free edge of the position it was given.
class HeldThought {
public:
    ~HeldThought()
    {
        release = true;
        QDeadlineTimer deadline(5000);
        while (running_ > 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TurnThought::Think think()
    {
        return [this](Level, const VGrid& v, const HGrid& h, const UniformSource&, const TurnLimits& limits) {
            ++running_;
            ++started;
            while (!release && !*limits.cancel)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped += limits.cancel->load();
            --running_;
            return decision.empty() ? std::vector<Edge>{lastFree(v, h)} : decision;
        };
    }
    bool idle() const { return running_ == 0; }

    std::vector<Edge> decision;  // set before the worker starts
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};  // the workers that saw the flag to stop

private:
    std::atomic<int> running_{0};
};

// The first free edge that completes no box, so that the turn passes.
Edge closingNothing(const Game& game)
{
    for (const Edge& e : innerEdges()) {
        if (game.isDrawn(e))
            continue;
        VGrid v = game.VLine();
        HGrid h = game.HLine();
        gridCell(v, h, e) = kDrawn;
        bool closes = false;
        for (const Box& b : boxesBeside(e))
            closes = closes || (isBox(b) && boxComplete(v, h, b));
        if (!closes)
            return e;
    }
    return {};
}

QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

BoardWindow* openComputersBoard(TestApp& t)
{
    t.app->showMenu();
    QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    return t.app->board();
}

struct Fixture {
    explicit Fixture(const char* level = "strong", bool paced = false)
    {
        board = openComputersBoard(t);
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        QTRY_VERIFY(!computer->timer()->isActive());  // the first tick has passed
        t.app->random().seed(7);
        // Every turn thought out on the worker when it is due, none known ahead.
        computer->setThinksAhead(false);
        action(board, level)->trigger();
        action(board, "pacedTurn")->setChecked(paced);
    }
    ~Fixture()
    {
        // The held workers end before the thought they run.
        held.release = true;
        QTRY_VERIFY(held.idle());
    }
    Module1& s() { return t.app->state(); }
    Edge lastFree() { return ::lastFree(s().game.VLine(), s().game.HLine()); }
    void setPosition(const pos::Grids& g, int ones = kBoxes)
    {
        QVERIFY(s().game.restore(pos::recordOf(g, ones)));
        board->view()->allChanged();
    }
    void waitForTheComputer() { test::waitForTheComputer(*computer); }
    bool pictureShown(const char* name) const
    {
        return board->findChild<QLabel*>(QString::fromLatin1(name))->isVisibleTo(board);
    }
    // The human's edge hands the turn over, and the worker takes it up.
    void handOverAndHold(const Edge& e)
    {
        computer->thought().setThink(held.think());
        const int before = held.started;
        clickEdge(board, e);
        QTRY_COMPARE(held.started.load(), before + 1);
        QVERIFY(computer->turnPending());
    }
    // Opens a menu of the menu bar with a click on its title, as the player does.
    void openMenu(QMenu* menu)
    {
        QMenuBar* bar = board->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
    }

    HeldThought held;
    TestApp t;
    QPointer<BoardWindow> board;
    ComputerOpponent* computer = nullptr;
};
// What the board shows at each beat of a paced turn, before the beat draws its edge.
struct Beat {
    std::vector<Edge> drawn;  // of the computer's turn
    bool hand = false;
    bool roundOverShown = false;
    bool clickTaken = false;
};

class BeatWatch : public QObject {
public:
    BeatWatch(Fixture& f, const Edge& clickAt) : f_(f), clickAt_(clickAt)
    {
        f.board->findChild<QTimer*>(QStringLiteral("pace"))->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        Beat beat{f_.s().game.lastTurn(2), f_.pictureShown("Image1"), f_.t.messages->count(kRoundOver) > 0};
        if (!f_.s().game.isDrawn(clickAt_)) {
            clickEdge(f_.board, clickAt_);
            beat.clickTaken = f_.s().game.isDrawn(clickAt_) || !f_.t.messages->asked.empty();
        }
        beats.push_back(beat);
        return false;
    }
    std::vector<Beat> beats;

private:
    Fixture& f_;
    Edge clickAt_;
};

std::vector<Edge> prefix(const std::vector<Edge>& edges, size_t n) { return {edges.begin(), edges.begin() + n}; }

// Boxes (3, 4), (3, 5) and (3, 6) with their tops and bottoms drawn; the
// player's edge opens them at the left.
const Edge kOpensTheChain = v(3, 3);
pos::Grids chainOfThree()
{
    pos::Grids g = pos::empty();
    pos::draw(g, {h(2, 4), h(2, 5), h(2, 6), h(3, 4), h(3, 5), h(3, 6)});
    return g;
}

// The original computer's turn once the chain is open, from the fixture's seed:
// the three edges that take it and one more.
std::vector<Edge> chainTurn()
{
    pos::Grids g = chainOfThree();
    pos::draw(g, {kOpensTheChain});
    SeededUniform same(7);
    return computerTurn(Level::Original, g.v, g.h, [&] { return same.next(); });
}

// The player opens the chain and the computer's turn is under way: with the
// worker, thought out and held there until let go, its decision chainTurn();
// without, the original's, due at the timer's tick or, paced, past its first edge
// (and maybe a beat's).
void startChainTurn(Fixture& f, bool worker, bool paced)
{
    f.setPosition(chainOfThree());
    if (worker) {
        f.held.decision = chainTurn();
        f.handOverAndHold(kOpensTheChain);
        return;
    }
    clickEdge(f.board, kOpensTheChain);
    if (paced)
        QTRY_VERIFY(!f.s().game.lastTurn(2).empty());
    else
        QVERIFY(f.computer->timer()->isActive());
}

// While a box is open, as a modal box does: lets the worker go, and waits
// long enough for the timer's tick, the worker's decision and three beats.
// Whether any of it reached the board is in drawnUnder.
struct WhileOpen {
    WhileOpen(Fixture& f, bool worker) : f_(f), worker_(worker)
    {
        f.t.messages->nestedLoops = true;
        f.t.messages->whileOpen = [this](const AskedBox&) { run(); };
    }
    void run()
    {
        const VGrid openV = f_.s().game.VLine();
        const HGrid openH = f_.s().game.HLine();
        if (worker_) {
            f_.held.release = true;
            QTRY_VERIFY(f_.held.idle());
        }
        QTest::qWait(3 * PacedTurn::kBeatMs + 50);
        drawnUnder = f_.s().game.VLine() != openV || f_.s().game.HLine() != openH;
        pendingUnder = f_.computer->turnPending();
    }
    bool drawnUnder = true;
    bool pendingUnder = false;

private:
    Fixture& f_;
    bool worker_;
};
}  // namespace

class TestTurn : public QObject {
    Q_OBJECT
private slots:
    void boardStaysLiveWhileItThinks();
    void leavingWhileItThinksDropsTheTurn();
    void newGameWhileItThinksDropsTheTurn();
    void threadedTurnIsTheTurnOfTheWindowsThread();
    void pacedTurnDrawsItsEdgesInOrder();
    void roundEndingInAPacedTurnShowsItsResultsAfterIt();
    void newGameInAPacedTurnDropsTheRest();
    void turnWaitsBehindAnOpenBox_data();
    void turnWaitsBehindAnOpenBox();
    void newGameDropsTheTurnHeldBehindIt_data();
    void newGameDropsTheTurnHeldBehindIt();
    void pacingIsOnByDefaultAndRemembered();
};

void TestTurn::boardStaysLiveWhileItThinks()
{
    Fixture f;
    f.handOverAndHold(v(6, 6));
    QVERIFY(f.pictureShown("Image1") && !f.pictureShown("Image2"));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Комп"));

    PaintCount count(f.board->view());
    f.board->view()->update();
    QTRY_VERIFY(count.paints > 0);
    auto* game = f.board->findChild<QMenu*>(QStringLiteral("game"));
    f.openMenu(game);
    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());
    // The player's clicks wait for the turn's end.
    clickEdge(f.board, v(2, 2));
    QVERIFY(!f.s().game.isDrawn(v(2, 2)));
    QCOMPARE(f.t.messages->asked.size(), size_t(0));

    const Edge decided = f.lastFree();
    f.held.release = true;
    QTRY_VERIFY(!f.computer->turnPending());
    QVERIFY(f.s().game.isDrawn(decided));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QCOMPARE(f.held.stopped.load(), 0);
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

// "Выход в меню" chosen from the open menu while the computer thinks: the
// question comes, the board closes, the worker is told to stop, and its
// decision never reaches the game.
void TestTurn::leavingWhileItThinksDropsTheTurn()
{
    Fixture f;
    f.handOverAndHold(v(6, 6));
    const VGrid before = f.s().game.VLine();
    f.t.messages->nestedLoops = true;
    f.t.messages->whileOpen = [](const AskedBox&) { QTest::qWait(20); };
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    auto* game = f.board->findChild<QMenu*>(QStringLiteral("game"));
    f.openMenu(game);
    QTest::mouseClick(game, Qt::LeftButton, Qt::NoModifier, game->actionGeometry(action(f.board, "tomenu")).center());
    QTRY_VERIFY(!f.board);
    QCOMPARE(f.t.messages->count(QStringLiteral("Вы уверены?")), 1);
    QVERIFY(f.t.app->menu() && f.t.app->menu()->isVisible());
    QTRY_VERIFY(f.held.idle());
    QCOMPARE(f.held.stopped.load(), 1);
    QTest::qWait(20);
    QVERIFY(f.s().game.VLine() == before);
}

// "Новая" while the computer thinks: the board starts afresh with the
// player to move, and the dropped decision never arrives.
void TestTurn::newGameWhileItThinksDropsTheTurn()
{
    Fixture f;
    f.handOverAndHold(v(6, 6));
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    action(f.board, "new1")->trigger();
    QVERIFY(!f.computer->turnPending());
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QTRY_VERIFY(f.held.idle());
    QCOMPARE(f.held.stopped.load(), 1);
    QTest::qWait(20);
    QCOMPARE(f.s().game.VLine(), pos::empty().v);
    QCOMPARE(f.s().game.HLine(), pos::empty().h);

    // The next turn is the player's and then the computer's as usual.
    f.handOverAndHold(v(2, 2));
    const Edge decided = f.lastFree();
    f.held.release = true;
    QTRY_VERIFY(!f.computer->turnPending());
    QVERIFY(f.s().game.isDrawn(decided));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

// The strong level's turn from the worker is what the same generator gives
// on the window's thread, and the generator goes on from where the thinking left it.
void TestTurn::threadedTurnIsTheTurnOfTheWindowsThread()
{
    Fixture f;
    const TurnLimits limits = TurnLimits::ofNodes(TurnLimits::kStandardNodes);
    f.computer->setLimits(limits);
    f.setPosition(pos::midGame());
    clickEdge(f.board, closingNothing(f.s().game));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(2));
    const VGrid v = f.s().game.VLine();
    const HGrid h = f.s().game.HLine();
    SeededUniform same(7);
    const std::vector<Edge> expected = computerTurn(Level::Strong, v, h, [&] { return same.next(); }, limits);
    f.waitForTheComputer();
    QCOMPARE(f.s().game.lastTurn(2), expected);
    QCOMPARE(f.t.app->random().next(), same.next());
}

// The human opens a chain of three; the original computer takes it and draws
// one edge more, a beat between each, and the player's click at the first
// beat is not taken.
void TestTurn::pacedTurnDrawsItsEdgesInOrder()
{
    Fixture f("original", true);
    f.setPosition(chainOfThree());
    BeatWatch watch(f, v(9, 9));
    clickEdge(f.board, kOpensTheChain);
    SeededUniform same(7);
    const std::vector<Edge> expected =
        computerTurn(Level::Original, f.s().game.VLine(), f.s().game.HLine(), [&] { return same.next(); });
    QCOMPARE(prefix(expected, 3), (std::vector<Edge>{v(3, 4), v(3, 5), v(3, 6)}));
    QCOMPARE(expected.size(), size_t(4));
    f.waitForTheComputer();

    QCOMPARE(f.s().game.lastTurn(2), expected);
    QCOMPARE(watch.beats.size(), expected.size() - 1);
    for (size_t i = 0; i < watch.beats.size(); ++i) {
        QCOMPARE(watch.beats[i].drawn, prefix(expected, i + 1));
        QVERIFY(watch.beats[i].hand);
        QVERIFY(!watch.beats[i].clickTaken);
    }
    QVERIFY(!f.s().game.isDrawn(v(9, 9)));
    QCOMPARE(f.s().game.BoxCount2(), int16_t(3));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

// Only the 2 x 2 block is left: the computer's turn takes it in three edges,
// and the round's end and its results come after the last.
void TestTurn::roundEndingInAPacedTurnShowsItsResultsAfterIt()
{
    Fixture f("original", true);
    f.setPosition(pos::strings({{{5, 5}, {5, 6}, {6, 6}, {6, 5}, {5, 5}}}), 70);
    BeatWatch watch(f, h(5, 5));
    clickEdge(f.board, v(5, 5));
    f.waitForTheComputer();
    QCOMPARE(f.s().game.lastTurn(2).size(), size_t(3));
    QCOMPARE(watch.beats.size(), size_t(2));
    for (const Beat& beat : watch.beats) {
        QVERIFY(!beat.roundOverShown);
        QVERIFY(!beat.clickTaken);
    }
    QCOMPARE(f.t.messages->count(kRoundOver), 1);
    QTRY_VERIFY(f.t.app->score() && f.t.app->score()->isVisible());
    QCOMPARE(text(f.t.app->score(), "Label3"), QStringLiteral("Комп"));
    QCOMPARE(f.s().game.BoxCount2(), int16_t(58 + 4));
}

void TestTurn::newGameInAPacedTurnDropsTheRest()
{
    Fixture f("original", true);
    startChainTurn(f, false, true);
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    action(f.board, "new1")->trigger();
    QVERIFY(!f.computer->turnPending());
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    // Two beats later, still nothing of the dropped turn.
    QTest::qWait(2 * PacedTurn::kBeatMs + 50);
    QCOMPARE(f.s().game.VLine(), pos::empty().v);
    QCOMPARE(f.s().game.HLine(), pos::empty().h);
    clickEdge(f.board, v(6, 6));
    QVERIFY(f.s().game.isDrawn(v(6, 6)));
    f.waitForTheComputer();
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

// A box opened over the board while the computer's turn is due, thought out
// or being paced: nothing of the turn reaches the board while it is open,
// whatever the timer, the worker and the beats do in its loop. Answered No,
// the turn goes on where it stood: paced, a beat between its edges, each
// beat finding the edges before it drawn and no more.
void TestTurn::turnWaitsBehindAnOpenBox_data()
{
    QTest::addColumn<bool>("worker");  // the strong level's held worker, let go under the box
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("title");
    const QString newGame = QStringLiteral("Новая игра");
    QTest::newRow("new game between paced edges") << false << true << QByteArray("new1") << newGame;
    QTest::newRow("new game before the tick") << false << false << QByteArray("new1") << newGame;
    QTest::newRow("new game, paced decision from the worker") << true << true << QByteArray("new1") << newGame;
    QTest::newRow("new game, decision from the worker") << true << false << QByteArray("new1") << newGame;
    QTest::newRow("quit between paced edges") << false << true << QByteArray("quit") << QStringLiteral("Выход");
    QTest::newRow("leave, decision from the worker") << true << false << QByteArray("tomenu")
                                                     << QStringLiteral("Выход в меню");
}

void TestTurn::turnWaitsBehindAnOpenBox()
{
    QFETCH(bool, worker);
    QFETCH(bool, paced);
    QFETCH(QByteArray, item);
    QFETCH(QString, title);
    Fixture f(worker ? "strong" : "original", paced);
    BeatWatch watch(f, kOpensTheChain);  // drawn: no clicks
    startChainTurn(f, worker, paced);
    WhileOpen open(f, worker);
    f.t.messages->answers.push_back(MsgAnswer::No);
    action(f.board, item.constData())->trigger();
    QCOMPARE(f.t.messages->asked.size(), size_t(1));
    QCOMPARE(f.t.messages->asked.front().title, title);
    QVERIFY(!open.drawnUnder);
    QVERIFY(open.pendingUnder);

    f.waitForTheComputer();
    QVERIFY(f.board);
    const std::vector<Edge> expected = chainTurn();
    QCOMPARE(f.s().game.lastTurn(2), expected);
    QCOMPARE(watch.beats.size(), paced ? expected.size() - 1 : size_t(0));
    for (size_t i = 0; i < watch.beats.size(); ++i)
        QCOMPARE(watch.beats[i].drawn, prefix(expected, i + 1));
    QCOMPARE(f.s().game.BoxCount2(), int16_t(3));
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

// "Новая" answered Yes drops a turn held behind it, as it drops one under
// way: the decision that came meanwhile and the edges not yet drawn.
void TestTurn::newGameDropsTheTurnHeldBehindIt_data()
{
    QTest::addColumn<bool>("worker");
    QTest::addColumn<bool>("paced");
    QTest::newRow("between paced edges") << false << true;
    QTest::newRow("decision from the worker") << true << false;
}

void TestTurn::newGameDropsTheTurnHeldBehindIt()
{
    QFETCH(bool, worker);
    QFETCH(bool, paced);
    Fixture f(worker ? "strong" : "original", paced);
    startChainTurn(f, worker, paced);
    WhileOpen open(f, worker);
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    action(f.board, "new1")->trigger();
    QVERIFY(!open.drawnUnder);
    QVERIFY(!f.computer->turnPending());
    QCOMPARE(f.s().game.CurPlayer(), uint8_t(1));
    QVERIFY(f.pictureShown("Image2") && !f.pictureShown("Image1"));
    QCOMPARE(f.held.stopped.load(), 0);  // the worker had decided
    // Two beats later, still nothing of the dropped turn.
    QTest::qWait(2 * PacedTurn::kBeatMs + 50);
    QCOMPARE(f.s().game.VLine(), pos::empty().v);
    QCOMPARE(f.s().game.HLine(), pos::empty().h);

    f.t.messages->nestedLoops = false;
    f.t.messages->whileOpen = nullptr;
    f.held.decision.clear();
    clickEdge(f.board, v(6, 6));
    QVERIFY(f.s().game.isDrawn(v(6, 6)));
    f.waitForTheComputer();
    QCOMPARE(f.s().game.lastTurn(2).size(), size_t(1));
    QCOMPARE(brokenInvariant(f.s(), f.board), QString());
}

void TestTurn::pacingIsOnByDefaultAndRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        TestApp t(file);
        BoardWindow* board = openComputersBoard(t);
        QAction* paced = action(board, "pacedTurn");
        QCOMPARE(paced->text(), QStringLiteral("&Ход компьютера по шагам"));
        QCOMPARE(board->viewMenu()->actions().last(), paced);
        QVERIFY(paced->isCheckable() && paced->isChecked());
        paced->trigger();
    }
    TestApp again(file);
    QVERIFY(!action(openComputersBoard(again), "pacedTurn")->isChecked());
}

QTEST_MAIN(TestTurn)
#include "test_turn.moc"
