// Network play: two programs in one process joined through real sockets on
// 127.0.0.1, the settings window's roles and errors, and the receiver fed
// split, malformed and flooding input.

#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "platform/Look.h"
#include "remote/RemoteOpponent.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/LoneBoard.h"
#include "support/TestApp.h"
#include "support/TestLink.h"
#include "tcp/DsSocket.h"
#include "tcp/TCP.h"
#include "wire/Messages.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");
const QString kNet = QStringLiteral("Сеть");
const QString kLinkClosed = QStringLiteral("Соединение закрыто!");
const QString kRoundOver = QStringLiteral("Раунд закончен!");
const QString kToMenu = QStringLiteral("Выход в меню");
const QString kText = QStringLiteral("Вам сообщение!");
constexpr int kWait = 10000;

// A port nobody listens on, so that parallel runs never meet.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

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
    void remoteBoardTakesOnlyItsTurn();
    void linkEndWaitsForAnOpenMessageBox();
    void linkEndWhileATextIsOpen();
    void bothLeaveAtOnce_data();
    void bothLeaveAtOnce();
    void failedSendEndsTheLink_data();
    void failedSendEndsTheLink();
    void roundEndsAfterTheBox_data();
    void roundEndsAfterTheBox();
    void aboutBoxKeepsAFinishedBoardDisabled();
    void textsNeverTrapThePlayer_data();
    void textsNeverTrapThePlayer();
    void textDecoding_data();
    void textDecoding();
    void longTextFitsTheScreen_data();
    void longTextFitsTheScreen();
    void receiverTakesEveryMessageOnce_data();
    void receiverTakesEveryMessageOnce();
    void malformedInput_data();
    void malformedInput();
    void textIsShownAsPlainText();
    void heldMessagesAreBounded();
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

void TestNetwork::remoteBoardTakesOnlyItsTurn()
{
    Pair p;
    QVERIFY(p.linked);
    Side& a = *p.a;
    Side& b = *p.b;
    // Not a's turn: the click does nothing at all.
    clickLine1(a.board(), line1Index(5, 5));
    QCOMPARE(drawnInnerEdges(a.s()), 0);
    QVERIFY(a.t.messages->asked.empty());

    // b's move closes no box: the move, then "$P".
    clickLine1(b.board(), line1Index(1, 1));
    QTRY_COMPARE_WITH_TIMEOUT(a.s().game.CurPlayer(), uint8_t(1), kWait);
    QCOMPARE(text(a.board(), "Label2"), kPlayer1);
    QCOMPARE(text(b.board(), "Label2"), kNet);

    // A drawn edge is refused and sends nothing; the turn stays.
    clickLine1(a.board(), line1Index(1, 1));
    QCOMPARE(a.t.messages->count(QStringLiteral("Сюда нельзя ходить!")), 1);
    QCOMPARE(a.s().game.CurPlayer(), uint8_t(1));

    // a closes box (1, 1): a red circle here, a magenta one there; a moves again.
    clickLine2(a.board(), line2Index(1, 1));
    QCOMPARE(a.s().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(a.board(), "Label2"), kPlayer1);
    QVERIFY(a.board()->view()->shape1Visible(0));
    QCOMPARE(a.board()->view()->shape1Colour(0), look::kRed);
    QTRY_VERIFY_WITH_TIMEOUT(b.board()->view()->shape1Visible(0), kWait);
    QCOMPARE(b.board()->view()->shape1Colour(0), look::kMagenta);
    QCOMPARE(text(b.board(), "Label7"), QStringLiteral("1"));
    QCOMPARE(b.s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(drawnInnerEdges(b.s()), 2);  // the ignored and the refused click sent nothing

    // No to the closing question keeps the window and the link.
    a.t.messages->answers.push_back(MsgAnswer::No);
    a.board()->close();
    QVERIFY(a.board() && a.board()->isVisible());
    clickLine1(a.board(), line1Index(9, 9));
    QTRY_COMPARE_WITH_TIMEOUT(b.s().game.CurPlayer(), uint8_t(1), kWait);
    QCOMPARE(drawnInnerEdges(b.s()), 3);
}

// A box open in a nested event loop must not return into a closed board:
// the end of the link waits for it and comes as soon as it is dismissed.
void TestNetwork::linkEndWaitsForAnOpenMessageBox()
{
    Pair p;
    QVERIFY(p.linked);
    bool stayedWhileOpen = false;
    p.a->t.messages->nestedLoops = true;
    p.a->t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != QStringLiteral("Выход"))
            return;
        p.b->t.messages->answers.push_back(MsgAnswer::Yes);
        p.b->board()->close();
        const bool otherLeft = QTest::qWaitFor([&] { return !p.b->tcp(); }, kWait);
        QTest::qWait(300);
        stayedWhileOpen = otherLeft && p.a->board() && p.a->board()->isVisible() && p.a->t.messages->count(kLinkClosed) == 0;
    };
    p.a->t.messages->answers.push_back(MsgAnswer::No);
    p.a->board()->findChild<QAction*>(QStringLiteral("quit"))->trigger();
    QVERIFY(stayedWhileOpen);
    QTRY_COMPARE_WITH_TIMEOUT(p.a->t.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!p.a->board() && !p.a->tcp(), kWait);
    QVERIFY(p.a->t.app->menu() && p.a->t.app->menu()->isVisible());
    QCOMPARE(p.a->t.programEnds, 0);
}

