// The strong level thinking while the player thinks, through the real board:
// whatever changes the position, or leaves the board alone, stops the
// worker; a seeded game is the same move for move with the thinking ahead
// and without it, only with fewer turns thought when they are due; and an
// answer found ahead is played without a thought of its own.

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "computer/StrongTurn.h"
#include "computer/ThinkingAhead.h"
#include "computer/TurnThought.h"
#include "platform/Random.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;

namespace {

// A tenth of the standard count: a turn that repeats, quick in a debug build.
const TurnLimits kLimits = TurnLimits::ofNodes(TurnLimits::kStandardNodes / 10);

QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

// Thinking ahead that notes an answer for the position it starts in, then
// holds its worker until told to stop. Outlives the board, whose worker it waits for.
class HeldAhead {
public:
    ~HeldAhead()
    {
        QDeadlineTimer deadline(5000);
        while (running_ > 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ThinkingAhead::Think think()
    {
        return [this](const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits,
                      TurnsAhead& ahead) {
            ++running_;
            ahead.add(v, h, random, {{}, random});
            ++started;
            QDeadlineTimer deadline(5000);
            while (!*limits.cancel && !deadline.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped += limits.cancel->load();
            --running_;
        };
    }

    std::atomic<int> started{0};
    std::atomic<int> stopped{0};  // the workers that saw the flag to stop

private:
    std::atomic<int> running_{0};
};

struct Board {
    Board()
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        QTRY_VERIFY(!computer->timer()->isActive());  // the first tick has passed
        action(board, "pacedTurn")->setChecked(false);
        t.app->random().seed(7);
    }
    Module1& s() { return t.app->state(); }
    void setPosition(const pos::Grids& g)
    {
        QVERIFY(s().game.restore(pos::recordOf(g)));
        board->view()->allChanged();
    }
    // Clicks the edges of the player's turn, and waits for the computer's answer.
    void playTurn(const std::vector<Edge>& edges)
    {
        for (const Edge& e : edges)
            clickEdge(board, e);
        QCOMPARE(s().game.CurPlayer(), uint8_t(2));
        waitForTheComputer(*computer);
    }
    void waitForTheThinkingAhead()
    {
        QDeadlineTimer deadline(60000);
        while (computer->ahead().running() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY(!computer->ahead().running());
    }

    TestApp t;
    QPointer<BoardWindow> board;
    ComputerOpponent* computer = nullptr;
};

// The box (5, 5) with its top and left drawn; the computer answers the
// player's first edge with its bottom, offering it.
const std::vector<Edge> kTwoSides = {h(4, 5), v(5, 4)};
const Edge kOffer = h(5, 5);
const Edge kTakes = v(5, 5);

struct HeldBoard : Board {
    HeldBoard()
    {
        computer->ahead().setThink(held.think());
        computer->thought().setThink([this](Level, const VGrid&, const HGrid&, const UniformSource&,
                                            const TurnLimits&) { return std::vector<Edge>{answer}; });
        action(board, "strong")->trigger();
        pos::Grids g = pos::empty();
        pos::draw(g, kTwoSides);
        setPosition(g);
        answer = kOffer;
        playTurn({v(1, 1)});
        QTRY_VERIFY(held.started == held.stopped + 1);
        v0 = s().game.VLine();
        h0 = s().game.HLine();
        random0 = t.app->random();
        QVERIFY(computer->ahead().find(v0, h0, random0));
    }
    bool answerKept() const { return computer->ahead().find(v0, h0, random0).has_value(); }

    HeldAhead held;  // before the app: its workers end with the board
    Edge answer;  // set before the hand-over, read by the worker
    VGrid v0;
    HGrid h0;
    SeededUniform random0{0};
};

enum class Answers { Kept, Forgotten, BoardGone };
using Action = std::function<void(HeldBoard&)>;

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Answers)

class TestThinkingAhead : public QObject {
    Q_OBJECT
private slots:
    void everyChangeStopsTheThinking_data();
    void everyChangeStopsTheThinking();
    void aSeededGameIsTheSameWithoutTheThinking();
    void anAnswerFoundAheadIsPlayedWithoutAThought();
    void aBoardThoughtOutIsIdle();
};

void TestThinkingAhead::everyChangeStopsTheThinking_data()
{
    QTest::addColumn<Action>("act");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("startsAgain");  // in the position the player is to move in next

    QTest::newRow("a box taken") << Action([](HeldBoard& f) { clickEdge(f.board, kTakes); }) << Answers::Kept
                                 << false;
    QTest::newRow("the turn's last edge") << Action([](HeldBoard& f) {
        f.answer = v(9, 9);
        f.playTurn({v(1, 9)});
    }) << Answers::Forgotten << true;
    QTest::newRow("a move taken back") << Action([](HeldBoard& f) { action(f.board, "undo")->trigger(); })
                                       << Answers::Forgotten << true;
    QTest::newRow("a hint") << Action([](HeldBoard& f) { action(f.board, "hint")->trigger(); }) << Answers::Kept
                            << false;
    QTest::newRow("a saved game opened") << Action([](HeldBoard& f) {
        const QString path = f.t.settingsDir.filePath(QStringLiteral("game.tromel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tromel-game 1\nmode computer strong\nwon 0 0\nround hints 0 takebacks 0\n$V88$P\n");
        file.close();
        f.t.files->answers.push_back(path);
        action(f.board, "open")->trigger();
        QTRY_VERIFY(f.t.app->board() && f.t.app->board() != f.board);
    }) << Answers::BoardGone << false;
    QTest::newRow("Новая") << Action([](HeldBoard& f) {
        f.t.messages->answers.push_back(MsgAnswer::Yes);
        action(f.board, "new1")->trigger();
    }) << Answers::Forgotten << true;
    QTest::newRow("Выход в меню") << Action([](HeldBoard& f) {
        f.t.messages->answers.push_back(MsgAnswer::Yes);
        action(f.board, "tomenu")->trigger();
        QTRY_VERIFY(!f.board);
    }) << Answers::BoardGone << false;
    QTest::newRow("another level") << Action([](HeldBoard& f) { action(f.board, "medium")->trigger(); })
                                   << Answers::Forgotten << false;
    QTest::newRow("minimised") << Action([](HeldBoard& f) { f.board->showMinimized(); }) << Answers::Kept
                               << false;
    // The minute shortened: what matters is that it runs out without a move.
    QTest::newRow("a minute without a move") << Action([](HeldBoard& f) {
        auto* idle = f.board->findChild<QTimer*>(QStringLiteral("thinkingAheadIdle"));
        QVERIFY(idle->isActive() && idle->isSingleShot());
        QCOMPARE(idle->interval(), 60 * 1000);
        idle->start(1);
    }) << Answers::Kept << false;
}

void TestThinkingAhead::everyChangeStopsTheThinking()
{
    QFETCH(Action, act);
    QFETCH(Answers, answers);
    QFETCH(bool, startsAgain);
    HeldBoard f;
    const int started = f.held.started;
    act(f);
    QTRY_COMPARE(f.held.stopped.load(), started);
    if (answers != Answers::BoardGone) {
        QCOMPARE(f.answerKept(), answers == Answers::Kept);
        QTRY_COMPARE(f.held.started.load(), started + int(startsAgain));
        QTRY_COMPARE(f.computer->ahead().running(), startsAgain);
    }
}

// Turns of the middle game against the strong level at a count of nodes,
// the player's edges the original computer's from a seed of their own; the
// thinking ahead given the time to end before each.
struct SeededGame : Board {
    explicit SeededGame(bool thinksAhead)
    {
        computer->setThinksAhead(thinksAhead);
        computer->setLimits(kLimits);
        computer->thought().setThink([this](Level level, const VGrid& v, const HGrid& h,
                                            const UniformSource& random, const TurnLimits& limits) {
            ++thoughts;
            return computerTurn(level, v, h, random, limits);
        });
        action(board, "strong")->trigger();
        setPosition(pos::midGame());
        computer->positionReplaced();
        SeededUniform human(11);
        for (int turn = 0; turn < 12; ++turn) {
            waitForTheThinkingAhead();
            playTurn(computerTurn(Level::Original, s().game.VLine(), s().game.HLine(), [&] { return human.next(); }));
        }
        moves = s().game.round().moves;
    }

    std::atomic<int> thoughts{0};
    std::vector<Move> moves;
};

void TestThinkingAhead::aSeededGameIsTheSameWithoutTheThinking()
{
    SeededGame with(true);
    SeededGame without(false);
    QCOMPARE(without.thoughts.load(), 12);
    QVERIFY2(with.thoughts < 12, qPrintable(QString::number(with.thoughts)));
    QCOMPARE(with.moves.size(), without.moves.size());
    QVERIFY(with.moves == without.moves);
    QCOMPARE(with.t.app->random().next(), without.t.app->random().next());
}

// In the middle game, the player plays the strong level's own choice: its
// answer was thought out ahead, and is the turn the strong level thinks of then.
void TestThinkingAhead::anAnswerFoundAheadIsPlayedWithoutAThought()
{
    Board f;
    std::atomic<int> thoughts{0};
    f.computer->thought().setThink(
        [&thoughts](Level level, const VGrid& v, const HGrid& h, const UniformSource& random, const TurnLimits& limits) {
            ++thoughts;
            return computerTurn(level, v, h, random, limits);
        });
    f.computer->setLimits(kLimits);
    action(f.board, "strong")->trigger();
    f.setPosition(pos::midGame());
    f.computer->positionReplaced();
    f.waitForTheThinkingAhead();
    const std::vector<Edge> reply = likelyReplies(f.s().game.VLine(), f.s().game.HLine(), kLimits).front();
    pos::Grids after{f.s().game.VLine(), f.s().game.HLine()};
    pos::draw(after, reply);
    SeededUniform same(7);
    const std::vector<Edge> expected = strongTurn(after.v, after.h, [&] { return same.next(); }, kLimits);
    f.playTurn(reply);
    QCOMPARE(thoughts.load(), 0);
    QCOMPARE(f.s().game.lastTurn(2), expected);
    QCOMPARE(f.t.app->random().next(), same.next());
}

// Once every likely reply is answered, nothing of the computer's is left to
// wake the window: its timers are off and no worker runs.
void TestThinkingAhead::aBoardThoughtOutIsIdle()
{
    Board f;
    f.computer->setLimits(kLimits);
    action(f.board, "strong")->trigger();
    f.setPosition(pos::midGame());
    f.computer->positionReplaced();
    QVERIFY(f.computer->ahead().running());
    f.waitForTheThinkingAhead();
    QVERIFY(!f.board->findChild<QTimer*>(QStringLiteral("thinkingAheadIdle"))->isActive());
    QVERIFY(!f.computer->timer()->isActive());
}

QTEST_MAIN(TestThinkingAhead)
#include "test_thinking_ahead.moc"
