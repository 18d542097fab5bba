// The remote session without any window: what arrives is applied to the game
// in the order sent, waits while the round is over or a box is open, and
// both sides agree on who opens each round.

#include <QTest>

#include "board/Game.h"
#include "support/ShuffledRound.h"
#include "support/TestApp.h"
#include "wire/MoveText.h"
#include "wire/RemoteSession.h"

using namespace tromel;
using namespace tromel::net;

namespace {
QString edgeName(const Edge& e)
{
    return QStringLiteral("%1(%2,%3)").arg(e.kind == EdgeKind::Vertical ? 'V' : 'H').arg(e.row).arg(e.col);
}

// A board that records what it is told, each with the turn it found; a text opens a box if asked to.
class RecordingBoard final : public RemoteSession::Board {
public:
    explicit RecordingBoard(const Game& game) : game_(game) {}
    bool busy() const override { return boxOpen; }
    void applied(const Applied& a) override
    {
        QString line;
        switch (a.message.kind) {
        case MessageKind::Move:
            line = edgeName(a.message.edge);
            if (!a.play.drawn)
                line += QStringLiteral(" again");
            for (int i = 0; i < a.play.claimedCount; ++i)
                line += QStringLiteral(" +%1,%2").arg(a.play.claimed[i].row).arg(a.play.claimed[i].col);
            break;
        case MessageKind::Pass:
            line = QStringLiteral("P");
            break;
        case MessageKind::Text:
            line = QStringLiteral("T\"%1\"").arg(QString::fromStdString(a.message.text));
            boxOpen = boxOpen || textsOpenBoxes;
            break;
        }
        log << line + QStringLiteral(" turn %1").arg(game_.CurPlayer());
    }

    bool boxOpen = false;
    bool textsOpenBoxes = false;
    QStringList log;

private:
    const Game& game_;
};

// A remote board: the game as the load leaves it, the given side to move.
struct Remote {
    explicit Remote(uint8_t turn)
    {
        game.reset(ResetVariant::Load);
        game.giveTurn(turn);
        session.start();
    }
    void feed(const QList<QByteArray>& deliveries)
    {
        for (const QByteArray& d : deliveries) {
            session.receive({d.constData(), static_cast<std::size_t>(d.size())});
            session.drain(board);
        }
    }
    // The results' OK: the board cleared, the next round's opener given the turn.
    uint8_t nextRound()
    {
        game.reset(ResetVariant::NextRound);
        return session.nextRound();
    }
    Game game;
    RemoteSession session{game};
    RecordingBoard board{game};
};

// Everything a message could change.
QString stateOf(const Game& g)
{
    QString out;
    for (const Edge& e : innerEdges())
        out += g.isDrawn(e) ? '-' : '.';
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            out += QString::number(g.BoxOwner()[r][c]);
    return out + QStringLiteral(" %1:%2 turn %3").arg(g.BoxCount1()).arg(g.BoxCount2()).arg(g.CurPlayer());
}

// Every edge as the remote side's moves, in one delivery: the round ends at the last.
QByteArray wholeRound() { return test::encodedRound(1); }
}  // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void appliedInOrder_data();
    void appliedInOrder();
    void drawnEdgeChangesNothing_data();
    void drawnEdgeChangesNothing();
    void waitsForTheNextRound_data();
    void waitsForTheNextRound();
    void waitsForAnOpenBox_data();
    void waitsForAnOpenBox();
    void openerAlternates_data();
    void openerAlternates();
    void heldQueueIsBounded_data();
    void heldQueueIsBounded();
};