// A peer that sends a text and hangs up: the game ends once the text's box is dismissed.
void TestNetwork::linkEndWhileATextIsOpen()
{
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    a.t.messages->nestedLoops = true;
    bool stayedWhileOpen = false;
    a.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != QStringLiteral("Вам сообщение!"))
            return;
        f.peer.disconnectFromHost();
        QTest::qWait(300);
        stayedWhileOpen = a.board() && a.t.messages->count(kLinkClosed) == 0;
    };
    f.peer.write("$Thello");
    QTRY_COMPARE_WITH_TIMEOUT(a.t.messages->count(kLinkClosed), 1, kWait);
    QVERIFY(stayedWhileOpen);
    QCOMPARE(a.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(a.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QVERIFY(portIsFree(f.port));
}

void TestNetwork::bothLeaveAtOnce_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("the peer closes") << false;
    QTest::newRow("the peer resets") << true;
}

// The other side ends the link while "Выход в меню" asks, and the player
// answers Yes: the player has left, so the board goes to the menu once,
// without a word of the closed link.
void TestNetwork::bothLeaveAtOnce()
{
    QFETCH(bool, reset);
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    a.t.messages->nestedLoops = true;
    a.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != kToMenu)
            return;
        endLink(f.peer, reset);
        QTest::qWait(300);
    };
    a.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(a.board());
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    const QPointer<Mode1> menu = a.t.app->menu();
    QTest::qWait(200);
    QVERIFY(menu && menu->isVisible() && a.t.app->menu() == menu);
    QCOMPARE(a.t.messages->count(kLinkClosed), 0);
    QCOMPARE(a.t.programEnds, 0);
    QVERIFY(portIsFree(f.port));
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

void TestNetwork::roundEndsAfterTheBox_data()
{
    QTest::addColumn<QString>("boxTitle");
    QTest::newRow("a text") << kText;
    QTest::newRow("the closing question") << kToMenu;
}

// The peer draws every edge that is left while a box is open: what it sends
// waits for the box, the round ends after it, and the player goes on to the
// results, the next round and the menu.
void TestNetwork::roundEndsAfterTheBox()
{
    QFETCH(QString, boxTitle);
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    a.t.messages->nestedLoops = true;
    bool heldWhileOpen = false;
    a.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != boxTitle)
            return;
        f.peer.write(encodedRound(3));
        QTest::qWait(300);
        heldWhileOpen = drawnInnerEdges(a.s()) == 0 && a.board()->isEnabled();
    };
    if (boxTitle == kToMenu) {
        a.t.messages->answers.push_back(MsgAnswer::No);
        triggerToMenu(a.board());
    } else {
        f.peer.write("$Thello");
    }
    QTRY_VERIFY_WITH_TIMEOUT(a.t.app->score() && a.t.app->score()->isVisible(), kWait);
    QVERIFY(heldWhileOpen);
    QCOMPARE(a.t.messages->count(kRoundOver), 1);
    QCOMPARE(a.t.messages->disabledUnder, 0);
    QCOMPARE(a.s().game.BoxCount2(), int16_t(kBoxes));
    QVERIFY(!a.board()->isEnabled());

    click(a.t.app->score(), "Command1");
    QVERIFY(a.board()->isEnabled());
    QCOMPARE(a.s().game.CurPlayer(), uint8_t(1));  // the waiting side opens round 2
    clickLine1(a.board(), line1Index(1, 1));
    QCOMPARE(a.s().game.VLine()[1][1], kDrawn);
    a.t.messages->whileOpen = nullptr;
    a.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(a.board());
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
}

