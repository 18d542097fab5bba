// A peer that vanishes in the middle of a game through the test's own
// mosquitto: killed (a side in a process of its own, tests/support/meetpeer),
// or its client taken over by a third that gives the broker the same name.
// Once nothing has come for the quiet time the board says
// "Соперник не отвечает…" in place of its turn line, and after the silence
// the game ends with "Соединение закрыто!", as when the link closes; a side
// whose own client is taken over learns it at once. The first case runs at
// the meeting's own times, the others at short ones.

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <sodium.h>

#include "app/Mode1.h"
#include "meeting/MqttClient.h"
#include "support/Broker.h"
#include "support/LinkWindows.h"
#include "support/MeetingBoard.h"
#include "wire/MoveText.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kQuiet = QStringLiteral("Соперник не отвечает…");
constexpr int kWait = 20000;

// As meetpeer's --short.
MeetingTimes shortTimes()
{
    MeetingTimes t;
    t.heartbeatMs = 500;
    t.quietMs = 1500;
    t.silenceMs = 4000;
    return t;
}

// The other side, in a process of its own: it prints what it does a line at a time.
struct Peer {
    Peer(const QString& server, bool shortTimes, const QString& code = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments;
        if (shortTimes)
            arguments << QStringLiteral("--short");
        arguments << server;
        if (!code.isEmpty())
            arguments << code;
        process.start(QStringLiteral(TROMEL_MEETPEER), arguments);
    }
    ~Peer()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // What follows the first line that starts with `word`, once it has come.
    std::optional<QString> line(const QString& word, int ms = kWait)
    {
        std::optional<QString> found;
        (void)QTest::qWaitFor([&] {
            output += QString::fromUtf8(process.readAllStandardOutput());
            for (const QString& l : output.split(QLatin1Char('\n')))
                if (l == word || l.startsWith(word + QLatin1Char(' ')))
                    found = l.mid(word.size() + 1);
            return found.has_value() || process.state() == QProcess::NotRunning;
        }, ms);
        return found;
    }
    QProcess process;
    QString output;
};

// The program's side, and what its board shows.
struct Survivor : MeetingBoard {
    using MeetingBoard::MeetingBoard;
    bool noteShown() const
    {
        return t.app->board() && child<QLabel>(board, "Note")->isVisible()
            && child<QLabel>(board, "Note")->text() == kQuiet && !child<QLabel>(board, "Label2")->isVisible();
    }
};

// A client that takes a name already on the broker, and with it that client's place.
struct Usurper {
    Usurper(quint16 port, const std::string& clientId)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(kWait))
            return;
        const mqtt::Bytes connect = mqtt::connectPacket(clientId, 60, 4608);
        socket.write(reinterpret_cast<const char*>(connect.data()), qint64(connect.size()));
        // A CONNACK that accepts: the broker has dropped the other.
        const QByteArray ack = socket.waitForReadyRead(kWait) ? socket.readAll() : QByteArray();
        accepted = ack.size() >= 4 && uint8_t(ack[0]) == 0x20 && ack[3] == 0;
    }
    QTcpSocket socket;
    bool accepted = false;
};

}  // namespace

class TestVanishedPeer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(sodium_init() >= 0);
        broker_ = std::make_unique<Broker>();
        QVERIFY2(broker_->running(), qPrintable(broker_->error()));
    }
    void vanished_data();
    void vanished();

private:
    std::unique_ptr<Broker> broker_;
};

void TestVanishedPeer::vanished_data()
{
    QTest::addColumn<bool>("peerHosts");
    QTest::addColumn<bool>("realTimes");
    QTest::addColumn<QString>("how");  // "killed", "peer taken over", "own taken over"
    QTest::newRow("the guest killed, at the meeting's own times") << false << true << "killed";
    QTest::newRow("the host killed") << true << false << "killed";
    QTest::newRow("the guest's client taken over") << false << false << "peer taken over";
    QTest::newRow("the program's client taken over") << true << false << "own taken over";
}

