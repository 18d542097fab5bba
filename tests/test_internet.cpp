// Internet play: two programs in one process meet by code through a mosquitto
// of the test's own, plain and with TLS, and play as over TCP/IP; third
// clients on the meeting's topic, a broker that goes and a peer that falls
// silent; the Russian errors of a wrong or expired code and of a broker out
// of reach; the remembered choices.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <set>

#include <sodium.h>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "link/ReadPump.h"
#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"
#include "meeting/MeetingWay.h"
#include "meeting/MqttClient.h"
#include "remote/RemoteOpponent.h"
#include "results/Score.h"
#include "support/Broker.h"
#include "support/FreePort.h"
#include "support/LinkWindows.h"
#include "support/MeetingSide.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"
#include "wire/MoveText.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");
const QString kNet = QStringLiteral("Сеть");
const QString kLinkClosed = QStringLiteral("Соединение закрыто!");
const QString kNobodyWaits =
    QStringLiteral("Под этим кодом никто не ждёт. Проверьте код встречи или попросите у другого игрока новый.");
constexpr int kWait = kMeetingWait;

MeetingTimes shortSilence()
{
    MeetingTimes t = shortTimes();
    t.heartbeatMs = 500;
    t.quietMs = 1500;
    t.silenceMs = 4000;
    return t;
}

// A program waiting under a code and another that came with it.
struct Met {
    Met(const Broker& broker, bool tls, const MeetingTimes& times = shortTimes())
        : a(tls ? broker.tlsServer() : broker.plainServer(), tls, {}, times),
          b(tls ? broker.tlsServer() : broker.plainServer(), tls, {}, times)
    {
        code = a.waitForCode();
        if (code.isEmpty())
            return;
        b.come(code);
        met = QTest::qWaitFor([&] { return a.board() && b.board(); }, kWait);
    }
    MeetingSide a, b;
    QString code;
    bool met = false;
};

// A client of the test's own on the meeting's topics: it hears both sides and says what it is told to.
struct Tap {
    Tap(const MeetingServer& server, const QString& code)
        : secrets(*MeetingSecrets::derive(*MeetingCode::parse(code.toStdString())))
    {
        QSignalSpy subscribed(&client, &MqttClient::subscribed);
        QObject::connect(&client, &MqttClient::connected, [&] { client.subscribe(secrets.topicRoot() + "/#"); });
        QObject::connect(&client, &MqttClient::message,
                         [this](const std::string& topic, const Bytes& payload) { heard.push_back({topic, payload}); });
        client.open(server, 30);
        ready = subscribed.wait(kWait);
    }
    MeetingSecrets secrets;
    MqttClient client;
    std::vector<std::pair<std::string, Bytes>> heard;
    bool ready = false;
};

// A guest of the test's own: it meets the waiting program with the code in its line,
// then says only what the test gives it, sealed as the program's own guest would.
struct PeerGuest {
    PeerGuest(MeetingSide& host, const MeetingServer& server)
    {
        const QString code = host.waitForCode();
        if (code.isEmpty())
            return;
        secrets = MeetingSecrets::derive(*MeetingCode::parse(code.toStdString()));
        handshake = std::make_unique<Handshake>(*secrets, Handshake::Role::Guest);
        QSignalSpy subscribed(&client, &MqttClient::subscribed);
        QObject::connect(&client, &MqttClient::connected, [&] { client.subscribe(secrets->topicRoot() + "/h"); });
        QObject::connect(&client, &MqttClient::message,
                         [this](const std::string&, const Bytes& payload) { handshake->accept(payload); });
        client.open(server, 30);
        if (!subscribed.wait(kWait))
            return;
        client.publish(secrets->topicRoot() + "/g", handshake->hello());
        met = QTest::qWaitFor([&] { return host.board() && handshake->keys(); }, kWait);
        if (met)
            channel = std::make_unique<SealedChannel>(*handshake->keys());
    }
    void send(const QByteArray& bytes)
    {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
        const std::size_t piece = SealedChannel::kContentBytes;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            client.publish(secrets->topicRoot() + "/g",
                           channel->seal(SealedChannel::Kind::Data, data + at,
                                         std::min<std::size_t>(piece, bytes.size() - at)));
    }
    std::optional<MeetingSecrets> secrets;
    std::unique_ptr<Handshake> handshake;
    std::unique_ptr<SealedChannel> channel;
    MqttClient client;
    bool met = false;
};

