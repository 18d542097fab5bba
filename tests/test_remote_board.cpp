// What a remote board does with what its link brings, whichever link it is:
// the TCP/IP link, the modem's and the meeting's all hand on bounded
// deliveries one at a time and end once after them, as the test's own link
// does here. The turn taken and sent, moves held behind a box and behind the
// results, the link's end held behind a box, the other side's texts, and
// split, malformed and flooding input. Each transport's own test keeps a
// whole game and what is its own: its connection and its failures.

#include <random>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "platform/Look.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/LoneBoard.h"
#include "support/TestApp.h"
#include "wire/MoveText.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");
const QString kNet = QStringLiteral("Сеть");
const QString kLinkClosed = QStringLiteral("Соединение закрыто!");
const QString kRoundOver = QStringLiteral("Раунд закончен!");
const QString kToMenu = QStringLiteral("Выход в меню");
const QString kQuit = QStringLiteral("Выход");
const QString kText = QStringLiteral("Вам сообщение!");
constexpr int kWait = 10000;

int drawnInnerEdges(const Module1& s)
{
    int n = 0;
    for (const Edge& e : innerEdges())
        n += s.game.isDrawn(e);
    return n;
}

QByteArray move(const Edge& e) { return QByteArray::fromStdString(net::encodeMove(e)); }

void triggerToMenu(BoardWindow* board) { board->findChild<QAction*>(QStringLiteral("tomenu"))->trigger(); }

// The board has gone back to the menu, with its link.
bool backAtTheMenu(const LoneBoard& f)
{
    return !f.t.app->board() && !f.t.app->tcp() && !f.link && f.t.app->menu() && f.t.app->menu()->isVisible();
}
}  // namespace

class TestRemoteBoard : public QObject {
    Q_OBJECT
private slots:
    void boardTakesOnlyItsTurn();
    void quietPeerShownInPlaceOfTheTurn();
    void linkEndWaitsForAnOpenBox_data();
    void linkEndWaitsForAnOpenBox();
    void linkEndsAsThePlayerLeaves();
    void roundEndsAfterTheBox_data();
    void roundEndsAfterTheBox();
    void roundTwoMoveWhileRoundEndIsOpen();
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
};

// Clicks count only on this side's turn; every edge drawn goes over the link,
// and "$P" after the edge that closes no box; a refused click sends nothing.
// The other side's box is its colour here, and it moves again.
void TestRemoteBoard::boardTakesOnlyItsTurn()
{
    LoneBoard f;
    const Module1& s = f.t.app->state();
    QCOMPARE(text(f.board, "Label4"), kNet);
    QCOMPARE(text(f.board, "Label2"), kNet);
    // Not this side's turn: the click does nothing at all.
    clickLine1(f.board, line1Index(5, 5));
    QCOMPARE(drawnInnerEdges(s), 0);
    QVERIFY(f.t.messages->asked.empty());
    QVERIFY(f.link->sent.isEmpty());

    // The other side's move closes no box: the move, then "$P".
    f.feed(move({EdgeKind::Vertical, 1, 1}) + "$P");
    QCOMPARE(s.game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), kPlayer1);

    // A drawn edge is refused and sends nothing; the turn stays.
    clickLine1(f.board, line1Index(1, 1));
    QCOMPARE(f.t.messages->count(QStringLiteral("Сюда нельзя ходить!")), 1);
    QCOMPARE(s.game.CurPlayer(), uint8_t(1));
    QVERIFY(f.link->sent.isEmpty());

    // This side closes box (1, 1): a red circle, the edge alone sent, and it moves again.
    clickLine2(f.board, line2Index(1, 1));
    QCOMPARE(f.link->sent, QByteArrayList{move({EdgeKind::Horizontal, 1, 1})});
    QCOMPARE(s.game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(f.board, "Label2"), kPlayer1);
    QVERIFY(f.board->view()->shape1Visible(shape1Index({1, 1})));
    QCOMPARE(f.board->view()->shape1Colour(shape1Index({1, 1})), look::kRed);

    // No to the closing question keeps the window and the link.
    f.t.messages->answers.push_back(MsgAnswer::No);
    f.board->close();
    QVERIFY(f.board->isVisible() && f.link && !f.link->closed);
    clickLine1(f.board, line1Index(9, 9));
    QCOMPARE(f.link->sent.join(), move({EdgeKind::Horizontal, 1, 1}) + move({EdgeKind::Vertical, 9, 9}) + "$P");
    QCOMPARE(s.game.CurPlayer(), uint8_t(2));
    QCOMPARE(text(f.board, "Label2"), kNet);

    // The other side closes box (5, 5) in magenta, and keeps the turn.
    f.feed(move({EdgeKind::Vertical, 5, 4}) + move({EdgeKind::Horizontal, 4, 5}) + move({EdgeKind::Horizontal, 5, 5}) +
           move({EdgeKind::Vertical, 5, 5}));
    QCOMPARE(f.board->view()->shape1Colour(shape1Index({5, 5})), look::kMagenta);
    QCOMPARE(text(f.board, "Label7"), QStringLiteral("1"));
    QCOMPARE(s.game.CurPlayer(), uint8_t(2));
}

