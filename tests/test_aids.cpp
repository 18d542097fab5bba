// What helps the player follow the game: the other side's last turn in a
// halo, the edge a click at the pointer would draw, the computer's level,
// what is remembered between runs, the help key and the boards' pictures.

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "link/ReadPump.h"
#include "platform/Look.h"
#include "platform/Random.h"
#include "platform/Twips.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/LoneBoard.h"
#include "support/PaintCount.h"
#include "support/Positions.h"
#include "support/TestApp.h"
#include "wire/MoveText.h"

using namespace tromel;

Q_DECLARE_METATYPE(std::vector<tromel::Edge>)
using namespace tromel::test;
namespace pos = tromel::positions;

namespace {

// Yellow at three-quarter strength over the black board.
const QColor kHaloOnBlack{191, 191, 0};

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

QPoint middleOf(const Edge& e)
{
    const Segment s = segment(e);
    return Twips::toPixels((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0).toPoint();
}

std::vector<Edge> sorted(std::vector<Edge> edges)
{
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return std::tuple(int(a.kind), a.row, a.col) < std::tuple(int(b.kind), b.row, b.col);
    });
    return edges;
}

// The edges that show the halo in a grab of the board: a pixel beside the
// edge's two-pixel line, inside the halo's reach, is yellow over black.
// Each of them stays green on its centre line.
std::vector<Edge> haloed(BoardWindow* board)
{
    const QImage shot = board->view()->grab().toImage();
    std::vector<Edge> shown;
    for (const Edge& e : innerEdges()) {
        const QPoint m = middleOf(e);
        const QPoint beside = m + (e.kind == V ? QPoint(2, 0) : QPoint(0, 2));
        if (!near(shot.pixelColor(beside), kHaloOnBlack))
            continue;
        shown.push_back(e);
        if (shot.pixelColor(m) != look::kGreen)
            return {};
    }
    return sorted(shown);
}

// The pointer moves to a twip position of the client area, as the platform reports it.
void pointTo(BoardWindow* board, double x, double y)
{
    const QPointF px = Twips::toPixels(x, y);
    QMouseEvent move(QEvent::MouseMove, px, board->view()->mapToGlobal(px), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(board->view(), &move);
}

void pointTo(BoardWindow* board, const Edge& e)
{
    const Segment s = segment(e);
    pointTo(board, (s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0);
}

// The free edges shown in light blue in a grab of the board.
std::vector<Edge> pointed(BoardWindow* board)
{
    const QImage shot = board->view()->grab().toImage();
    std::vector<Edge> shown;
    for (const Edge& e : innerEdges())
        if (shot.pixelColor(middleOf(e)) == look::kLightBlue)
            shown.push_back(e);
    return shown;
}

// What the screen shows of the client area: the window's pixels as its
// passes have painted them, not a paint afresh.
QImage onScreen(BoardWindow* board)
{
    const QImage window = board->screen()->grabWindow(board->winId()).toImage();
    return window.copy(QRect(board->view()->mapTo(board, QPoint(0, 0)), board->view()->size()))
        .convertToFormat(QImage::Format_RGB32);
}

QImage paintedAfresh(BoardWindow* board) { return board->view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QByteArray encoded(const Edge& e) { return QByteArray::fromStdString(net::encodeMove(e)); }

QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

// A board of one of the modes played at this machine.
struct Board {
    explicit Board(const char* button, const QString& settingsFile = {}) : t(settingsFile)
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        board = t.app->board();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        if (computer) {
            QTRY_VERIFY(!computer->timer()->isActive());  // the first tick has passed
            t.app->random().seed(7);
            // The turn's result at once, as before the turn was paced.
            board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
            // Strong turns that repeat, whatever the machine's speed.
            computer->setLimits(TurnLimits::ofNodes(TurnLimits::kStandardNodes));
        }
    }
    Module1& s() { return t.app->state(); }

    // A position as if played: its complete boxes are player 1's, player 1 to move.
    void setPosition(const pos::Grids& g)
    {
        QVERIFY(s().game.restore(pos::recordOf(g)));
        board->view()->allChanged();
        board->view()->turnChanged();
    }
    void waitForTheComputer() { test::waitForTheComputer(*computer); }
    int boxesOf(uint8_t side) const { return side == 1 ? t.app->state().game.BoxCount1() : t.app->state().game.BoxCount2(); }

    TestApp t;
    BoardWindow* board = nullptr;
    ComputerOpponent* computer = nullptr;
};

const char* const kTwoPlayers = "Command1";
const char* const kComputer = "Command2";

// A 2 x 2 ring at the top left and another lower down joined by a chain of
// seven boxes down column 3, and a long ring on the right.
pos::Grids chainBetweenRings()
{
    std::vector<std::vector<Box>> paths = {
        {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}},
        {{1, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}},
        {{8, 3}, {8, 4}, {9, 4}, {9, 3}, {8, 3}},
    };
    std::vector<Box> ring;
    for (int c = 6; c <= 11; ++c)
        ring.push_back({3, c});
    for (int r = 4; r <= 9; ++r)
        ring.push_back({r, 11});
    for (int c = 10; c >= 6; --c)
        ring.push_back({9, c});
    for (int r = 8; r >= 3; --r)
        ring.push_back({r, 6});
    paths.push_back(ring);
    return pos::strings(paths);
}
}  // namespace

