// Network play: two programs in one process joined through real sockets on
// 127.0.0.1, the settings window's roles and errors, a peer of the test's
// own that ends the connection or floods it, and a send the network refuses.
// What the board does with what arrives is tested once for every link, in
// test_remote_board.

#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "remote/RemoteOpponent.h"
#include "results/Score.h"
#include "support/FreePort.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/DsSocket.h"
#include "tcp/TCP.h"
#include "wire/MoveText.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");
const QString kNet = QStringLiteral("Сеть");
const QString kLinkClosed = QStringLiteral("Соединение закрыто!");
const QString kToMenu = QStringLiteral("Выход в меню");
constexpr int kWait = 10000;

// A port nobody listens on, so that parallel runs never meet.
bool portIsFree(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, port);
}


int drawnInnerEdges(const Module1& s)
{
    int n = 0;
    for (const Edge& e : innerEdges())
        n += s.game.isDrawn(e);
    return n;
}

RemoteOpponent* remoteOf(BoardWindow* board) { return board ? qobject_cast<RemoteOpponent*>(board->opponent()) : nullptr; }

// One program with the network settings window open.
struct Side {
    Side()
    {
        t.app->showMenu();
        QTest::mouseClick(child<QPushButton>(t.app->menu(), "Command4"), Qt::LeftButton);
    }
    TCP* tcp() const { return qobject_cast<TCP*>(t.app->tcp()); }
    BoardWindow* board() const { return t.app->board(); }
    RemoteOpponent* remote() const { return remoteOf(board()); }
    Module1& s() { return t.app->state(); }
    void wait() { clickOption(tcp(), "Option2"), click(tcp(), "Command2"); }
    void connectTo(const QString& host)
    {
        child<QLineEdit>(tcp(), "Text1")->setText(host);
        click(tcp(), "Command1");
    }
    TestApp t;
};

// Two programs: a waits, b connects.
struct Pair {
    Pair() : port(freePort())
    {
        qputenv("TROMEL_PORT", QByteArray::number(port));
        a = std::make_unique<Side>();
        b = std::make_unique<Side>();
        a->wait();
        b->connectTo(QStringLiteral("127.0.0.1"));
        linked = QTest::qWaitFor([&] { return a->board() && b->board(); }, kWait);
    }
    quint16 port;
    std::unique_ptr<Side> a, b;
    bool linked = false;
};

// A program waiting for the other machine, and in its place a peer of the test's own.
struct PeerOfOurOwn {
    PeerOfOurOwn() : port(freePort())
    {
        qputenv("TROMEL_PORT", QByteArray::number(port));
        a = std::make_unique<Side>();
        a->wait();
        peer.connectToHost(QHostAddress::LocalHost, port);
        linked = QTest::qWaitFor([&] { return a->board() && peer.state() == QAbstractSocket::ConnectedState; }, kWait);
    }
    quint16 port;
    std::unique_ptr<Side> a;
    QTcpSocket peer;
    bool linked = false;
};

// A program waiting for the other machine, and in its place a bare socket of
// the test's own that never reads and never closes until it goes: unlike a
// QTcpSocket, it does not hang up when the program shuts its sending half.
struct BarePeer {
    BarePeer() : port(freePort())
    {
        qputenv("TROMEL_PORT", QByteArray::number(port));
        a = std::make_unique<Side>();
        a->wait();
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        linked = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
                 QTest::qWaitFor([&] { return a->board() != nullptr; }, kWait);
    }
    ~BarePeer()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool send(const QByteArray& bytes) const { return ::write(fd, bytes.constData(), bytes.size()) == bytes.size(); }
    quint16 port;
    std::unique_ptr<Side> a;
    int fd = -1;
    bool linked = false;
};

// The peer ends the link: an orderly close, or a reset that drops what is unsent.
void endLink(QTcpSocket& peer, bool reset)
{
    if (reset) {
        const linger now{1, 0};
        setsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        peer.abort();
    } else {
        peer.disconnectFromHost();
    }
}

void triggerToMenu(BoardWindow* board) { board->findChild<QAction*>(QStringLiteral("tomenu"))->trigger(); }
}  // namespace

class TestNetwork : public QObject {
    Q_OBJECT
private slots:
    void wholeGameOverTheLink();
    void failedSendEndsTheLink_data();
    void failedSendEndsTheLink();
    void peerEndsTheLink_data();
    void peerEndsTheLink();
    void floodLeavesMemoryBoundedAndWindowResponsive();
    void connectErrors();
    void connectTimeoutReadsRussian();
    void closePortAndCancelFromEveryState_data();
    void closePortAndCancelFromEveryState();
    void addressLineWhileWaiting_data();
    void addressLineWhileWaiting();
    void reachableAddresses_data();
    void reachableAddresses();
};