void TestSession::appliedInOrder_data()
{
    QTest::addColumn<int>("turn");  // who holds the turn before
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("turnAfter");
    QTest::newRow("two closing moves, one more, the pass")
        << 2 << QList<QByteArray>{"$V33$H33$H43$V43$V77$P"}
        << QStringList{"V(1,1) turn 2", "H(1,1) +1,1 turn 2", "H(1,2) turn 2", "V(1,2) +1,2 turn 2",
                       "V(5,5) turn 2", "P turn 1"}
        << 1;
    QTest::newRow("split anywhere") << 2 << QList<QByteArray>{"$V3", "3$", "P$H3", "3"}
                                    << QStringList{"V(1,1) turn 2", "P turn 1", "H(1,1) +1,1 turn 2"} << 2;
    QTest::newRow("a move takes the turn from the local user")
        << 1 << QList<QByteArray>{"$H><"} << QStringList{"H(10,12) turn 2"} << 2;
    QTest::newRow("a pass while the local user holds the turn") << 1 << QList<QByteArray>{"$P"}
                                                                << QStringList{"P turn 1"} << 1;
    QTest::newRow("a text between a move and a pass")
        << 2 << QList<QByteArray>{"$V33$Tgood $P luck", "$P"}
        << QStringList{"V(1,1) turn 2", "T\"good $P luck\" turn 2", "P turn 1"} << 1;
    QTest::newRow("malformed messages skipped") << 2 << QList<QByteArray>{"$v33$V3$P$V22$H33"}
                                                << QStringList{"P turn 1", "H(1,1) turn 2"} << 2;
}

void TestSession::appliedInOrder()
{
    QFETCH(int, turn);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QStringList, log);
    QFETCH(int, turnAfter);
    Remote r(static_cast<uint8_t>(turn));
    r.feed(deliveries);
    QCOMPARE(r.board.log, log);
    QCOMPARE(int(r.game.CurPlayer()), turnAfter);
    QCOMPARE(r.session.heldMessages(), std::size_t(0));
}

void TestSession::drawnEdgeChangesNothing_data()
{
    QTest::addColumn<QByteArray>("before");  // the remote side's turn so far
    QTest::addColumn<QByteArray>("again");
    QTest::newRow("a free edge drawn") << QByteArray("$V33") << QByteArray("$V33");
    QTest::newRow("the edge that closed a box") << QByteArray("$V33$H33") << QByteArray("$H33");
    QTest::newRow("an edge by the border, sent twice") << QByteArray("$H3<") << QByteArray("$H3<$H3<");
}

// The remote side keeps the turn, and nothing else moves either.
void TestSession::drawnEdgeChangesNothing()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, again);
    Remote r(2);
    r.feed({before});
    const QString state = stateOf(r.game);
    const qsizetype told = r.board.log.size();
    r.feed({again});
    QCOMPARE(stateOf(r.game), state);
    QCOMPARE(r.game.CurPlayer(), uint8_t(2));
    QCOMPARE(r.board.log.size(), told + again.count('$'));
    for (qsizetype i = told; i < r.board.log.size(); ++i)
        QVERIFY2(r.board.log[i].endsWith(QStringLiteral(" again turn 2")), qPrintable(r.board.log[i]));
}

void TestSession::waitsForTheNextRound_data()
{
    QTest::addColumn<QList<QByteArray>>("after");  // what arrives behind the round's last move
    QTest::addColumn<QStringList>("log");          // applied in the next round
    QTest::newRow("with the last move") << QList<QByteArray>{"$V33$P"} << QStringList{"V(1,1) turn 2", "P turn 1"};
    QTest::newRow("later, a text among them")
        << QList<QByteArray>{"$H33", "$Thi", "$P"} << QStringList{"H(1,1) turn 2", "T\"hi\" turn 2", "P turn 1"};
}

void TestSession::waitsForTheNextRound()
{
    QFETCH(QList<QByteArray>, after);
    QFETCH(QStringList, log);
    Remote r(2);
    QList<QByteArray> deliveries = after;
    deliveries.front().prepend(wholeRound());
    r.feed(deliveries);
    QVERIFY(r.game.roundOver());
    QCOMPARE(r.game.BoxCount2(), int16_t(kBoxes));
    QCOMPARE(int(r.board.log.size()), kEdges);
    QCOMPARE(r.session.heldMessages(), std::size_t(log.size()));
    // Nothing more is applied to the finished board, however often it drains.
    QVERIFY(!r.session.drain(r.board));
    QCOMPARE(int(r.board.log.size()), kEdges);

    r.nextRound();
    r.board.log.clear();
    QVERIFY(!r.session.drain(r.board));
    QCOMPARE(r.board.log, log);
    QCOMPARE(r.session.heldMessages(), std::size_t(0));
}