class TestAids : public QObject {
    Q_OBJECT
private slots:
    void haloAtTheSameBoard();
    void haloAfterTheComputersTurn();
    void haloAfterARemoteTurn();
    void haloSwitchIsRemembered();
    void pointerShowsTheEdgeAClickWouldDraw_data();
    void pointerShowsTheEdgeAClickWouldDraw();
    void pointerWaitsForThePlayersTurn();
    void clickDrawsWhatThePointerShows();
    void burstInOnePassPaintsItsEnd();
    void pointerAfterAFlood();
    void levelDecidesTheTurn_data();
    void levelDecidesTheTurn();
    void levelIsRemembered();
    void levelIsShownOnTheBoard();
    void brokenSettingsAreIgnored_data();
    void brokenSettingsAreIgnored();
    void turnPicturesKeepTheirColours();
    void aboutBoxHasAFrame();
    void f1OpensTheHelp();
};

void TestAids::haloAtTheSameBoard()
{
    Board f(kTwoPlayers);
    QVERIFY(haloed(f.board).empty());
    clickEdge(f.board, v(3, 3));  // player 1: no box, the turn passes
    QCOMPARE(haloed(f.board), std::vector<Edge>{v(3, 3)});
    clickEdge(f.board, v(8, 8));  // player 2
    QCOMPARE(haloed(f.board), std::vector<Edge>{v(8, 8)});
    clickEdge(f.board, v(8, 7));  // player 1
    clickEdge(f.board, h(7, 8));  // player 2: the third side of box (8, 8)
    // Player 1 closes the box and moves again: until its turn ends, the halo stays on player 2's.
    clickEdge(f.board, h(8, 8));
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(1));
    QCOMPARE(haloed(f.board), std::vector<Edge>{h(7, 8)});
    clickEdge(f.board, v(1, 1));
    QCOMPARE(haloed(f.board), sorted({v(1, 1), h(8, 8)}));
    // A new round starts without one.
    f.board->ResetBoard(ResetVariant::NextRound);
    QVERIFY(haloed(f.board).empty());
}

void TestAids::haloAfterTheComputersTurn()
{
    Board f(kComputer);
    // Two sides of box (5, 5) drawn: the player's third side hands it over.
    pos::Grids g = pos::empty();
    pos::draw(g, {v(5, 4), h(4, 5)});
    f.setPosition(g);
    const Module1 before = f.s();
    clickEdge(f.board, h(5, 5));
    f.waitForTheComputer();
    std::vector<Edge> turn;
    for (const Edge& e : innerEdges())
        if (!before.game.isDrawn(e) && f.s().game.isDrawn(e) && !(e == h(5, 5)))
            turn.push_back(e);
    QCOMPARE(f.s().game.BoxOwner()[5][5], uint8_t(2));
    QCOMPARE(turn.size(), size_t(2));  // the box's last side, and one more
    QCOMPARE(haloed(f.board), sorted(turn));
    QCOMPARE(f.board->view()->halo(), f.s().game.lastTurn(2));
}