// Something on a port that is no broker: it says nothing, or answers as a web server and hangs up.
struct NotABroker {
    explicit NotABroker(bool answers)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, answers] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++callers;
                if (!answers)
                    continue;
                s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                s->disconnectFromHost();
            }
        });
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
    QTcpServer server;
    int callers = 0;
};

uint64_t dropsOf(const MeetingLink* link)
{
    const SealedChannel::Drops& d = link->drops();
    return d.unopened + d.replayed + d.early;
}
}  // namespace

class TestInternet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headlessMeeting();
    void everyFrameOneLengthOnTheWire();
    void meetingDeliversAsEveryLink();
    void wholeGameThroughTheBroker();
    void thirdClientsChangeNothing();
    void brokerGoneMidGame_data();
    void brokerGoneMidGame();
    void silentPeerEndsTheLink();
    void refusedMoveEndsTheGame();
    void fullQueueEndsTheConnection();
    void sealedFloodStaysBounded();
    void failuresReadRussian_data();
    void failuresReadRussian();
    void waitEnds_data();
    void waitEnds();
    void brokerOnlyWhenAsked();
    void choicesRemembered();

private:
    std::unique_ptr<Broker> broker_;
};

void TestInternet::initTestCase()
{
    QVERIFY(sodium_init() >= 0);
    broker_ = std::make_unique<Broker>();
    QVERIFY2(broker_->running(), qPrintable(broker_->error()));
    // The system's store, through OpenSSL's own variable: here only the test's CA is trusted.
    qputenv("SSL_CERT_FILE", broker_->caFile().toLocal8Bit());
}

// Two meetings without windows, a host and a guest with its code, and their links once they have met.
struct HeadlessPair {
    explicit HeadlessPair(const MeetingServer& server, const MeetingTimes& times = shortTimes())
        : host(server, times), guest(server, times)
    {
        QSignalSpy code(&host, &Meeting::codeReady);
        QObject::connect(&host, &Meeting::met, [&](MeetingLink* link, bool asGuest) { h.reset(link), hostAsGuest = asGuest; });
        QObject::connect(&guest, &Meeting::met, [&](MeetingLink* link, bool asGuest) { g.reset(link), guestAsGuest = asGuest; });
        host.host();
        codeShown = code.wait(kWait);
        if (!codeShown)
            return;
        guest.join(*MeetingCode::parse(code.at(0).at(0).toString().toStdString()));
        met = QTest::qWaitFor([&] { return h && g; }, kWait);
    }
    Meeting host, guest;
    std::unique_ptr<MeetingLink> h, g;
    bool hostAsGuest = true, guestAsGuest = false;
    bool codeShown = false, met = false;
};

