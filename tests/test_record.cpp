// The game's record of its moves: taking back, playing again, and the game as one value.

#include <random>

#include <QTest>

#include "board/Game.h"
#include "computer/Mozgi.h"
#include "record/GameHistory.h"
#include "record/SavedGame.h"
#include "record/TakeBack.h"
#include "support/BrokenGames.h"
#include "support/LongGames.h"

using namespace tromel;

namespace {
// What a player sees of a game: the position, the counts, the turn, the halo.
struct Seen {
    VGrid v;
    HGrid h;
    OwnerGrid owners;
    int16_t count1, count2;
    int32_t wins1;
    int16_t wins2;
    uint8_t turn;
    std::vector<Edge> last1, last2;
    std::vector<Move> moves;
    bool operator==(const Seen& o) const
    {
        return v == o.v && h == o.h && owners == o.owners && count1 == o.count1 && count2 == o.count2 &&
               wins1 == o.wins1 && wins2 == o.wins2 && turn == o.turn && last1 == o.last1 && last2 == o.last2 &&
               moves == o.moves;
    }
};

Seen seen(const Game& g)
{
    return {g.VLine(), g.HLine(), g.BoxOwner(), g.BoxCount1(), g.BoxCount2(), g.Wins1(), g.Wins2(),
            g.CurPlayer(), g.lastTurn(1), g.lastTurn(2), g.round().moves};
}

Game fresh()
{
    Game g;
    g.reset(ResetVariant::NewGame);
    return g;
}

// The original computer's turn for whoever is to move, seeded.
std::vector<Edge> turnOf(const Game& g, std::mt19937& rng)
{
    return originalTurn(g.VLine(), g.HLine(), std::uniform_real_distribution<double>(0, 1)(rng));
}
}  // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void undoThenRedoIsTheSameGameAtEveryStep();
    void undoingAWholeRoundAndRedoingIt();
    void aNewMoveDropsTheRedoList();
    void takeBackAgainstTheComputer();
    void roundsAreKeptAndTakingBackStaysWithinTheRound();
    void savedGameText();
    void savedGameReadBackIsTheSameGame();
    void aByteOrderMarkIsPassedOver();
    void aThousandRoundsReadBack();
    void brokenSavedGamesAreRefused_data();
    void brokenSavedGamesAreRefused();
};

void TestRecord::undoThenRedoIsTheSameGameAtEveryStep()
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        Game g = fresh();
        while (!g.roundOver()) {
            const uint8_t side = g.CurPlayer();
            for (const Edge& e : turnOf(g, rng)) {
                const Seen before = seen(g);
                QVERIFY(g.play(side, e).drawn);
                const Game after = g;
                QVERIFY(g.undo());
                QCOMPARE(seen(g), before);
                QVERIFY(g.canRedo() && g.undone().back().edge == e);
                QVERIFY(g.redo());
                QVERIFY2(g == after, qPrintable(QStringLiteral("seed %1, move %2").arg(seed).arg(g.round().moves.size())));
            }
        }
        QCOMPARE(g.ownedBoxes(), kBoxes);
    }
}

void TestRecord::undoingAWholeRoundAndRedoingIt()
{
    std::mt19937 rng(7);
    Game g = fresh();
    std::vector<Seen> steps{seen(g)};
    while (!g.roundOver()) {
        const uint8_t side = g.CurPlayer();
        for (const Edge& e : turnOf(g, rng)) {
            g.play(side, e);
            steps.push_back(seen(g));
        }
    }
    const Game finished = g;
    for (auto s = steps.rbegin() + 1; s != steps.rend(); ++s) {
        QVERIFY(g.undo());
        QCOMPARE(seen(g), *s);
    }
    QVERIFY(!g.undo() && !g.canUndo());
    QCOMPARE(g.undone().size(), std::size_t(steps.size() - 1));
    while (g.redo()) {
    }
    QVERIFY(g == finished);
}