void TestAids::haloAfterARemoteTurn()
{
    LoneBoard f;
    const auto move = [](const Edge& e) { return QByteArray::fromStdString(net::encodeMove(e)); };
    // The other side's edges show once its turn has come to its end.
    f.feed(move(v(2, 2)) + move(h(2, 2)));
    QVERIFY(haloed(f.board).empty());
    f.feed("$P");
    QCOMPARE(haloed(f.board), sorted({v(2, 2), h(2, 2)}));
    clickEdge(f.board, v(6, 6));
    QCOMPARE(haloed(f.board), std::vector<Edge>{v(6, 6)});
    f.feed(move(v(9, 9)) + "$P");
    QCOMPARE(haloed(f.board), std::vector<Edge>{v(9, 9)});
}

void TestAids::haloSwitchIsRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        Board f(kTwoPlayers, file);
        QAction* show = action(f.board, "showLastTurn");
        QVERIFY(show->isCheckable() && show->isChecked());
        clickEdge(f.board, v(3, 3));
        QCOMPARE(haloed(f.board).size(), size_t(1));
        show->trigger();
        QVERIFY(haloed(f.board).empty());
        QCOMPARE(f.board->view()->edgeColour(v(3, 3)), look::kGreen);
    }
    Board again(kComputer, file);
    QVERIFY(!action(again.board, "showLastTurn")->isChecked());
    clickEdge(again.board, v(3, 3));
    again.waitForTheComputer();
    QVERIFY(haloed(again.board).empty());
    action(again.board, "showLastTurn")->trigger();
    QCOMPARE(haloed(again.board), again.s().game.lastTurn(2));
}

void TestAids::pointerShowsTheEdgeAClickWouldDraw_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::vector<Edge>>("shown");
    const Segment free = segment(v(4, 4));
    const double x = free.x1, y = (free.y1 + free.y2) / 2.0;
    // The hit band reaches four pixels (60 twips) to either side.
    QTest::newRow("on a free edge") << x << y << std::vector<Edge>{v(4, 4)};
    QTest::newRow("inside its band") << x + 45 << y << std::vector<Edge>{v(4, 4)};
    QTest::newRow("outside its band") << x + 75 << y << std::vector<Edge>{};
    const Segment drawn = segment(v(6, 6));
    QTest::newRow("on a drawn edge") << double(drawn.x1) << (drawn.y1 + drawn.y2) / 2.0 << std::vector<Edge>{};
    // Up-left of its lower dot, inside both bands: the click warns about the
    // drawn edge and then draws the free one across it, which is shown.
    QTest::newRow("at a corner by a drawn edge") << drawn.x1 - 20.0 << drawn.y2 - 20.0 << std::vector<Edge>{h(6, 6)};
}

void TestAids::pointerShowsTheEdgeAClickWouldDraw()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::vector<Edge>, shown);
    Board f(kTwoPlayers);
    clickEdge(f.board, v(6, 6));
    pointTo(f.board, x, y);
    QCOMPARE(pointed(f.board), shown);
    // The click draws what was shown, and its edge shows green, not light blue.
    if (!shown.empty()) {
        clickTwips(f.board, int(x), int(y));
        QVERIFY(pointed(f.board).empty());
        QVERIFY(f.s().game.isDrawn(shown.front()));
    }
    // The pointer gone, nothing is shown.
    pointTo(f.board, x, y);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.board->view(), &leave);
    QVERIFY(pointed(f.board).empty());
}