void TestNetwork::wholeGameOverTheLink()
{
    Pair p;
    QVERIFY(p.linked);
    Side& a = *p.a;
    Side& b = *p.b;
    for (Side* side : {&a, &b}) {
        QVERIFY(side->tcp() && !side->tcp()->isVisible());
        QCOMPARE(side->board()->windowTitle(), QStringLiteral("Игра вдвоем по сети"));
        QCOMPARE(text(side->board(), "Label4"), kNet);
        QCOMPARE(text(side->board(), "Label9"), kNet);
        QVERIFY(!side->board()->findChild<QAction*>(QStringLiteral("new1"))->isEnabled());
    }
    QCOMPARE(text(b.board(), "Label2"), kPlayer1);
    QCOMPARE(text(a.board(), "Label2"), kNet);

    // The waiting side took its caller and listens no more.
    QTcpSocket intruder;
    intruder.connectToHost(QHostAddress::LocalHost, p.port);
    QTRY_COMPARE_WITH_TIMEOUT(intruder.error(), QAbstractSocket::ConnectionRefusedError, kWait);

    playLinkedRound(*a.t.app, *b.t.app, kNet, 3);
    if (QTest::currentTestFailed())
        return;
    compareMirrored(a.s(), b.s());
    if (QTest::currentTestFailed())
        return;
    for (Side* side : {&a, &b}) {
        QCOMPARE(side->t.messages->count(QStringLiteral("Раунд закончен!")), 1);
        QVERIFY(side->t.app->score() && side->t.app->score()->isVisible());
        QCOMPARE(text(side->t.app->score(), "Label3"), kNet);
        QVERIFY(!side->board()->isEnabled());
    }
    QCOMPARE(text(a.t.app->score(), "Label4"), text(b.t.app->score(), "Label5"));

    // Round 2 is the waiting side's. Its first move reaches the other side
    // while that side's results are still up: it waits there for OK.
    click(a.t.app->score(), "Command1");
    QCOMPARE(a.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(a.board(), "Label2"), kPlayer1);
    clickLine1(a.board(), line1Index(1, 1));
    QCOMPARE(text(a.board(), "Label2"), kNet);
    QTRY_COMPARE_WITH_TIMEOUT(b.remote()->session().heldMessages(), size_t(2), kWait);
    QCOMPARE(b.s().game.ownedBoxes(), kBoxes);
    click(b.t.app->score(), "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(b.s().game.CurPlayer(), uint8_t(1), kWait);
    QCOMPARE(drawnInnerEdges(b.s()), 1);
    QCOMPARE(b.s().game.VLine()[1][1], kDrawn);
    QCOMPARE(text(b.board(), "Label2"), kPlayer1);
    QVERIFY(b.board()->isEnabled());

    // b leaves; a is told and goes back to the menu without a question.
    b.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(b.board());
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !b.board() && !a.tcp() && !b.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QVERIFY(b.t.app->menu() && b.t.app->menu()->isVisible());
    QCOMPARE(b.t.messages->count(kLinkClosed), 0);
    QCOMPARE(a.t.messages->unanswered, 0);
    QCOMPARE(a.s().LinkClosed, kTrue);
    QVERIFY(portIsFree(p.port));
}

void TestNetwork::failedSendEndsTheLink_data()
{
    QTest::addColumn<bool>("boxOpen");
    QTest::newRow("found at once") << false;
    QTest::newRow("found while a box is open") << true;
}

// The network refuses what this side writes (its sending half is shut): the
// player's move cannot go out, and the game ends with "Соединение закрыто!"
// as when the other side closes, once no box is open.
void TestNetwork::failedSendEndsTheLink()
{
    QFETCH(bool, boxOpen);
    BarePeer f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    QVERIFY(f.send(QByteArray::fromStdString(net::encodeMove({EdgeKind::Vertical, 3, 3})) + "$P"));
    QTRY_COMPARE_WITH_TIMEOUT(a.s().game.CurPlayer(), uint8_t(1), kWait);
    auto* socket = a.board()->findChild<QTcpSocket*>();
    QVERIFY(socket);
    QCOMPARE(::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR), 0);

    bool stayedWhileOpen = false;
    a.t.messages->nestedLoops = true;
    a.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != kToMenu)
            return;
        QTest::qWait(300);
        stayedWhileOpen = a.board() && a.board()->isVisible() && a.t.messages->count(kLinkClosed) == 0;
    };
    clickLine1(a.board(), line1Index(9, 9));
    QCOMPARE(a.s().game.VLine()[9][9], kDrawn);
    if (boxOpen) {
        a.t.messages->answers.push_back(MsgAnswer::No);
        triggerToMenu(a.board());
        QVERIFY(stayedWhileOpen);
    }
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QCOMPARE(a.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(a.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QCOMPARE(a.s().LinkClosed, kTrue);
    QVERIFY(portIsFree(f.port));
}

void TestNetwork::peerEndsTheLink_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("the peer closes") << false;
    QTest::newRow("the peer resets") << true;
}