// The round ends while the about box is open: closing the about box leaves
// the finished board to its results.
void TestNetwork::aboutBoxKeepsAFinishedBoardDisabled()
{
    LoneBoard f;
    f.board->findChild<QAction*>(QStringLiteral("about"))->trigger();
    QVERIFY(f.t.app->avtor() && !f.board->isEnabled());
    f.feed(encodedRound(2));
    QVERIFY(f.t.app->score() && f.t.app->score()->isVisible());
    click(f.t.app->avtor(), "Command1");
    QTRY_VERIFY(!f.t.app->avtor());
    QVERIFY(!f.board->isEnabled());
    QVERIFY(f.t.app->score() && f.t.app->score()->isVisible());
    click(f.t.app->score(), "Command1");
    QVERIFY(f.board->isEnabled());
}

void TestNetwork::textsNeverTrapThePlayer_data()
{
    QTest::addColumn<int>("oks");  // text boxes the player dismisses before leaving
    QTest::newRow("leaves after the first") << 1;
    QTest::newRow("leaves after the joined one") << 2;
}

// A peer that sends a text every 20 ms, each behind a move: one text box at a
// time, what comes meanwhile joined in order into one further box, moves
// held while a box is open and applied once it is dismissed, and the player
// leaves with "Выход в меню" after at most two OKs.
void TestNetwork::textsNeverTrapThePlayer()
{
    QFETCH(int, oks);
    PeerOfOurOwn f;
    QVERIFY(f.linked);
    Side& a = *f.a;
    QTcpSocket& peer = f.peer;
    peer.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    const std::vector<Edge> edges = shuffledEdges(11);
    int sent = 0;
    QTimer flood;
    flood.setInterval(20);
    connect(&flood, &QTimer::timeout, [&] {
        const Edge e = edges[static_cast<std::size_t>(sent) % edges.size()];
        ++sent;
        peer.write(QByteArray::fromStdString(net::encodeMove(e)) + "$Tспам " + QByteArray::number(sent));
    });

    const auto textBoxes = [&] {
        return std::count_if(a.t.messages->asked.begin(), a.t.messages->asked.end(),
                             [&](const AskedBox& box) { return box.title == kText; });
    };
    a.t.messages->nestedLoops = true;
    int textsOpen = 0, mostTextsOpen = 0, movesWhileFirstOpen = -1, drawnAfterFirst = 0;
    a.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != kText)
            return;
        mostTextsOpen = std::max(mostTextsOpen, ++textsOpen);
        const int before = drawnInnerEdges(a.s());
        QTest::qWait(300);
        if (textBoxes() == 1) {
            drawnAfterFirst = drawnInnerEdges(a.s());
            movesWhileFirstOpen = drawnAfterFirst - before;
        }
        --textsOpen;
    };
    flood.start();
    QTRY_VERIFY_WITH_TIMEOUT(textBoxes() == oks && textsOpen == 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(drawnInnerEdges(a.s()) > drawnAfterFirst, kWait);
    // The player goes for the menu at once.
    a.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(a.board());
    QVERIFY(!a.board() || !a.board()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!a.board() && !a.tcp(), kWait);
    flood.stop();
    QVERIFY(a.t.app->menu() && a.t.app->menu()->isVisible());
    QCOMPARE(textBoxes(), oks);
    QCOMPARE(mostTextsOpen, 1);
    QCOMPARE(movesWhileFirstOpen, 0);
    QCOMPARE(a.t.messages->asked[0].text, QStringLiteral("спам 1"));
    if (oks == 2) {
        // The texts that came while the first was open, in the order sent.
        const QStringList joined = a.t.messages->asked[1].text.split(QLatin1Char('\n'));
        QVERIFY2(joined.size() > 1, qPrintable(a.t.messages->asked[1].text));
        int last = 1;
        for (const QString& line : joined) {
            QVERIFY2(line.startsWith(QStringLiteral("спам ")), qPrintable(line));
            const int n = line.mid(5).section(QLatin1Char('$'), 0, 0).toInt();
            QVERIFY2(n > last, qPrintable(a.t.messages->asked[1].text));
            last = n;
        }
    }
}