// Wherever the pointer is, a click there draws exactly the edges shown at
// it: over the whole board, and pixel by pixel around dots where drawn edges meet.
void TestAids::clickDrawsWhatThePointerShows()
{
    struct Position {
        std::vector<Edge> drawn;
        Box around;  // the lower right dot of this box is looked at pixel by pixel
    };
    const std::vector<Position> positions = {
        {{v(6, 6)}, {6, 6}},
        {{h(6, 6)}, {6, 6}},
        {{v(6, 6), h(6, 6)}, {6, 6}},
        {{v(6, 6), h(6, 6), v(7, 6), h(6, 7)}, {6, 6}},
        {{v(1, 1), h(1, 1)}, {1, 1}},
        {{v(11, 11), h(10, 12)}, {10, 11}},
    };
    Board f(kTwoPlayers);
    for (const Position& p : positions) {
        pos::Grids g = pos::empty();
        for (const Edge& e : p.drawn)
            gridCell(g.v, g.h, e) = kDrawn;
        std::vector<QPoint> points;
        for (int x = 0; x < f.board->view()->width(); x += 7)
            for (int y = 0; y < f.board->view()->height(); y += 7)
                points.emplace_back(x, y);
        const QPoint dot = Twips::toPixels(kCell * (p.around.col + 1), kBoardTop + kCell * p.around.row).toPoint();
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy)
                points.push_back(dot + QPoint(dx, dy));
        f.setPosition(g);
        for (const QPoint& at : points) {
            QTest::mouseMove(f.board->view(), at);
            std::vector<Edge> shown;
            for (const Edge& e : innerEdges())
                if (f.board->view()->edgeColour(e) == look::kLightBlue)
                    shown.push_back(e);
            QTest::mouseClick(f.board->view(), Qt::LeftButton, Qt::NoModifier, at);
            std::vector<Edge> drawn;
            for (const Edge& e : innerEdges())
                if (f.s().game.isDrawn(e) && gridCell(g.v, g.h, e) != kDrawn)
                    drawn.push_back(e);
            if (drawn != shown)
                QFAIL(qPrintable(QStringLiteral("at pixel (%1, %2): shown %3 edges, drawn %4")
                                     .arg(at.x()).arg(at.y()).arg(shown.size()).arg(drawn.size())));
            if (!drawn.empty())
                f.setPosition(g);
        }
    }
}

// Nothing is shown while a click would not be taken: the board disabled, the
// computer's turn pending, the other machine to move; it shows again at the
// pointer, unmoved, once the player's turn comes.
void TestAids::pointerWaitsForThePlayersTurn()
{
    {
        Board f(kComputer);
        clickEdge(f.board, v(1, 1));
        f.computer->timer()->stop();  // the computer's turn pending
        pointTo(f.board, v(4, 4));
        QVERIFY(pointed(f.board).empty());
        f.computer->Mozgi_Timer();
        QCOMPARE(pointed(f.board), std::vector<Edge>{v(4, 4)});
        f.board->about_Click();
        QVERIFY(pointed(f.board).empty());
        QTest::mouseClick(f.t.app->avtor()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(pointed(f.board), std::vector<Edge>{v(4, 4)});
    }
    LoneBoard f;
    pointTo(f.board, v(4, 4));
    QVERIFY(pointed(f.board).empty());
    f.feed("$P");
    QCOMPARE(pointed(f.board), std::vector<Edge>{v(4, 4)});
}

// Several deliveries before the event loop's next pass: the peer's turn
// takes box (5, 5), draws two more edges and passes. One paint shows the end:
// the peer's edges under the halo, its marker, the edge at the pointer, and
// nothing left of what was shown between.
void TestAids::burstInOnePassPaintsItsEnd()
{
    LoneBoard f;
    pointTo(f.board, v(4, 4));
    QTRY_COMPARE(onScreen(f.board), paintedAfresh(f.board));
    const std::vector<Edge> box = {v(5, 4), h(4, 5), h(5, 5), v(5, 5)};
    PaintCount count(f.board->view());
    for (const Edge& e : box)
        f.feed(encoded(e));
    f.feed(encoded(v(9, 9)) + encoded(h(2, 2)));
    f.feed("$P");
    QCOMPARE(count.paints, 0);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(f.board), paintedAfresh(f.board));
    // Nothing of the burst is left for a later pass.
    const int paints = count.paints;
    QVERIFY(paints > 0);
    QCoreApplication::processEvents();
    QCOMPARE(count.paints, paints);
    QCOMPARE(f.board->view()->shape1Colour(shape1Index({5, 5})), look::kMagenta);
    QCOMPARE(haloed(f.board), sorted({v(5, 4), h(4, 5), h(5, 5), v(5, 5), v(9, 9), h(2, 2)}));
    QCOMPARE(pointed(f.board), std::vector<Edge>{v(4, 4)});
}