void TestRecord::aNewMoveDropsTheRedoList()
{
    Game g = fresh();
    const Edge a{EdgeKind::Vertical, 1, 1}, b{EdgeKind::Vertical, 2, 1}, c{EdgeKind::Horizontal, 5, 5};
    g.play(1, a);
    g.play(2, b);
    QVERIFY(g.undo() && g.canRedo());
    QVERIFY(!g.play(2, a).drawn);  // a refused edge is no new move
    QVERIFY(g.canRedo());
    QCOMPARE(int(g.CurPlayer()), 2);
    QVERIFY(g.play(2, c).drawn);
    QVERIFY(!g.canRedo() && !g.redo());
    QCOMPARE(g.round().moves.size(), std::size_t(2));
    QCOMPARE(g.round().moves.back().edge, c);
    QCOMPARE(g.lastTurn(2), std::vector<Edge>{c});
    QCOMPARE(g.lastTurn(1), std::vector<Edge>{a});
}

void TestRecord::takeBackAgainstTheComputer()
{
    // Player 1's edges and the computer's replies, each played by the original computer.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 rng(seed);
        Game g = fresh();
        QVERIFY(!canTakeBack(g, TakeBackRule::PlayersEdge));
        while (!g.roundOver()) {
            const Seen beforePlayer = seen(g);
            QCOMPARE(int(g.CurPlayer()), 1);
            const std::vector<Edge> turn = turnOf(g, rng);
            g.play(1, turn.front());
            if (g.CurPlayer() == 2)
                for (const Edge& e : turnOf(g, rng))
                    g.play(2, e);
            const Game replied = g;
            QVERIFY(takeBack(g, TakeBackRule::PlayersEdge));
            QCOMPARE(seen(g), beforePlayer);
            QVERIFY(canReplay(g, TakeBackRule::PlayersEdge));
            QVERIFY(replay(g, TakeBackRule::PlayersEdge));
            QVERIFY(g == replied);
            QVERIFY(!canReplay(g, TakeBackRule::PlayersEdge));
        }
    }
}

void TestRecord::roundsAreKeptAndTakingBackStaysWithinTheRound()
{
    std::mt19937 rng(3);
    Game g = fresh();
    while (!g.roundOver()) {
        const uint8_t side = g.CurPlayer();
        for (const Edge& e : turnOf(g, rng))
            g.play(side, e);
    }
    g.countHint();
    g.countTakeBack();
    const RoundRecord first = g.round();
    QCOMPARE(int(first.moves.size()), kEdges);
    QVERIFY(!first.clean());
    const Verdict verdict = g.finishRound();
    g.reset(ResetVariant::NextRound);
    QVERIFY(!g.canUndo() && !g.undo());
    g.play(1, {EdgeKind::Vertical, 6, 6});

    const GameHistory h = historyOf(g, Mode::Computer, Level::Strong);
    QCOMPARE(h.rounds.size(), std::size_t(2));
    QVERIFY(h.rounds[0] == first);
    QVERIFY(h.rounds[1].clean() && h.rounds[1].moves.size() == 1);
    QCOMPARE(h.wins1 + h.wins2, verdict.winner == 0 ? 0 : 1);
    QVERIFY(h.mode == Mode::Computer && h.level == Level::Strong);
    g.undo();
    QCOMPARE(g.finishedRounds().size(), std::size_t(1));

    g.reset(ResetVariant::NewGame);
    QVERIFY(g.finishedRounds().empty() && g.round().moves.empty());
}

void TestRecord::savedGameText()
{
    Game g = fresh();
    g.play(1, {EdgeKind::Vertical, 1, 1});
    g.play(2, {EdgeKind::Horizontal, 1, 1});  // closes box (1, 1): the turn stays
    g.play(2, {EdgeKind::Vertical, 2, 2});
    g.play(1, {EdgeKind::Horizontal, 10, 12});
    g.countHint(2);
    const std::string text = writeSavedGame(historyOf(g, Mode::Computer, Level::Strong));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("tromel-game 1\n"
                                                          "mode computer strong\n"
                                                          "won 0 0\n"
                                                          "round hints 2 takebacks 0\n"
                                                          "$V33$P\n"
                                                          "$H33$V44$P\n"
                                                          "$H><$P\n"));
    // Written by hand: blank lines, spaces, a line end of CR LF, the counts left out.
    const SavedGameRead read = readSavedGame("tromel-game 1\r\n mode  computer strong\n\nwon 0 0\nround\n"
                                             "$V33$P\r\n  $H33$V44$P\n$H>< $P\n");
    QCOMPARE(int(read.fault), int(ReadFault::None));
    QCOMPARE(seen(read.game), seen(g));
}