// However the peer ends the connection, what it sent before counts, and the
// game ends with "Соединение закрыто!"; the port is free again.
void TestNetwork::peerEndsTheLink()
{
    QFETCH(bool, reset);
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    f.peer.write("$V33$P");
    QVERIFY(f.peer.waitForBytesWritten(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(a.s().game.CurPlayer(), uint8_t(1), kWait);
    endLink(f.peer, reset);
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QCOMPARE(a.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(a.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QCOMPARE(a.s().LinkClosed, kTrue);
    QCOMPARE(a.t.programEnds, 0);
    QVERIFY(portIsFree(f.port));
}

// A peer that sends tens of thousands of messages and megabytes of noise: the
// receiving side reads it piece by piece, holds little, and its event loop runs.
void TestNetwork::floodLeavesMemoryBoundedAndWindowResponsive()
{
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    QTcpSocket& peer = f.peer;

    QByteArray flood = QByteArray("$V33$H33$P").repeated(30000);
    std::mt19937 gen(9);
    QByteArray noise(4 << 20, '\0');
    for (char& c : noise)
        c = static_cast<char>(gen() % 255 + 1) == '$' ? '#' : static_cast<char>(gen() % 255 + 1);
    flood += noise;
    flood += net::encodeMove({EdgeKind::Horizontal, 10, 12}).c_str();

    qint64 mostWaiting = 0;
    std::size_t mostHeld = 0, mostBuffered = 0;
    int ticks = 0;
    QTimer sampler;
    sampler.setInterval(0);
    connect(&sampler, &QTimer::timeout, [&] {
        ++ticks;
        if (!a.board())
            return;
        if (auto* socket = a.board()->findChild<QTcpSocket*>())
            mostWaiting = std::max(mostWaiting, socket->bytesAvailable());
        mostHeld = std::max(mostHeld, a.remote()->session().heldMessages());
        mostBuffered = std::max(mostBuffered, a.remote()->session().bufferedBytes());
    });
    sampler.start();
    peer.write(flood);
    QTRY_VERIFY_WITH_TIMEOUT(a.s().game.HLine()[10][12] == kDrawn, 60000);
    const int ticksDuringFlood = ticks;
    bool singleShotRan = false;
    QTimer::singleShot(0, [&] { singleShotRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(singleShotRan, kWait);

    QVERIFY2(ticksDuringFlood > 10, qPrintable(QString::number(ticksDuringFlood)));
    QVERIFY(mostWaiting <= ReadPump::kDelivery);
    QCOMPARE(mostHeld, size_t(0));
    QVERIFY(mostBuffered <= 3);
    QCOMPARE(a.s().game.BoxCount2(), int16_t(1));
    QVERIFY(brokenInvariant(a.s(), a.board()).isEmpty());
}

void TestNetwork::connectErrors()
{
    const quint16 port = freePort();
    qputenv("TROMEL_PORT", QByteArray::number(port));
    // Nobody listens: the refusal comes after Connect has returned.
    Side client;
    client.connectTo(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE_WITH_TIMEOUT(client.t.messages->asked.size(), size_t(1), kWait);
    QCOMPARE(client.t.messages->asked[0].title, QStringLiteral("Error"));
    QCOMPARE(client.t.messages->asked[0].icon, MsgIcon::Critical);
    QVERIFY(!client.t.messages->asked[0].text.isEmpty());
    QCOMPARE(roleControls(client.tcp()), kCallerControls);
    QVERIFY(!client.board());

    // An empty host is passed on as it is; its failure is shown the same way.
    client.connectTo(QString());
    QTRY_COMPARE_WITH_TIMEOUT(client.t.messages->asked.size(), size_t(2), kWait);
    QCOMPARE(client.t.messages->asked[1].title, QStringLiteral("Error"));
    QCOMPARE(roleControls(client.tcp()), kCallerControls);

    // The port is taken: listening fails at once.
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::Any, port));
    Side server;
    server.wait();
    QVERIFY(!child<QLabel>(server.tcp(), "Addresses")->isVisibleTo(server.tcp()));
    QCOMPARE(server.t.messages->asked.size(), size_t(1));
    QCOMPARE(server.t.messages->asked[0].title, QStringLiteral("Error"));
    QCOMPARE(server.t.messages->asked[0].icon, MsgIcon::Critical);
    QCOMPARE(roleControls(server.tcp()), kWaiterControls);
}

// A listener on 127.0.0.1 that never takes its callers: once its queue is
// full, the next attempt waits until it times out, and the window tells so in
// Russian under "Error".
void TestNetwork::connectTimeoutReadsRussian()
{
    const quint16 port = freePort();
    qputenv("TROMEL_PORT", QByteArray::number(port));
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    QCOMPARE(::listen(listener, 0), 0);
    // Callers until one is left waiting: the queue is full.
    std::vector<std::unique_ptr<QTcpSocket>> callers;
    do {
        callers.push_back(std::make_unique<QTcpSocket>());
        callers.back()->connectToHost(QHostAddress::LocalHost, port);
    } while (callers.size() < 8 && QTest::qWaitFor([&] { return callers.back()->state() == QAbstractSocket::ConnectedState; }, 300));
    QCOMPARE(callers.back()->state(), QAbstractSocket::ConnectingState);

    Side client;
    client.tcp()->dsSocket1->connectTimeoutMs = 300;
    client.connectTo(QStringLiteral("127.0.0.1"));
    QCOMPARE(roleControls(client.tcp()), QString());
    QTRY_COMPARE_WITH_TIMEOUT(client.t.messages->asked.size(), size_t(1), kWait);
    const AskedBox& box = client.t.messages->asked[0];
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.text, QStringLiteral("Время ожидания соединения истекло"));
    QCOMPARE(roleControls(client.tcp()), kCallerControls);
    QVERIFY(!client.board());
    ::close(listener);
}

void TestNetwork::closePortAndCancelFromEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("cancel");
    for (const char* state : {"client choice", "server choice", "connecting", "waiting"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Закрыть порт").arg(QLatin1String(state))))
            << QString::fromLatin1(state) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Отмена").arg(QLatin1String(state))))
            << QString::fromLatin1(state) << true;
    }
}

void TestNetwork::closePortAndCancelFromEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, cancel);
    const quint16 port = freePort();
    qputenv("TROMEL_PORT", QByteArray::number(port));
    // A listener that would take the connection if it were not called off.
    QTcpServer other;
    if (state == QLatin1String("connecting"))
        QVERIFY(other.listen(QHostAddress::LocalHost, port));
    Side side;
    const bool server = state == QLatin1String("server choice") || state == QLatin1String("waiting");
    if (server)
        clickOption(side.tcp(), "Option2");
    if (state == QLatin1String("connecting"))
        side.connectTo(QStringLiteral("127.0.0.1"));
    if (state == QLatin1String("waiting"))
        click(side.tcp(), "Command2");
    if (state == QLatin1String("connecting") || state == QLatin1String("waiting"))
        QCOMPARE(roleControls(side.tcp()), QString());

    click(side.tcp(), cancel ? "Command4" : "Command3");
    QTest::qWait(100);  // long enough for a connection that was not called off
    QVERIFY(!side.board());
    QVERIFY(side.t.messages->asked.empty());
    if (state == QLatin1String("waiting"))
        QVERIFY(portIsFree(port));
    if (!cancel) {
        QVERIFY(side.tcp() && side.tcp()->isVisible());
        QCOMPARE(roleControls(side.tcp()), server ? kWaiterControls : kCallerControls);
        return;
    }
    QVERIFY(!side.tcp());
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(uint8_t(side.s().GameMode), uint8_t(4));
    QTest::mouseClick(child<QPushButton>(side.t.app->menu(), "Command4"), Qt::LeftButton);
    QVERIFY(side.tcp());
    QVERIFY(child<QRadioButton>(side.tcp(), "Option1")->isChecked());
    // The host of the attempt, remembered.
    QCOMPARE(child<QLineEdit>(side.tcp(), "Text1")->text(),
             state == QLatin1String("connecting") ? QStringLiteral("127.0.0.1") : QString());
    QCOMPARE(roleControls(side.tcp()), kCallerControls);
}

void TestNetwork::addressLineWhileWaiting_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Закрыть порт") << QStringLiteral("Command3");
    QTest::newRow("Отмена") << QStringLiteral("Command4");
    QTest::newRow("a caller") << QString();
}

// While the window waits, a line below its controls tells the port and every
// address of this machine but its loopback and link-local ones; the window
// grows by it and nothing else moves. The line goes when the wait ends.
void TestNetwork::addressLineWhileWaiting()
{
    QFETCH(QString, end);
    const quint16 port = freePort();
    qputenv("TROMEL_PORT", QByteArray::number(port));
    QStringList addresses;
    for (QHostAddress a : QNetworkInterface::allAddresses()) {
        a.setScopeId(QString());
        if (!a.isLoopback() && !a.isLinkLocal() && !addresses.contains(a.toString()))
            addresses << a.toString();
    }
    const QString portText = QStringLiteral("Порт %1; ").arg(port);
    const QString noAddresses = portText + QStringLiteral("других адресов, кроме 127.0.0.1, у этого компьютера нет.");
    QCOMPARE(TCP::addressLine(port, {}), noAddresses);

    Side side;
    TCP* tcp = side.tcp();
    auto* line = child<QLabel>(tcp, "Addresses");
    const QSize before = tcp->size();
    QList<QRect> places;
    const QList<QWidget*> controls = tcp->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls)
        places << w->geometry();
    QVERIFY(!line->isVisible());

    side.wait();
    QVERIFY(line->isVisible());
    QCOMPARE(line->textFormat(), Qt::PlainText);
    if (addresses.isEmpty()) {
        QCOMPARE(line->text(), noAddresses);
    } else {
        const QString listed = portText + QStringLiteral("адреса этого компьютера: ");
        QVERIFY2(line->text().startsWith(listed), qPrintable(line->text()));
        QCOMPARE(line->text().mid(listed.size()).split(QStringLiteral(", ")), addresses);
    }
    QCOMPARE(tcp->width(), before.width());
    QVERIFY(tcp->height() > before.height());
    QCOMPARE(tcp->minimumSize(), tcp->maximumSize());
    QVERIFY(tcp->rect().contains(line->geometry()));
    QVERIFY(line->geometry().top() >= child<QWidget>(tcp, "Command4")->geometry().bottom());
    // The whole text shows: the line is as tall as its wrapped lines.
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    for (int i = 0; i < controls.size(); ++i)
        if (controls[i] != line)
            QCOMPARE(controls[i]->geometry(), places[i]);

    if (end.isEmpty()) {
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(side.board(), kWait);
        QVERIFY(!tcp->isVisible() && !line->isVisibleTo(tcp));
        return;
    }
    click(tcp, qPrintable(end));
    if (end == QLatin1String("Command4")) {
        QTRY_VERIFY(!side.tcp());
        return;
    }
    QVERIFY(!line->isVisibleTo(tcp));
    QCOMPARE(tcp->size(), before);
    QCOMPARE(roleControls(tcp), kWaiterControls);
}