// A peer's flood of moves for drawn edges and passes, delivered as a link
// delivers it; the pointer moves over the board meanwhile. Once the flood is
// handled, the pointer's edge and the screen are those of its last message.
void TestAids::pointerAfterAFlood()
{
    LoneBoard f;
    f.feed(encoded(v(2, 2)) + encoded(h(2, 2)) + "$P");
    clickEdge(f.board, v(6, 6));
    QByteArray flood;
    while (flood.size() < 8 * ReadPump::kDelivery)
        flood += encoded(v(2, 2)) + "$P" + encoded(v(6, 6)) + "$P";
    const auto deliver = [&](const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size(); at += ReadPump::kDelivery) {
            f.feed(bytes.mid(at, ReadPump::kDelivery));
            QCoreApplication::processEvents();
            if (at == 4 * ReadPump::kDelivery)
                pointTo(f.board, h(9, 9));
        }
    };
    deliver(flood);
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(1));
    QCOMPARE(pointed(f.board), std::vector<Edge>{h(9, 9)});
    QCOMPARE(haloed(f.board), sorted({v(2, 2), h(2, 2)}));
    QCOMPARE(onScreen(f.board), paintedAfresh(f.board));
    // A flood that ends within the peer's turn shows no edge at the pointer.
    deliver(flood + encoded(v(2, 2)));
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(2));
    QVERIFY(pointed(f.board).empty());
    QCOMPARE(haloed(f.board), std::vector<Edge>{v(6, 6)});
    QCOMPARE(onScreen(f.board), paintedAfresh(f.board));
}

void TestAids::levelDecidesTheTurn_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("left");
    // The original computer takes the whole chain; the middle and the strong
    // one decline its last two boxes, so that the player must open the long
    // ring after them.
    QTest::newRow("Обычный") << "original" << 7 << 0;
    QTest::newRow("Средний") << "medium" << 5 << 2;
    QTest::newRow("Сильный") << "strong" << 5 << 2;
}

void TestAids::levelDecidesTheTurn()
{
    QFETCH(QString, level);
    QFETCH(int, taken);
    QFETCH(int, left);
    Board f(kComputer);
    QMenu* levels = f.board->findChild<QMenu*>(QStringLiteral("level"));
    QVERIFY(levels);
    QCOMPARE(levels->title(), QStringLiteral("&Уровень"));
    QStringList captions;
    for (QAction* a : levels->actions())
        captions << a->text();
    QCOMPARE(captions, QStringList({QStringLiteral("&Новичок"), QStringLiteral("&Обычный"), QStringLiteral("С&редний"),
                                    QStringLiteral("&Сильный")}));
    QVERIFY(action(f.board, "original")->isChecked());
    action(f.board, qPrintable(level))->trigger();
    QVERIFY(action(f.board, qPrintable(level))->isChecked());

    f.setPosition(chainBetweenRings());
    const int before = f.boxesOf(2);
    clickEdge(f.board, pos::between({4, 3}, {5, 3}));  // cuts the chain in two
    f.waitForTheComputer();
    QCOMPARE(f.boxesOf(2) - before, taken);
    int unowned = 0;
    for (int r = 1; r <= 7; ++r)
        unowned += f.s().game.BoxOwner()[r][3] == 0;
    QCOMPARE(unowned, left);
    QCOMPARE(f.t.app->state().game.CurPlayer(), uint8_t(1));
}

void TestAids::levelIsRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    for (const auto& [name, level] : {std::pair{"strong", Level::Strong}, std::pair{"novice", Level::Novice}}) {
        {
            Board f(kComputer, file);
            action(f.board, name)->trigger();
        }
        Board again(kComputer, file);
        QVERIFY(action(again.board, name)->isChecked());
        QCOMPARE(again.computer->level(), level);
    }
    // The board of two players has no level to choose.
    Board two(kTwoPlayers, file);
    QVERIFY(!two.board->findChild<QMenu*>(QStringLiteral("level")));
}