void TestNetwork::textDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");  // the text after "$T"
    QTest::addColumn<QString>("shown");
    const QByteArray privet = QStringLiteral("Привет, мир!").toUtf8();
    QTest::newRow("UTF-8") << privet << QStringLiteral("Привет, мир!");
    QTest::newRow("Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0!") << QStringLiteral("Привет, мир!");
    QTest::newRow("UTF-8 cut inside its last letter") << privet.left(privet.indexOf(',') - 1) << QStringLiteral("Приве");
    QTest::newRow("ASCII") << QByteArray("hello") << QStringLiteral("hello");
}

// Text from a Russian Windows peer comes as Windows-1251, from others as UTF-8.
void TestNetwork::textDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    LoneBoard f;
    f.feed("$T" + bytes);
    QTRY_COMPARE_WITH_TIMEOUT(f.t.messages->asked.size(), size_t(1), kWait);
    QCOMPARE(f.t.messages->asked[0].text, shown);
}

void TestNetwork::longTextFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");  // characters shown at the least
    QTest::newRow("8190 characters of words") << QStringLiteral("слово ").repeated(1365) << 500;
    QTest::newRow("8190 characters, no space") << QStringLiteral("ж").repeated(8190) << 500;
    // Texts that came while a box was open, joined one to a line.
    QTest::newRow("300 short texts") << QStringLiteral("spam\n").repeated(299).append(QStringLiteral("spam")) << 0;
    QTest::newRow("a short text") << QStringLiteral("Привет") << 6;
}

// The real box: long texts wrap and are cut with "…" where they would not
// fit, a text of words keeping at least its first 500 characters; the OK
// stays on screen.
void TestNetwork::longTextFitsTheScreen()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    QRect boxRect, okRect, screen;
    QString shownText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        screen = box->screen()->availableGeometry();
        boxRect = box->frameGeometry();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        okRect = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shownText = box->text();
        ok->click();
    });
    QtMessageBox().show(nullptr, text, QStringLiteral("Вам сообщение!"), MsgIcon::None, MsgButtons::Ok);
    QVERIFY(!screen.isEmpty());
    QVERIFY2(boxRect.height() <= screen.height() && boxRect.width() <= screen.width(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(boxRect.width()).arg(boxRect.height()).arg(screen.width()).arg(screen.height())));
    QVERIFY(screen.contains(okRect));
    if (text.size() <= 500) {
        QCOMPARE(shownText, text);
        return;
    }
    QVERIFY(shownText.endsWith(QStringLiteral("…")));
    // The lines are the text's own start, broken where they wrap.
    const QString start = shownText.chopped(1).remove(QLatin1Char('\n'));
    QVERIFY(start.size() >= kept);
    QVERIFY(QString(text).remove(QLatin1Char('\n')).startsWith(start));
}

void TestNetwork::receiverTakesEveryMessageOnce_data()
{
    QTest::addColumn<int>("split");  // 0 whole, 1 byte by byte, else a seed for random pieces
    QTest::newRow("one delivery") << 0;
    QTest::newRow("one byte per delivery") << 1;
    for (int seed = 2; seed < 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("random pieces %1").arg(seed))) << seed;
}

void TestNetwork::receiverTakesEveryMessageOnce()
{
    QFETCH(int, split);
    // Two turns of the remote side: boxes (1, 1) and (1, 2) closed by one
    // edge each, then a move that closes none and the pass; and a second pass.
    const std::string turns = "$V33$H33$H43$V43$V77$P" + net::encodeMove({EdgeKind::Horizontal, 10, 12}) + "$P";
    LoneBoard whole;
    whole.feed(QByteArray::fromStdString(turns));
    const QString expected = stateOf(whole.t.app->state(), whole.board);
    QCOMPARE(whole.t.app->state().game.BoxCount2(), int16_t(2));
    QCOMPARE(whole.t.app->state().game.CurPlayer(), uint8_t(1));

    LoneBoard pieces;
    std::mt19937 gen(split);
    for (std::size_t at = 0; at < turns.size();) {
        const std::size_t n = split == 0 ? turns.size() : split == 1 ? 1 : 1 + gen() % 6;
        pieces.feed(QByteArray::fromStdString(turns.substr(at, n)));
        at += n;
    }
    QCOMPARE(stateOf(pieces.t.app->state(), pieces.board), expected);
    QVERIFY(brokenInvariant(pieces.t.app->state(), pieces.board).isEmpty());
}