// A link that has not heard the other side for a while says so: the board
// shows "Соперник не отвечает…" over its turn line, which follows the game
// meanwhile and comes back as it is once the link hears the other side again.
// The player's turn is still taken.
void TestRemoteBoard::quietPeerShownInPlaceOfTheTurn()
{
    LoneBoard f;
    auto* note = child<QLabel>(f.board, "Note");
    QVERIFY(!note->isVisible());
    emit f.link->peerQuiet(true);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Соперник не отвечает…"));
    QVERIFY(!child<QLabel>(f.board, "Label1")->isVisible() && !child<QLabel>(f.board, "Label2")->isVisible());
    // The note stands where the turn line does, and the whole of it shows.
    QCOMPARE(note->geometry().topLeft(), child<QLabel>(f.board, "Label1")->geometry().topLeft());
    QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());

    f.feed(move({EdgeKind::Vertical, 1, 1}) + "$P");
    QVERIFY(note->isVisible());
    emit f.link->peerQuiet(false);
    QVERIFY(!note->isVisible());
    QVERIFY(child<QLabel>(f.board, "Label1")->isVisible() && child<QLabel>(f.board, "Label2")->isVisible());
    QCOMPARE(text(f.board, "Label2"), kPlayer1);

    emit f.link->peerQuiet(true);
    clickLine1(f.board, line1Index(9, 9));
    QCOMPARE(f.link->sent.join(), move({EdgeKind::Vertical, 9, 9}) + "$P");
    QVERIFY(note->isVisible());
}

void TestRemoteBoard::linkEndWaitsForAnOpenBox_data()
{
    QTest::addColumn<QString>("boxTitle");
    QTest::newRow("the question of quitting, answered No") << kQuit;
    QTest::newRow("the other side's text") << kText;
}

// A box open in a nested event loop must not return into a closed board: the
// end of the link waits for it and comes as soon as it is dismissed, with
// "Соединение закрыто!", and the board goes back to the menu.
void TestRemoteBoard::linkEndWaitsForAnOpenBox()
{
    QFETCH(QString, boxTitle);
    LoneBoard f;
    f.t.messages->nestedLoops = true;
    bool stayedWhileOpen = false;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != boxTitle)
            return;
        f.link->end();
        QTest::qWait(300);
        stayedWhileOpen = f.t.app->board() && f.board->isVisible() && f.t.messages->count(kLinkClosed) == 0;
    };
    if (boxTitle == kQuit) {
        f.t.messages->answers.push_back(MsgAnswer::No);
        f.board->findChild<QAction*>(QStringLiteral("quit"))->trigger();
    } else {
        f.feed("$Thello");
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.t.messages->count(kLinkClosed), 1, kWait);
    QVERIFY(stayedWhileOpen);
    QCOMPARE(f.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(f.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(backAtTheMenu(f), kWait);
    QCOMPARE(f.t.app->state().LinkClosed, kTrue);
    QCOMPARE(f.t.programEnds, 0);
}

// The other side ends the link while "Выход в меню" asks, and the player
// answers Yes: the player has left, so the board goes to the menu once,
// without a word of the closed link.
void TestRemoteBoard::linkEndsAsThePlayerLeaves()
{
    LoneBoard f;
    f.t.messages->nestedLoops = true;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != kToMenu)
            return;
        f.link->end();
        QTest::qWait(300);
    };
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(f.board);
    QTRY_VERIFY_WITH_TIMEOUT(backAtTheMenu(f), kWait);
    const QPointer<Mode1> menu = f.t.app->menu();
    QTest::qWait(200);
    QVERIFY(menu && menu->isVisible() && f.t.app->menu() == menu);
    QCOMPARE(f.t.messages->count(kLinkClosed), 0);
    QCOMPARE(f.t.programEnds, 0);
}