void TestAids::levelIsShownOnTheBoard()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    auto shown = [](BoardWindow* board) { return board->findChild<QLabel*>(QStringLiteral("levelShown")); };
    {
        Board f(kComputer, file);
        QLabel* level = shown(f.board);
        QVERIFY(level && level->isVisible());
        QCOMPARE(level->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(level->text(), QStringLiteral("Обычный"));
        for (const auto& [name, caption] :
             {std::pair{"novice", "Новичок"}, std::pair{"medium", "Средний"}, std::pair{"strong", "Сильный"}}) {
            action(f.board, name)->trigger();
            QCOMPARE(level->text(), QString::fromUtf8(caption));
        }
    }
    Board again(kComputer, file);
    QCOMPARE(shown(again.board)->text(), QStringLiteral("Сильный"));
    Board two(kTwoPlayers, file);
    QVERIFY(!shown(two.board));
}

void TestAids::brokenSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("keptAsItIs");
    QTest::newRow("nonsense values") << QByteArray("[board]\nshowLastTurn=sometimes\n[computer]\nlevel=grandmaster\n")
                                     << false;
    QTest::newRow("not a settings file") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0[\xff\xfe=\n\0\x01", 17) << true;
}

void TestAids::brokenSettingsAreIgnored()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, keptAsItIs);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    {
        Board f(kComputer, file);
        QVERIFY(action(f.board, "showLastTurn")->isChecked());
        QVERIFY(action(f.board, "original")->isChecked());
        action(f.board, "strong")->trigger();
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // A file that is no settings file of ours is not overwritten.
    QCOMPARE(in.readAll() == content, keptAsItIs);
}

void TestAids::turnPicturesKeepTheirColours()
{
    Board f(kComputer);
    auto* walker = f.board->findChild<QLabel*>(QStringLiteral("Image2"));
    const QImage enabled = walker->grab().toImage();
    f.board->about_Click();
    QVERIFY(!f.board->isEnabled());
    QCOMPARE(walker->grab().toImage(), enabled);
}

void TestAids::aboutBoxHasAFrame()
{
    Board f(kTwoPlayers);
    f.board->about_Click();
    Avtor* about = f.t.app->avtor();
    const QImage shot = about->grab().toImage();
    const QPoint last(shot.width() - 1, shot.height() - 1);
    // Light on the upper and left sides, dark on the others, and none of it the board's black.
    QCOMPARE(shot.pixelColor(0, 0), look::kWhite);
    QCOMPARE(shot.pixelColor(shot.width() / 2, 0), look::kWhite);
    QCOMPARE(shot.pixelColor(last), QColor(64, 64, 64));
    QCOMPARE(shot.pixelColor(last - QPoint(1, 1)), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(2, 2), look::kBlack);
}

void TestAids::f1OpensTheHelp()
{
    Board f(kComputer);
    f.board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.board));
    QTest::keyClick(f.board, Qt::Key_F1);
    QTRY_VERIFY(f.t.app->helpWindow() && f.t.app->helpWindow()->isVisible());
    const QString help = f.t.app->helpWindow()->findChild<QTextBrowser*>()->toPlainText();
    for (const char* aid : {"Показывать последний ход", "Уровень", "Сильный", "голубым", "ореол", "F1"})
        QVERIFY2(help.contains(QString::fromUtf8(aid)), aid);
    // The items' keys are shown in the menu: the game's record's, the new game's and the end's, the
    // help's and the scale's steps; no other item has one.
    const QStringList keyed = {QStringLiteral("undo"),   QStringLiteral("redo"),     QStringLiteral("hint"),
                               QStringLiteral("save"),   QStringLiteral("open"),     QStringLiteral("new1"),
                               QStringLiteral("quit"),   QStringLiteral("whatgame"), QStringLiteral("zoomIn"),
                               QStringLiteral("zoomOut")};
    for (QAction* a : f.board->findChildren<QAction*>())
        QVERIFY2(a->shortcut().isEmpty() == !keyed.contains(a->objectName()), qPrintable(a->text()));
}

QTEST_MAIN(TestAids)
#include "test_aids.moc"