// Without windows: a host shows a code once it listens, a guest with it meets
// it, bytes go both ways in order, and the guest's leaving ends the host's link.
void TestInternet::headlessMeeting()
{
    HeadlessPair m(serverOf(broker_->plainServer(), false));
    QVERIFY(m.codeShown);
    QVERIFY(m.met);
    MeetingLink* h = m.h.get();
    MeetingLink* g = m.g.get();
    QVERIFY(!m.hostAsGuest && m.guestAsGuest);

    QByteArray atHost, atGuest;
    connect(h, &Link::received, [&](const QByteArray& d) { atHost += d; });
    connect(g, &Link::received, [&](const QByteArray& d) { atGuest += d; });
    QSignalSpy hostEnded(h, &Link::ended);
    QByteArray sent;
    for (int i = 0; i < 50; ++i) {
        const QByteArray move = QByteArray("$V") + QByteArray::number(1000 + i);
        g->send(move);
        sent += move;
    }
    const QByteArray big(20000, 'x');  // more than one message holds
    g->send(big);
    h->send("$P");
    QTRY_COMPARE_WITH_TIMEOUT(atHost, sent + big, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(atGuest, QByteArray("$P"), kWait);
    QCOMPARE(dropsOf(h), uint64_t(0));

    g->close();
    QVERIFY(hostEnded.wait(kWait));
    QCOMPARE(hostEnded.size(), 1);
}

// A client on "#" hears the whole meeting: past the hello and its answer,
// every frame has one length, whether it carries a move, a pass, a text of
// several frames or a heartbeat, and a farewell.
void TestInternet::everyFrameOneLengthOnTheWire()
{
    const MeetingServer server = serverOf(broker_->plainServer(), false);
    MqttClient spy;
    std::vector<Bytes> frames;
    QSignalSpy subscribed(&spy, &MqttClient::subscribed);
    connect(&spy, &MqttClient::connected, [&] { spy.subscribe("#"); });
    connect(&spy, &MqttClient::message, [&](const std::string&, const Bytes& payload) { frames.push_back(payload); });
    spy.open(server, 30);
    QVERIFY(subscribed.wait(kWait));

    MeetingTimes times = shortTimes();
    times.heartbeatMs = 200;
    HeadlessPair m(server, times);
    QVERIFY(m.met);
    QByteArray atHost;
    connect(m.h.get(), &Link::received, [&](const QByteArray& d) { atHost += d; });
    const QByteArray text = "$T" + QByteArray(3 * SealedChannel::kContentBytes, 'w');
    for (const QByteArray& message : {QByteArray("$V0101"), QByteArray("$P"), QByteArray("$H0203"), text})
        m.g->send(message);
    QTRY_COMPARE_WITH_TIMEOUT(atHost, "$V0101$P$H0203" + text, kWait);
    // Three moves, a text of four frames, heartbeats from both sides, the farewell.
    const auto sealed = [&] {
        return std::count_if(frames.begin(), frames.end(), [](const Bytes& f) { return f[0] == 'S'; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(sealed() >= 3 + 4 + 2 * 3, kWait);
    m.g->close();
    QTRY_VERIFY_WITH_TIMEOUT(sealed() >= 3 + 4 + 2 * 3 + 1, kWait);
    std::set<std::size_t> handshakes, rest;
    for (const Bytes& frame : frames)
        (frame[0] == 'S' ? rest : handshakes).insert(frame.size());
    QCOMPARE(handshakes, std::set<std::size_t>{Handshake::kFrameBytes});
    QCOMPARE(rest, std::set<std::size_t>{SealedChannel::kFrameBytes});
}

// The meeting's link reads as every link does: a receiver that holds its
// first delivery in a box's nested loop gets nothing inside it, nor the end
// that comes meanwhile; what came goes on once it returns, without another
// byte, in deliveries of at most ReadPump::kDelivery bytes, and the other
// side's leave after it all.
void TestInternet::meetingDeliversAsEveryLink()
{
    HeadlessPair m(serverOf(broker_->plainServer(), false));
    QVERIFY(m.met);
    QByteArray sent;
    for (int i = 0; sent.size() < 5 * ReadPump::kDelivery; ++i)
        sent += "$V" + QByteArray::number(i % 10) + "3$P";
    const QByteArray first = sent.left(10), rest = sent.mid(10);
    QByteArray got;
    QList<qsizetype> sizes;
    int depth = 0, mostDepth = 0, endedAfter = -1;
    bool heldWhileOpen = false;
    connect(m.h.get(), &Link::received, [&](const QByteArray& d) {
        mostDepth = std::max(mostDepth, ++depth);
        got += d;
        sizes << d.size();
        if (sizes.size() == 1) {
            // As a box's exec() runs: the rest arrives, then the leave.
            m.g->send(rest);
            const bool arrived = QTest::qWaitFor([&] { return m.h->pendingBytes() == rest.size(); }, kWait);
            m.g->close();
            QTest::qWait(300);
            heldWhileOpen = arrived && got == first && endedAfter < 0;
        }
        --depth;
    });
    connect(m.h.get(), &Link::ended, [&] { endedAfter = int(got.size()); });
    m.g->send(first);
    QTRY_VERIFY_WITH_TIMEOUT(endedAfter >= 0, kWait);
    QVERIFY(heldWhileOpen);
    QCOMPARE(mostDepth, 1);
    QCOMPARE(got, sent);
    QCOMPARE(endedAfter, int(sent.size()));
    QVERIFY(sizes.size() > 5);
    for (qsizetype size : sizes)
        QVERIFY(size <= ReadPump::kDelivery);
}

// Through the TLS listener: the waiting side shows the code and copies it, the
// other pastes it and presses Enter; then a whole round as over TCP/IP, the
// next round opened by the waiting side, and a side that leaves.
void TestInternet::wholeGameThroughTheBroker()
{
    MeetingSide a(broker_->tlsServer(), true), b(broker_->tlsServer(), true);
    const QString code = a.waitForCode();
    QVERIFY2(!code.isEmpty(), qPrintable(a.line()));
    QVERIFY(child<QPushButton>(a.tcp(), "Copy")->isVisible());
    QVERIFY(child<QLabel>(a.tcp(), "Addresses")->geometry().bottom() < a.tcp()->height());
    click(a.tcp(), "Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    b.come(QGuiApplication::clipboard()->text().remove(QLatin1Char('-')));
    QTRY_VERIFY_WITH_TIMEOUT(a.board() && b.board(), kWait);

    for (MeetingSide* side : {&a, &b}) {
        QVERIFY(side->tcp() && !side->tcp()->isVisible());
        QCOMPARE(side->board()->windowTitle(), QStringLiteral("Игра вдвоем по сети"));
        QCOMPARE(text(side->board(), "Label4"), kNet);
        QVERIFY(side->link());
    }
    QCOMPARE(text(b.board(), "Label2"), kPlayer1);
    QCOMPARE(text(a.board(), "Label2"), kNet);

    playLinkedRound(*a.t.app, *b.t.app, kNet, 3);
    if (QTest::currentTestFailed())
        return;
    compareMirrored(a.s(), b.s());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.s().game.BoxCount1(), b.s().game.BoxCount2());
    QCOMPARE(a.s().game.BoxCount2(), b.s().game.BoxCount1());
    for (MeetingSide* side : {&a, &b}) {
        QCOMPARE(side->t.messages->count(QStringLiteral("Раунд закончен!")), 1);
        QVERIFY(side->t.app->score() && side->t.app->score()->isVisible());
        QCOMPARE(dropsOf(side->link()), uint64_t(0));
    }

    // Round 2 is the waiting side's; its move waits on the other side until OK there.
    click(a.t.app->score(), "Command1");
    clickLine1(a.board(), line1Index(1, 1));
    QCOMPARE(text(a.board(), "Label2"), kNet);
    QTRY_COMPARE_WITH_TIMEOUT(b.remote()->session().heldMessages(), size_t(2), kWait);
    click(b.t.app->score(), "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(b.s().game.CurPlayer(), uint8_t(1), kWait);
    QCOMPARE(b.s().game.VLine()[1][1], kDrawn);
    QCOMPARE(text(b.board(), "Label2"), kPlayer1);

    // b leaves; a is told at once and goes back to the menu without a question.
    b.t.messages->answers.push_back(MsgAnswer::Yes);
    b.board()->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !b.board() && !a.tcp() && !b.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QCOMPARE(b.t.messages->count(kLinkClosed), 0);
}

// Once the two have met, clients of the test's own on the meeting's topic say
// hello with a wrong code and with the right one, replay, reorder and change
// what the two sent, and flood the topic: the boards stay as they were, and
// the game goes on.
void TestInternet::thirdClientsChangeNothing()
{
    Met m(*broker_, false);
    QVERIFY(m.met);
    const MeetingServer server = serverOf(broker_->plainServer(), false);
    Tap tap(server, m.code);
    QVERIFY(tap.ready);
    const std::vector<Edge> edges = shuffledEdges(5);
    // Moves by whichever side holds the turn, each waited for on the other side.
    const auto play = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            MeetingSide& mover = m.b.s().game.CurPlayer() == 1 ? m.b : m.a;
            MeetingSide& other = &mover == &m.b ? m.a : m.b;
            clickEdge(mover.board(), edges[i]);
            const bool passed = mover.s().game.CurPlayer() == 2;
            QTRY_VERIFY_WITH_TIMEOUT(
                other.s().game.isDrawn(edges[i]) && (other.s().game.CurPlayer() == 1) == passed, kWait);
        }
    };
    // A few moves the tap hears.
    play(0, 6);
    QTRY_VERIFY_WITH_TIMEOUT(tap.heard.size() >= 6, kWait);
    const std::vector<std::pair<std::string, Bytes>> heard = tap.heard;
    const QString before = stateOf(m.a.s(), m.a.board()) + stateOf(m.b.s(), m.b.board());
    const uint64_t dropsBefore = dropsOf(m.a.link()) + dropsOf(m.b.link());

    const std::string root = tap.secrets.topicRoot();
    uint64_t sent = 0;
    const auto say = [&](const std::string& topic, const Bytes& payload) {
        tap.client.publish(topic, payload);
        ++sent;
    };
    for (const char* side : {"/g", "/h"}) {
        // Hellos, with a wrong code and with the right one.
        say(root + side, Handshake(*MeetingSecrets::derive(*MeetingCode::parse("0000-0000-0001")),
                                   Handshake::Role::Guest).hello());
        say(root + side, Handshake(tap.secrets, Handshake::Role::Guest).hello());
        // What the two said, again, backwards, and with a byte changed.
        for (const auto& [topic, payload] : heard)
            say(topic, payload);
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            say(it->first, it->second);
        for (auto [topic, payload] : heard) {
            payload[payload.size() / 2] ^= 0x40;
            say(topic, payload);
        }
    }
    // A flood of noise, some of it sealed-looking, some larger than any message.
    for (int i = 0; i < 2000; ++i) {
        Bytes noise(1 + randombytes_uniform(MqttClient::kMaxPayload));
        randombytes_buf(noise.data(), noise.size());
        if (i % 2)
            noise[0] = 'S';
        say(root + (i % 2 ? "/g" : "/h"), noise);
    }
    tap.client.publish(root + "/g", Bytes(1 << 20, 'S'));
    tap.client.publish(root + "/h", Bytes(1 << 20, 'S'));
    // Every piece reached one side or the other and was dropped there, bar the guest's
    // hellos at the host, which it takes as nothing (the right code's is another guest's).
    QTRY_VERIFY_WITH_TIMEOUT(dropsOf(m.a.link()) + dropsOf(m.b.link()) - dropsBefore >= sent - 4, 20000);
    QTest::qWait(200);
    QCOMPARE(stateOf(m.a.s(), m.a.board()) + stateOf(m.b.s(), m.b.board()), before);
    QVERIFY(m.a.t.messages->asked.empty() && m.b.t.messages->asked.empty());

    // The game goes on as before.
    play(6, 40);
    if (QTest::currentTestFailed())
        return;
    compareMirrored(m.a.s(), m.b.s());
}

void TestInternet::brokerGoneMidGame_data()
{
    QTest::addColumn<bool>("leaving");
    QTest::newRow("both playing") << false;
    QTest::newRow("one side leaving as it goes") << true;
}

// The broker stops in the middle of the game: "Соединение закрыто!" on both
// sides, or only on the other if one leaves before it has heard of it.
void TestInternet::brokerGoneMidGame()
{
    QFETCH(bool, leaving);
    Broker broker;
    QVERIFY2(broker.running(), qPrintable(broker.error()));
    Met m(broker, false);
    QVERIFY(m.met);
    clickLine1(m.b.board(), line1Index(2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(m.a.s().game.VLine()[2][2] == kDrawn, kWait);
    broker.stop();
    if (leaving) {
        m.a.t.messages->answers.push_back(MsgAnswer::Yes);
        m.a.board()->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    }
    QTRY_COMPARE_WITH_TIMEOUT(m.b.t.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!m.a.board() && !m.b.board(), kWait);
    QTest::qWait(100);
    QCOMPARE(m.a.t.messages->count(kLinkClosed), leaving ? 0 : 1);
    QVERIFY(m.a.t.app->menu()->isVisible() && m.b.t.app->menu()->isVisible());
}

// A guest of the test's own meets the waiting program and then says nothing:
// after the quiet time the board says so in place of its turn line, a
// heartbeat brings the line back, and after the silence that follows the
// program reads "Соединение закрыто!".
void TestInternet::silentPeerEndsTheLink()
{
    const MeetingTimes times = shortSilence();
    MeetingSide a(broker_->plainServer(), false, {}, times);
    PeerGuest peer(a, serverOf(broker_->plainServer(), false));
    QVERIFY(peer.met);
    QCOMPARE(text(a.board(), "Label2"), kNet);
    const auto quietShown = [&] {
        return a.board() && child<QLabel>(a.board(), "Note")->isVisible()
            && text(a.board(), "Note") == QStringLiteral("Соперник не отвечает…")
            && !child<QLabel>(a.board(), "Label1")->isVisible() && !child<QLabel>(a.board(), "Label2")->isVisible();
    };

    // Half the quiet time: the turn line as it was.
    QTest::qWait(times.quietMs / 2);
    QVERIFY(!quietShown() && child<QLabel>(a.board(), "Label2")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(quietShown(), kWait);
    QVERIFY(a.t.messages->asked.empty());

    peer.client.publish(peer.secrets->topicRoot() + "/g", peer.channel->seal(SealedChannel::Kind::KeepAlive, nullptr, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(a.board(), "Note")->isVisible(), kWait);
    QVERIFY(child<QLabel>(a.board(), "Label1")->isVisible() && child<QLabel>(a.board(), "Label2")->isVisible());
    QCOMPARE(text(a.board(), "Label2"), kNet);

    QTRY_VERIFY_WITH_TIMEOUT(quietShown(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board(), kWait);
}

// The broker refuses what the players publish from the middle of a game on,
// though it keeps them connected: the move it refused ends the game of the
// side that made it with "Соединение закрыто!", at once, not a minute later
// when the silence would.
void TestInternet::refusedMoveEndsTheGame()
{
    Broker broker;
    QVERIFY2(broker.running(), qPrintable(broker.error()));
    MeetingTimes patient = shortTimes();
    patient.silenceMs = 60000;
    Met m(broker, false, patient);
    QVERIFY(m.met);
    clickLine1(m.b.board(), line1Index(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(m.a.s().game.CurPlayer(), uint8_t(1), kWait);
    QVERIFY(broker.refusePublishing());

    clickLine1(m.a.board(), line1Index(3, 3));
    QCOMPARE(m.a.s().game.VLine()[3][3], kDrawn);
    QTRY_COMPARE_WITH_TIMEOUT(m.a.t.messages->count(kLinkClosed), 1, kWait);
    QCOMPARE(m.a.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QTRY_VERIFY_WITH_TIMEOUT(!m.a.board() && !m.a.tcp(), kWait);
    QVERIFY(m.a.t.app->menu()->isVisible());
    QCOMPARE(m.b.s().game.VLine()[3][3], kFree);
}

// A receiver that does not return (a box's nested loop in its handler) while
// more messages come than the client holds for it: what it held arrives in
// order, and then the connection ends; what came after is not lost unnoticed.
void TestInternet::fullQueueEndsTheConnection()
{
    const MeetingServer server = serverOf(broker_->plainServer(), false);
    const std::string topic = "tromel/full-queue";
    MqttClient receiver, tap, sender;
    for (MqttClient* client : {&receiver, &tap}) {
        QSignalSpy subscribed(client, &MqttClient::subscribed);
        connect(client, &MqttClient::connected, [client, topic] { client->subscribe(topic); });
        client->open(server, 30);
        QVERIFY(subscribed.wait(kWait));
    }
    QSignalSpy senderUp(&sender, &MqttClient::connected);
    sender.open(server, 30);
    QVERIFY(senderUp.wait(kWait));

    // Twice what the client holds: enough beyond it that the receiver, reading a little behind the tap,
    // still overflows, and few enough that a slow (sanitized, loaded) machine taps them all in time.
    const int total = 2 * static_cast<int>(MqttClient::kMaxQueued);
    int tapped = 0;
    connect(&tap, &MqttClient::message, [&](const std::string&, const Bytes&) { ++tapped; });
    QSignalSpy lost(&receiver, &MqttClient::lost);
    std::vector<int> got;
    connect(&receiver, &MqttClient::message, [&](const std::string&, const Bytes& payload) {
        got.push_back(std::stoi(std::string(payload.begin(), payload.end())));
        if (got.size() != 1)
            return;
        // A nested loop as a box's exec() runs, until the broker has passed
        // everything on and a moment more, for the receiver to read it too.
        QEventLoop box;
        QElapsedTimer allTapped;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            if (tapped == total && !allTapped.isValid())
                allTapped.start();
            if (allTapped.isValid() && allTapped.elapsed() > 1000)
                box.quit();
        });
        look.start(10);
        QTimer::singleShot(4 * kWait, &box, &QEventLoop::quit);
        box.exec();
    });
    for (int i = 0; i < total; ++i) {
        const std::string number = std::to_string(i);
        sender.publish(topic, Bytes(number.begin(), number.end()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(tapped, total, kWait);
    QVERIFY2(got.size() > MqttClient::kMaxQueued && got.size() < std::size_t(total), qPrintable(QString::number(got.size())));
    for (std::size_t i = 0; i < got.size(); ++i)
        QCOMPARE(got[i], int(i));
}

// The other side, with the code, floods the game with sealed moves and noise:
// what waits in the program stays within its bound, the window keeps turning,
// and the last move counts.
void TestInternet::sealedFloodStaysBounded()
{
    MeetingSide a(broker_->plainServer());
    PeerGuest peer(a, serverOf(broker_->plainServer(), false));
    QVERIFY(peer.met);
    QByteArray flood = QByteArray("$V33$H33$P").repeated(30000);
    QByteArray noise(1 << 20, '#');
    for (char& c : noise)
        c = static_cast<char>(randombytes_uniform(255) + 1) == '$' ? '#' : static_cast<char>(randombytes_uniform(255) + 1);
    flood += noise;
    flood += net::encodeMove({EdgeKind::Horizontal, 10, 12}).c_str();

    int mostPending = 0, ticks = 0;
    std::size_t mostHeld = 0;
    QTimer sampler;
    sampler.setInterval(0);
    connect(&sampler, &QTimer::timeout, [&] {
        ++ticks;
        if (!a.link())
            return;
        mostPending = std::max(mostPending, a.link()->pendingBytes());
        mostHeld = std::max(mostHeld, a.remote()->session().heldMessages());
    });
    sampler.start();
    peer.send(flood);
    QTRY_VERIFY_WITH_TIMEOUT(a.s().game.HLine()[10][12] == kDrawn, 60000);
    QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
    QVERIFY2(mostPending <= MeetingLink::kMaxPending + MqttClient::kMaxPayload, qPrintable(QString::number(mostPending)));
    QCOMPARE(mostHeld, size_t(0));
    QCOMPARE(a.s().game.BoxCount2(), int16_t(1));
    QVERIFY(brokenInvariant(a.s(), a.board()).isEmpty());
    QCOMPARE(dropsOf(a.link()), uint64_t(0));
}

void TestInternet::failuresReadRussian_data()
{
    QTest::addColumn<QString>("server");  // empty: the test's plain listener
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("guest");
    QTest::addColumn<QString>("code");  // typed by the guest; "wrong": a valid code nobody waits under
    QTest::addColumn<QString>("error");
    const QString unreachable = QStringLiteral("127.0.0.1:%1").arg(freePort());
    QTest::newRow("wrong code") << "" << false << true << "wrong" << kNobodyWaits;
    QTest::newRow("not a code") << "" << false << true << "4829-1533" << "Код встречи — это двенадцать цифр, например 4829-1533-7104.";
    QTest::newRow("not a server") << "games example:1883" << false << true << "4829-1533-7104"
                                  << "Сервер встреч записывается как имя или адрес и порт, например myserver.example.org:8883.";
    QTest::newRow("unreachable, waiting") << unreachable << false << false << ""
                                          << QStringLiteral("Сервер встреч %1 недоступен.").arg(unreachable);
    QTest::newRow("unreachable, coming") << unreachable << true << true << "4829-1533-7104"
                                         << QStringLiteral("Сервер встреч %1 недоступен.").arg(unreachable);
    QTest::newRow("a server that says nothing") << "silent" << false << false << ""
                                                << "Сервер встреч %1 не ответил.";
    QTest::newRow("a web server") << "web" << false << true << "4829-1533-7104"
                                  << "Сервер встреч %1 недоступен.";
    QTest::newRow("TLS to a plain listener") << "plain" << true << false << ""
                                             << "Сервер встреч %1 не прошёл проверку TLS (или не говорит по TLS).";
}

// Each failure shows one "Error" box in Russian, and the role's controls come back.
void TestInternet::failuresReadRussian()
{
    QFETCH(QString, server);
    QFETCH(bool, tls);
    QFETCH(bool, guest);
    QFETCH(QString, code);
    QFETCH(QString, error);
    NotABroker silent(false), web(true);
    if (server.isEmpty() || server == QLatin1String("plain"))
        server = broker_->plainServer();
    else if (server == QLatin1String("silent"))
        server = silent.address();
    else if (server == QLatin1String("web"))
        server = web.address();
    if (error.contains(QLatin1String("%1")))
        error = error.arg(server);
    MeetingSide side(server, tls);
    if (guest) {
        if (code == QLatin1String("wrong")) {
            // Someone waits, under another code.
            MeetingSide host(broker_->plainServer());
            const QString waiting = host.waitForCode();
            QVERIFY(!waiting.isEmpty());
            code = waiting.left(13) + QString::number((waiting.right(1).toInt() + 1) % 10);
        }
        side.come(code);
    } else {
        clickOption(side.tcp(), "Option2");
        click(side.tcp(), "Command2");
    }
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->asked.size(), size_t(1), kWait);
    const AskedBox& box = side.t.messages->asked.front();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.text, error);
    QCOMPARE(roleControls(side.tcp()), guest ? kCallerControls : kWaiterControls);
    QVERIFY(child<QCheckBox>(side.tcp(), "Internet")->isEnabled());
    QVERIFY(!side.board());
}

// Nobody comes: the wait ends with "Время ожидания истекло", and the code is no good any more.
void TestInternet::waitEnds_data()
{
    QTest::addColumn<QString>("end");  // the button that ends the wait; empty: the wait runs out
    QTest::newRow("runs out") << QString();
    QTest::newRow("Закрыть порт") << QStringLiteral("Command3");
    QTest::newRow("Отмена") << QStringLiteral("Command4");
}

// However the wait ends, its code is no good any more; run out, it says so in the line.
void TestInternet::waitEnds()
{
    QFETCH(QString, end);
    MeetingSide a(broker_->plainServer());
    const QString code = a.waitForCode();
    QVERIFY(!code.isEmpty());
    if (end.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(a.line(), QStringLiteral("Время ожидания истекло"), kWait);
        QVERIFY(a.lineShown());
        QVERIFY(!child<QPushButton>(a.tcp(), "Copy")->isVisible());
        QVERIFY(a.t.messages->asked.empty());
    } else {
        click(a.tcp(), qPrintable(end));
    }
    if (a.tcp())
        QCOMPARE(roleControls(a.tcp()), kWaiterControls);

    MeetingSide b(broker_->plainServer());
    b.come(code);
    QTRY_COMPARE_WITH_TIMEOUT(b.t.messages->asked.size(), size_t(1), kWait);
    QCOMPARE(b.t.messages->asked.front().text, kNobodyWaits);
    QVERIFY(!a.board() && !b.board());
    if (end == QLatin1String("Command4")) {
        QTRY_VERIFY(!a.tcp());
        return;
    }
    // "Закрыть порт" takes the line away.
    click(a.tcp(), "Command3");
    QVERIFY(!a.lineShown());
}

// With the box off both buttons play over TCP/IP and the meeting server hears
// nothing; with it on, nothing either until a button is pressed.
void TestInternet::brokerOnlyWhenAsked()
{
    NotABroker server(false);
    qputenv("TROMEL_PORT", QByteArray::number(freePort()));
    MeetingSide side(server.address());
    tick(side.tcp(), "Internet");
    clickOption(side.tcp(), "Option2");
    click(side.tcp(), "Command2");
    QVERIFY(side.line().startsWith(QStringLiteral("Порт ")));
    click(side.tcp(), "Command3");
    clickOption(side.tcp(), "Option1");
    side.come(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->asked.size(), size_t(1), kWait);  // nobody listens on the port
    tick(side.tcp(), "Internet");
    QTest::qWait(300);
    QCOMPARE(server.callers, 0);

    clickOption(side.tcp(), "Option2");
    click(side.tcp(), "Command2");
    QTRY_COMPARE_WITH_TIMEOUT(server.callers, 1, kWait);
    click(side.tcp(), "Command4");
}

// The box, the server and "TLS" come back in the next run; a code typed is not kept.
void TestInternet::choicesRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        MeetingSide fresh({}, false, file);
        QVERIFY(!child<QCheckBox>(fresh.tcp(), "Internet")->isChecked());
        // The public servers, which speak TLS alone.
        QVERIFY(child<QLineEdit>(fresh.tcp(), "Server")->text().isEmpty());
        QVERIFY(child<QCheckBox>(fresh.tcp(), "Tls")->isChecked());
        // The server's row counts only with the box checked, TLS only for a server written in.
        QVERIFY(!child<QLineEdit>(fresh.tcp(), "Server")->isEnabled() && !child<QCheckBox>(fresh.tcp(), "Tls")->isEnabled());
        tick(fresh.tcp(), "Internet");
        QVERIFY(child<QLineEdit>(fresh.tcp(), "Server")->isEnabled() && !child<QCheckBox>(fresh.tcp(), "Tls")->isEnabled());
        QTest::keyClicks(child<QLineEdit>(fresh.tcp(), "Server"), QStringLiteral("games.example.org"));
        QVERIFY(child<QCheckBox>(fresh.tcp(), "Tls")->isEnabled());
        child<QLineEdit>(fresh.tcp(), "Server")->clear();
        tick(fresh.tcp(), "Internet");
    }
    {
        MeetingSide first(QStringLiteral("127.0.0.1:%1").arg(freePort()), false, file);
        first.come(QStringLiteral("4829-1533-7104"));
        QTRY_COMPARE_WITH_TIMEOUT(first.t.messages->asked.size(), size_t(1), kWait);
    }
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("internet/enabled")).toString(), QStringLiteral("true"));
    QCOMPARE(stored.value(QStringLiteral("internet/tls")).toString(), QStringLiteral("false"));
    QVERIFY(stored.value(QStringLiteral("tcp/host")).toString().isEmpty());
    MeetingSide next({}, false, file);
    QVERIFY(child<QCheckBox>(next.tcp(), "Internet")->isChecked());
    QVERIFY(child<QLineEdit>(next.tcp(), "Server")->text().startsWith(QStringLiteral("127.0.0.1:")));
    QCOMPARE(child<QLineEdit>(next.tcp(), "Server")->text(), stored.value(QStringLiteral("internet/server")).toString());
    QVERIFY(!child<QCheckBox>(next.tcp(), "Tls")->isChecked());
    QVERIFY(child<QLineEdit>(next.tcp(), "Text1")->text().isEmpty());
}

QTEST_MAIN(TestInternet)
#include "test_internet.moc"