void TestRemoteBoard::roundEndsAfterTheBox_data()
{
    QTest::addColumn<QString>("boxTitle");
    QTest::newRow("a text") << kText;
    QTest::newRow("the closing question") << kToMenu;
}

// The other side draws every edge that is left while a box is open: what it
// sends waits for the box, the round ends after it, and the player goes on
// to the results, the next round and the menu.
void TestRemoteBoard::roundEndsAfterTheBox()
{
    QFETCH(QString, boxTitle);
    LoneBoard f;
    const Module1& s = f.t.app->state();
    f.t.messages->nestedLoops = true;
    bool heldWhileOpen = false;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != boxTitle)
            return;
        f.feed(encodedRound(3));
        QTest::qWait(300);
        heldWhileOpen = drawnInnerEdges(s) == 0 && f.board->isEnabled();
    };
    if (boxTitle == kToMenu) {
        f.t.messages->answers.push_back(MsgAnswer::No);
        triggerToMenu(f.board);
    } else {
        f.feed("$Thello");
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.t.app->score() && f.t.app->score()->isVisible(), kWait);
    QVERIFY(heldWhileOpen);
    QCOMPARE(f.t.messages->count(kRoundOver), 1);
    QCOMPARE(f.t.messages->disabledUnder, 0);
    QCOMPARE(s.game.BoxCount2(), int16_t(kBoxes));
    QVERIFY(!f.board->isEnabled());

    click(f.t.app->score(), "Command1");
    QVERIFY(f.board->isEnabled());
    QCOMPARE(s.game.CurPlayer(), uint8_t(1));  // the waiting side opens round 2
    clickLine1(f.board, line1Index(1, 1));
    QCOMPARE(s.game.VLine()[1][1], kDrawn);
    f.t.messages->whileOpen = nullptr;
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(f.board);
    QTRY_VERIFY_WITH_TIMEOUT(backAtTheMenu(f), kWait);
}

// The other side opens round 2 while "Раунд закончен!" is still open here:
// its move waits and takes effect once the box and the results have gone.
void TestRemoteBoard::roundTwoMoveWhileRoundEndIsOpen()
{
    LoneBoard f(LoneBoard::Opens::Here);
    f.t.messages->nestedLoops = true;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.text != kRoundOver)
            return;
        f.feed("$V33$P");
        QTest::qWait(200);
    };
    f.feed(encodedRound(2));
    QTRY_VERIFY_WITH_TIMEOUT(f.t.app->score(), kWait);
    QCOMPARE(f.t.messages->count(kRoundOver), 1);
    click(f.t.app->score(), "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(f.t.app->state().game.CurPlayer(), uint8_t(1), kWait);
    QCOMPARE(f.t.app->state().game.VLine()[1][1], kDrawn);
    QCOMPARE(drawnInnerEdges(f.t.app->state()), 1);
    QCOMPARE(text(f.board, "Label2"), kPlayer1);
}

// The round ends while the about box is open: closing the about box leaves
// the finished board to its results.
void TestRemoteBoard::aboutBoxKeepsAFinishedBoardDisabled()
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

void TestRemoteBoard::textsNeverTrapThePlayer_data()
{
    QTest::addColumn<int>("oks");  // text boxes the player dismisses before leaving
    QTest::newRow("leaves after the first") << 1;
    QTest::newRow("leaves after the joined one") << 2;
}