void TestNetwork::reachableAddresses_data()
{
    QTest::addColumn<QString>("own");    // this machine's addresses, in the order the system gives them
    QTest::addColumn<QString>("shown");  // those the address line tells
    QTest::newRow("IPv4 and IPv6, in order") << "192.168.1.5 2001:db8::7 10.0.0.1" << "192.168.1.5 2001:db8::7 10.0.0.1";
    QTest::newRow("loopback") << "127.0.0.1 ::1 127.1.2.3 192.168.1.5" << "192.168.1.5";
    QTest::newRow("IPv6 link-local") << "fe80::1%eth0 fe80::fc:ff:fe00:1 febf::1 fd00::2" << "fd00::2";
    QTest::newRow("beside fe80::/10") << "fe7f::1 fec0::1" << "fe7f::1 fec0::1";
    QTest::newRow("IPv4 link-local") << "169.254.0.1 169.254.255.254 192.0.2.2" << "192.0.2.2";
    QTest::newRow("beside 169.254.0.0/16") << "169.253.255.255 169.255.0.1" << "169.253.255.255 169.255.0.1";
    QTest::newRow("scopes dropped, each once") << "2001:db8::5%eth0 2001:db8::5%wlan0 192.0.2.2 192.0.2.2"
                                               << "2001:db8::5 192.0.2.2";
    QTest::newRow("none another machine can reach") << "127.0.0.1 ::1 fe80::1%lo 169.254.7.7" << "";
}

void TestNetwork::reachableAddresses()
{
    QFETCH(QString, own);
    QFETCH(QString, shown);
    QList<QHostAddress> addresses;
    for (const QString& a : own.split(QLatin1Char(' ')))
        addresses << QHostAddress(a);
    QStringList out;
    for (const QHostAddress& a : TCP::reachableAddresses(addresses))
        out << a.toString();
    QCOMPARE(out.join(QLatin1Char(' ')), shown);
}

QTEST_MAIN(TestNetwork)
#include "test_network.moc"