void TestNetwork::malformedInput_data()
{
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<int>("edges");  // drawn inner edges after; -1: not known
    QTest::addColumn<int>("turn");
    QTest::newRow("short moves") << QList<QByteArray>{"$V3", "$P", "$H", "$H5"} << 0 << 1;
    QTest::newRow("coordinates out of range")
        << QList<QByteArray>{"$V22$V3>$V>3$H3=$H?3$V\xff\xff$H\x80\x01$V//"} << 0 << 2;
    QTest::newRow("unknown tags") << QList<QByteArray>{"$A$Z$1$ $\xd0$%"} << 0 << 2;
    QTest::newRow("small letter after $") << QList<QByteArray>{"$v33$h33$p$t"} << 0 << 2;
    QTest::newRow("noise around a move") << QList<QByteArray>{"\r\nRING\r\n$V3", "3garbage$P\0\0"} << 1 << 1;
    std::mt19937 gen(5);
    QList<QByteArray> noise;
    for (int d = 0; d < 128; ++d) {
        QByteArray bytes(8192, '\0');
        for (char& c : bytes)
            c = gen() % 3 == 0 ? '$' : static_cast<char>(gen());
        noise << bytes;
    }
    QTest::newRow("a megabyte of random bytes") << noise << -1 << -1;
}

void TestNetwork::malformedInput()
{
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(int, edges);
    QFETCH(int, turn);
    LoneBoard f;
    for (const QByteArray& d : deliveries)
        f.feed(d);
    const Module1& s = f.t.app->state();
    const QString broken = brokenInvariant(s, f.board);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    if (edges >= 0)
        QCOMPARE(drawnInnerEdges(s), edges);
    if (turn >= 0)
        QCOMPARE(int(s.game.CurPlayer()), turn);
    for (const AskedBox& box : f.t.messages->asked)
        QVERIFY(box.title == QStringLiteral("Вам сообщение!") || box.text == QStringLiteral("Раунд закончен!"));
}

void TestNetwork::textIsShownAsPlainText()
{
    LoneBoard f;
    f.feed(QByteArrayLiteral("$T<b>Привет</b> $P"));
    QTRY_COMPARE_WITH_TIMEOUT(f.t.messages->asked.size(), size_t(1), kWait);
    f.feed(QByteArrayLiteral("$T"));
    QTRY_COMPARE_WITH_TIMEOUT(f.t.messages->asked.size(), size_t(2), kWait);
    QCOMPARE(f.t.messages->asked[0].text, QStringLiteral("<b>Привет</b> $P"));
    QCOMPARE(f.t.messages->asked[0].title, QStringLiteral("Вам сообщение!"));
    QCOMPARE(f.t.messages->asked[0].icon, MsgIcon::None);
    QCOMPARE(f.t.messages->asked[1].text, QString());
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(2));  // the "$P" was part of the text
    auto box = QtMessageBox::build(nullptr, f.t.messages->asked[0].text, f.t.messages->asked[0].title,
                                   MsgIcon::None, MsgButtons::Ok);
    QCOMPARE(box->textFormat(), Qt::PlainText);
}

// While the results dialog is up, what arrives waits, but never without bound:
// neither in count nor in the bytes of texts.
void TestNetwork::heldMessagesAreBounded()
{
    LoneBoard f;
    f.feed(encodedRound(1) + "$V33$P");
    QVERIFY(f.t.app->score());
    QCOMPARE(f.remote->session().heldMessages(), size_t(2));
    const QByteArray text = "$T" + QByteArray(8000, 'x');
    for (int i = 0; i < 200; ++i)
        f.feed(text);
    QVERIFY(f.remote->session().heldTextBytes() <= net::HeldQueue::kMaxTextBytes);
    QVERIFY(f.remote->session().heldTextBytes() > net::HeldQueue::kMaxTextBytes - 8000);
    const QByteArray passes = QByteArray("$P").repeated(10000);
    for (int i = 0; i < 3; ++i)
        f.feed(passes);
    QCOMPARE(f.remote->session().heldMessages(), net::HeldQueue::kMax);
    click(f.t.app->score(), "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(f.remote->session().heldMessages(), size_t(0), kWait);
    QCOMPARE(f.remote->session().heldTextBytes(), size_t(0));
    QCOMPARE(drawnInnerEdges(f.t.app->state()), 1);
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(1));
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