void TestSession::waitsForAnOpenBox_data()
{
    QTest::addColumn<bool>("openBefore");  // a box is open when the messages arrive; else a text opens one
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QStringList>("whileOpen");
    QTest::addColumn<QStringList>("afterIt");
    QTest::newRow("a box open before") << true << QList<QByteArray>{"$V33$P", "$H33"} << QStringList{}
                                       << QStringList{"V(1,1) turn 2", "P turn 1", "H(1,1) +1,1 turn 2"};
    QTest::newRow("a text's box") << false << QList<QByteArray>{"$V33$Thi", "$P", "$Tthere", "$H33"}
                                  << QStringList{"V(1,1) turn 2", "T\"hi\" turn 2"}
                                  << QStringList{"P turn 1", "T\"there\" turn 1", "H(1,1) +1,1 turn 2"};
}

void TestSession::waitsForAnOpenBox()
{
    QFETCH(bool, openBefore);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QStringList, whileOpen);
    QFETCH(QStringList, afterIt);
    Remote r(2);
    r.board.boxOpen = openBefore;
    r.board.textsOpenBoxes = true;
    r.feed(deliveries);
    QCOMPARE(r.board.log, whileOpen);
    QVERIFY(r.session.drain(r.board));  // it waits for the box
    QCOMPARE(r.board.log, whileOpen);

    r.board.boxOpen = false;
    r.board.log.clear();
    // A text's box stops it again; answered, the rest follows.
    while (r.session.drain(r.board))
        r.board.boxOpen = false;
    QCOMPARE(r.board.log, afterIt);
    QCOMPARE(r.session.heldMessages(), std::size_t(0));
}

void TestSession::openerAlternates_data()
{
    QTest::addColumn<int>("turn");  // the turn when the board loaded: 1 on the side that connected
    QTest::addColumn<QList<int>>("openers");  // rounds 2, 3, 4...
    QTest::newRow("the side that connected") << 1 << QList<int>{2, 1, 2, 1, 2};
    QTest::newRow("the side that waited") << 2 << QList<int>{1, 2, 1, 2, 1};
}

// Each side counts its own finished rounds; the two always give the opening to one side.
void TestSession::openerAlternates()
{
    QFETCH(int, turn);
    QFETCH(QList<int>, openers);
    Remote here(static_cast<uint8_t>(turn));
    Remote there(otherPlayer(static_cast<uint8_t>(turn)));
    for (int round = 0; round < openers.size(); ++round) {
        const uint8_t opener = here.nextRound();
        QCOMPARE(int(opener), openers[round]);
        QCOMPARE(here.game.CurPlayer(), opener);
        QCOMPARE(there.nextRound(), otherPlayer(opener));
    }
    // A new board counts afresh.
    here.game.giveTurn(static_cast<uint8_t>(turn));
    here.session.start();
    QCOMPARE(int(here.nextRound()), openers[0]);
}

void TestSession::heldQueueIsBounded_data()
{
    QTest::addColumn<QList<QByteArray>>("flood");  // arrives while the round is over
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("textBytes");
    const QByteArray passes = QByteArray("$P").repeated(10000);
    QTest::newRow("passes past the count") << QList<QByteArray>{passes, passes} << int(HeldQueue::kMax) << 0;
    QList<QByteArray> texts;
    const QByteArray text = "$T" + QByteArray(8000, 'x');
    for (int i = 0; i < 200; ++i)
        texts << text;
    const int fit = int(HeldQueue::kMaxTextBytes / 8000);
    QTest::newRow("texts past the bytes") << texts << fit << fit * 8000;
    QTest::newRow("passes behind the texts") << texts + QList<QByteArray>{passes}
                                             << int(HeldQueue::kMax) << fit * 8000;
}

void TestSession::heldQueueIsBounded()
{
    QFETCH(QList<QByteArray>, flood);
    QFETCH(int, held);
    QFETCH(int, textBytes);
    Remote r(2);
    r.feed({wholeRound()});
    QVERIFY(r.game.roundOver());
    r.feed(flood);
    QCOMPARE(r.session.heldMessages(), std::size_t(held));
    QCOMPARE(r.session.heldTextBytes(), std::size_t(textBytes));
    QCOMPARE(r.session.bufferedBytes(), std::size_t(0));

    r.nextRound();
    r.board.log.clear();
    QVERIFY(!r.session.drain(r.board));
    QCOMPARE(int(r.board.log.size()), held);
    QCOMPARE(r.session.heldMessages(), std::size_t(0));
    QCOMPARE(r.session.heldTextBytes(), std::size_t(0));
}

QTEST_APPLESS_MAIN(TestSession)
#include "test_session.moc"