void TestRecord::savedGameReadBackIsTheSameGame()
{
    // Three rounds to their end, with hints and take-backs, and a fourth in play.
    std::mt19937 rng(11);
    Game g = fresh();
    for (int round = 0; round < 4; ++round) {
        g.countHint(round);
        g.countTakeBack(round % 2);
        const int moves = round < 3 ? kEdges : 57;
        while (int(g.round().moves.size()) < moves) {
            const uint8_t side = g.CurPlayer();
            for (const Edge& e : turnOf(g, rng))
                if (int(g.round().moves.size()) < moves)
                    g.play(side, e);
        }
        if (round < 3) {
            g.finishRound();
            g.reset(ResetVariant::NextRound);
        }
    }
    const GameHistory history = historyOf(g, Mode::Computer, Level::Original);
    const SavedGameRead read = readSavedGame(writeSavedGame(history));
    QCOMPARE(int(read.fault), int(ReadFault::None));
    QVERIFY(read.history == history);
    QVERIFY(read.game == g);

    // A last round played to its end is followed by the next one.
    Game ended = fresh();
    for (const Move& m : history.rounds.front().moves)
        ended.play(m.side, m.edge);
    ended.finishRound();
    const GameHistory lastEnded = historyOf(ended, Mode::TwoPlayers, Level::Original);
    QCOMPARE(lastEnded.rounds.size(), std::size_t(1));
    const SavedGameRead next = readSavedGame(writeSavedGame(lastEnded));
    QCOMPARE(int(next.fault), int(ReadFault::None));
    QCOMPARE(next.game.finishedRounds().size(), std::size_t(1));
    QVERIFY(next.game.round().moves.empty() && next.game.ownedBoxes() == 0);
    QCOMPARE(next.game.Wins1() + next.game.Wins2(), ended.Wins1() + ended.Wins2());
}

void TestRecord::aByteOrderMarkIsPassedOver()
{
    const std::string text = "tromel-game 1\nmode two-players\nwon 0 0\nround\n$V33$P\n";
    const SavedGameRead plain = readSavedGame(text);
    const SavedGameRead marked = readSavedGame("\xEF\xBB\xBF" + text);
    QCOMPARE(int(marked.fault), int(ReadFault::None));
    QVERIFY(marked.history == plain.history);
    // Only before the first line, and only once.
    QCOMPARE(int(readSavedGame("\xEF\xBB\xBF\xEF\xBB\xBF" + text).fault), int(ReadFault::NotOurs));
}

void TestRecord::aThousandRoundsReadBack()
{
    const GameHistory history = test::longGame(1000, 3);
    const std::string text = writeSavedGame(history);
    QVERIFY(text.size() > (std::size_t(1) << 20));
    const SavedGameRead read = readSavedGame(text);
    QCOMPARE(int(read.fault), int(ReadFault::None));
    QVERIFY(read.history == history);
    QCOMPARE(int(read.game.finishedRounds().size()), 1000);
}

void TestRecord::brokenSavedGamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");
    for (const test::BrokenGame& b : test::brokenGames())
        QTest::newRow(b.name) << QByteArray::fromStdString(b.text) << int(b.fault) << b.line;
}

void TestRecord::brokenSavedGamesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fault);
    QFETCH(int, line);
    const SavedGameRead read = readSavedGame(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(int(read.fault), fault);
    QCOMPARE(read.line, line);
}

QTEST_APPLESS_MAIN(TestRecord)
#include "test_record.moc"