void TestVanishedPeer::vanished()
{
    QFETCH(bool, peerHosts);
    QFETCH(bool, realTimes);
    QFETCH(QString, how);
    const MeetingTimes times = realTimes ? MeetingTimes{} : shortTimes();
    MeetingServer server;
    QVERIFY(MeetingServer::parse(broker_->plainServer(), false, server));
    Survivor here(server, times);
    std::unique_ptr<Peer> peer;
    if (peerHosts) {
        peer = std::make_unique<Peer>(broker_->plainServer(), !realTimes);
        const std::optional<QString> code = peer->line(QStringLiteral("code"));
        QVERIFY(code);
        here.meeting.join(*MeetingCode::parse(code->toStdString()));
    } else {
        QSignalSpy codeReady(&here.meeting, &Meeting::codeReady);
        here.meeting.host();
        QVERIFY(codeReady.wait(kWait));
        peer = std::make_unique<Peer>(broker_->plainServer(), !realTimes, codeReady.at(0).at(0).toString());
    }
    const std::optional<QString> peerId = peer->line(QStringLiteral("met"));
    QVERIFY(peerId);
    QTRY_VERIFY_WITH_TIMEOUT(here.board, kWait);

    // A move each way when the program opens, the peer's move when it does: the peer's is the last heard.
    const Edge mine{EdgeKind::Vertical, 3, 3}, theirs{EdgeKind::Horizontal, 7, 4};
    if (peerHosts) {
        clickEdge(here.board, mine);
        QCOMPARE(here.t.app->state().game.CurPlayer(), uint8_t(2));
    }
    peer->process.write(QByteArray::fromStdString(net::encodeMove(theirs) + net::kPass));
    QTRY_VERIFY_WITH_TIMEOUT(here.t.app->state().game.isDrawn(theirs) && here.t.app->state().game.CurPlayer() == 1,
                             kWait);
    QVERIFY(child<QLabel>(here.board, "Label2")->isVisible() && !child<QLabel>(here.board, "Note")->isVisible());

    // Heard last right before the kill; before a takeover, perhaps a heartbeat earlier.
    const bool killed = how == QLatin1String("killed");
    const int slack = 300 + (killed ? 0 : times.heartbeatMs);
    QElapsedTimer since;
    if (killed) {
        peer->process.kill();
        since.start();
    } else {
        const std::string id = how == QLatin1String("own taken over")
                                   ? here.link->findChild<MqttClient*>()->clientId()
                                   : peerId->toStdString();
        Usurper usurper(broker_->plainPort(), id);
        since.start();
        QVERIFY(usurper.accepted);
        if (how == QLatin1String("own taken over")) {
            // Told at once; the peer, silent since, after its silence.
            QTRY_VERIFY_WITH_TIMEOUT(here.closed(), 3000);
            QVERIFY(peer->line(QStringLiteral("ended"), shortTimes().silenceMs + 3000));
            QVERIFY2(since.elapsed() >= times.silenceMs - slack, qPrintable(QString::number(since.elapsed())));
            return;
        }
        QVERIFY(peer->line(QStringLiteral("ended"), 3000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(here.noteShown() || !here.t.app->board(), times.silenceMs + 5000);
    const qint64 noteAt = since.elapsed();
    QVERIFY2(here.noteShown(), "the game ended before the board said the other side was quiet");
    QTRY_VERIFY_WITH_TIMEOUT(here.closed(), times.silenceMs + 5000);
    const qint64 closedAt = since.elapsed();
    qInfo("quiet shown after %lld ms, the link closed after %lld ms", noteAt, closedAt);
    QVERIFY2(noteAt >= times.quietMs - slack && noteAt <= times.quietMs + 2000, qPrintable(QString::number(noteAt)));
    QVERIFY2(closedAt >= times.silenceMs - slack && closedAt <= times.silenceMs + 2000,
             qPrintable(QString::number(closedAt)));
    QVERIFY(here.t.app->menu()->isVisible());
}

QTEST_MAIN(TestVanishedPeer)
#include "test_vanished_peer.moc"