// The other side sends a text every 20 ms, each behind a move: one text box
// at a time, what comes meanwhile joined in order into one further box, moves
// held while a box is open and applied once it is dismissed, and the player
// leaves with "Выход в меню" after at most two OKs.
void TestRemoteBoard::textsNeverTrapThePlayer()
{
    QFETCH(int, oks);
    LoneBoard f;
    const std::vector<Edge> edges = shuffledEdges(11);
    int sent = 0;
    QTimer flood;
    flood.setInterval(20);
    connect(&flood, &QTimer::timeout, [&] {
        const Edge e = edges[static_cast<std::size_t>(sent) % edges.size()];
        ++sent;
        f.feed(move(e) + "$Tспам " + QByteArray::number(sent));
    });

    const auto textBoxes = [&] {
        return std::count_if(f.t.messages->asked.begin(), f.t.messages->asked.end(),
                             [&](const AskedBox& box) { return box.title == kText; });
    };
    const Module1& s = f.t.app->state();
    f.t.messages->nestedLoops = true;
    int textsOpen = 0, mostTextsOpen = 0, movesWhileFirstOpen = -1, drawnAfterFirst = 0;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.title != kText)
            return;
        mostTextsOpen = std::max(mostTextsOpen, ++textsOpen);
        const int before = drawnInnerEdges(s);
        QTest::qWait(300);
        if (textBoxes() == 1) {
            drawnAfterFirst = drawnInnerEdges(s);
            movesWhileFirstOpen = drawnAfterFirst - before;
        }
        --textsOpen;
    };
    flood.start();
    QTRY_VERIFY_WITH_TIMEOUT(textBoxes() == oks && textsOpen == 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(drawnInnerEdges(s) > drawnAfterFirst, kWait);
    // The player goes for the menu at once.
    f.t.messages->answers.push_back(MsgAnswer::Yes);
    triggerToMenu(f.board);
    QVERIFY(!f.t.app->board() || !f.t.app->board()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(backAtTheMenu(f), kWait);
    flood.stop();
    QCOMPARE(textBoxes(), oks);
    QCOMPARE(mostTextsOpen, 1);
    QCOMPARE(movesWhileFirstOpen, 0);
    QCOMPARE(f.t.messages->asked[0].text, QStringLiteral("спам 1"));
    if (oks == 2) {
        // The texts that came while the first was open, in the order sent.
        const QStringList joined = f.t.messages->asked[1].text.split(QLatin1Char('\n'));
        QVERIFY2(joined.size() > 1, qPrintable(f.t.messages->asked[1].text));
        int last = 1;
        for (const QString& line : joined) {
            QVERIFY2(line.startsWith(QStringLiteral("спам ")), qPrintable(line));
            const int n = line.mid(5).section(QLatin1Char('$'), 0, 0).toInt();
            QVERIFY2(n > last, qPrintable(f.t.messages->asked[1].text));
            last = n;
        }
    }
}

void TestRemoteBoard::textDecoding_data()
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
void TestRemoteBoard::textDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    LoneBoard f;
    f.feed("$T" + bytes);
    QTRY_COMPARE_WITH_TIMEOUT(f.t.messages->asked.size(), size_t(1), kWait);
    QCOMPARE(f.t.messages->asked[0].text, shown);
}

void TestRemoteBoard::longTextFitsTheScreen_data()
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
void TestRemoteBoard::longTextFitsTheScreen()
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

void TestRemoteBoard::receiverTakesEveryMessageOnce_data()
{
    QTest::addColumn<int>("split");  // 0 whole, 1 byte by byte, else a seed for random pieces
    QTest::newRow("one delivery") << 0;
    QTest::newRow("one byte per delivery") << 1;
    for (int seed = 2; seed < 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("random pieces %1").arg(seed))) << seed;
}

void TestRemoteBoard::receiverTakesEveryMessageOnce()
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

void TestRemoteBoard::malformedInput_data()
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
    QTest::newRow("a pass before any move") << QList<QByteArray>{"$P"} << 0 << 1;
    QTest::newRow("a move for an edge drawn") << QList<QByteArray>{"$V33$P", "$V33$P"} << 1 << 1;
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

void TestRemoteBoard::malformedInput()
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

void TestRemoteBoard::textIsShownAsPlainText()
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
void TestRemoteBoard::heldMessagesAreBounded()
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

QTEST_MAIN(TestRemoteBoard)
#include "test_remote_board.moc"
