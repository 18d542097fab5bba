// The menu "Вид" through the real windows, read back from grabs of the
// board: the scales and where the board's items land at each, the dots, the
// halo, the hint's dashes, the contrast colours measured from the pixels,
// the owners' shapes, the colour key of the score frames, the hit band, the
// keys, the maximise box and what is remembered. CTest runs this on a
// 1280 × 1024 screen, at device pixel ratio 1 and again at 2.

#include <algorithm>

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardLook.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/KeyedName.h"
#include "board/Module1.h"
#include "platform/Look.h"
#include "palette/Palette.h"
#include "platform/Twips.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {
constexpr auto V = EdgeKind::Vertical;
constexpr auto H = EdgeKind::Horizontal;

using boardlook::kDot;
const QColor kHaloOnBlack{191, 191, 0};

double ratio() { return qApp->devicePixelRatio(); }

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

QAction* action(QWidget* window, const QString& name) { return window->findChild<QAction*>(name); }

colour::Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }
QColor qcolour(const colour::Rgb& c) { return QColor(c.r, c.g, c.b); }

// A board opened from the game menu, with settings that outlive it when a file is given.
struct Board {
    explicit Board(const char* button = "Command1", const QString& settingsFile = {}) : t(settingsFile)
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        board = t.app->board();
        view = board->view();
    }
    // The scale chosen in "Масштаб", as the player would.
    bool choose(int percent)
    {
        action(board, QStringLiteral("scale%1").arg(percent))->trigger();
        return QTest::qWaitFor([&] { return view->scale() == percent && view->size() == view->sizeAt(percent); });
    }
    void set(const char* flag, bool on) { action(board, QString::fromLatin1(flag))->setChecked(on); }
    // The hint asked for from the menu, as the player would; the edge it marks.
    std::optional<Edge> hint()
    {
        action(board, QStringLiteral("hint"))->trigger();
        return QTest::qWaitFor([&] { return view->hint().has_value(); }, 20000) ? view->hint() : std::nullopt;
    }
    QImage shot() const { return view->grab().toImage(); }
    // The colour of the pixel at a place in pixels of the client area.
    QColor pixel(const QImage& shot, QPointF at) const { return shot.pixelColor((at * ratio()).toPoint()); }
    QColor pixelAtTwips(const QImage& shot, double x, double y, QPointF shift = {}) const
    {
        return pixel(shot, view->toPixels(x, y) + shift);
    }

    TestApp t;
    BoardWindow* board = nullptr;
    BoardView* view = nullptr;
};

QPointF middle(const Edge& e)
{
    const Segment s = segment(e);
    return {(s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0};
}

// A free edge's middle that the hint does not mark.
Edge freeEdgeBesides(const Edge& hint)
{
    return hint == Edge{V, 6, 6} ? Edge{V, 6, 7} : Edge{V, 6, 6};
}

QList<int> visibleScales(QWidget* board)
{
    QList<int> shown;
    for (QAction* a : board->findChild<QMenu*>(QStringLiteral("scale"))->actions())
        if (a->isVisible() && a->data().isValid())
            shown << a->data().toInt();
    return shown;
}

int checkedScale(QWidget* board)
{
    for (QAction* a : board->findChild<QMenu*>(QStringLiteral("scale"))->actions())
        if (a->isChecked())
            return a->data().toInt();
    return 0;
}

// Boxes of both sides and a few edges alone: box (1, 1) and (5, 5) to
// player 1, (11, 12) to player 2.
void playSome(BoardWindow* board)
{
    const std::pair<uint8_t, Edge> moves[] = {
        {1, {V, 1, 1}},   {1, {H, 1, 1}}, {2, {V, 11, 11}}, {2, {H, 10, 12}}, {1, {V, 5, 4}},
        {1, {V, 5, 5}},   {2, {H, 4, 5}}, {2, {H, 5, 5}},   {1, {V, 3, 7}},   {2, {H, 8, 2}},
    };
    for (const auto& [side, edge] : moves)
        board->play(side, edge);
}

// Rows at 100 % and 200 %, each in the described colours and the contrast set.
void bothScalesAndSets()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("contrast");
    for (int scale : {100, 200})
        for (bool contrast : {false, true})
            QTest::addRow("%d %%, %s", scale, contrast ? "contrast" : "described") << scale << contrast;
}
}  // namespace

class TestView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void at100WithoutTheAdditionsTheBoardIsUnchanged();
    void itemsWhereTheGeometryPutsThem_data();
    void itemsWhereTheGeometryPutsThem();
    void borderCornersMeet_data();
    void borderCornersMeet();
    void hitBandGrowsWithTheScale_data();
    void hitBandGrowsWithTheScale();
    void theWholeWindowScales();
    void onlyScalesThatFitAreOffered();
    void keysStepThroughTheScales();
    void maximiseShowsTheLargestThatFits();
    void choicesAreRemembered();
    void rememberedNonsenseIsIgnored_data();
    void rememberedNonsenseIsIgnored();
    void keyCirclesInTheMarkersColours_data();
    void keyCirclesInTheMarkersColours();
    void contrastColoursMeasuredFromThePixels_data();
    void contrastColoursMeasuredFromThePixels();
    void hintHasAFormOfItsOwn_data();
    void hintHasAFormOfItsOwn();
    void ownersByShapeInTheContrastColours_data();
    void ownersByShapeInTheContrastColours();
    void dotsLieWholeOverTheCrossings_data();
    void dotsLieWholeOverTheCrossings();
    void sharpAtTheDevicePixelRatio();
};

void TestView::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1024));
    QCOMPARE(Twips::perPixelX(), 15.0);
}

void TestView::at100WithoutTheAdditionsTheBoardIsUnchanged()
{
    if (ratio() != 1)
        QSKIP("the picture is of device pixel ratio 1");
    Board f;
    f.set("showDots", false);
    f.set("showLastTurn", false);
    QVERIFY(f.choose(100));
    playSome(f.board);
    // The board as it was before the menu "Вид": border, edges and markers, no text.
    const QImage board = f.shot().copy(0, 0, 326, 311).convertToFormat(QImage::Format_RGB32);
    const QImage before(QStringLiteral(TROMEL_TEST_DATA "/board-100.png"));
    QVERIFY(!before.isNull());
    QCOMPARE(board, before.convertToFormat(QImage::Format_RGB32));
}

void TestView::itemsWhereTheGeometryPutsThem_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void TestView::itemsWhereTheGeometryPutsThem()
{
    QFETCH(int, scale);
    Board f;
    QVERIFY(f.choose(scale));
    const double k = scale / 100.0;
    playSome(f.board);
    QImage shot = f.shot();
    // The border and the edges on their lines, free and drawn.
    QCOMPARE(f.pixelAtTwips(shot, kBoardLeft, 2000), look::kGreen);
    QCOMPARE(f.pixelAtTwips(shot, 2000, kBoardBottom), look::kGreen);
    QCOMPARE(f.pixelAtTwips(shot, middle({V, 6, 6}).x(), middle({V, 6, 6}).y()), look::kNavy);
    QCOMPARE(f.pixelAtTwips(shot, middle({H, 6, 6}).x(), middle({H, 6, 6}).y()), look::kNavy);
    QCOMPARE(f.pixelAtTwips(shot, middle({V, 3, 7}).x(), middle({V, 3, 7}).y()), look::kGreen);
    // Just beside an edge, outside its width: black.
    QCOMPARE(f.pixelAtTwips(shot, middle({V, 6, 6}).x(), middle({V, 6, 6}).y(), {k + 1, 0}), look::kBlack);
    // The markers' middles in their owners' colours; a box of no one black.
    for (const auto& [box, colour] : {std::pair{Box{1, 1}, look::kRed}, std::pair{Box{5, 5}, look::kMagenta},
                                      std::pair{Box{11, 12}, look::kMagenta}, std::pair{Box{6, 6}, look::kBlack}}) {
        const Rect m = shape1Rect(box);
        QCOMPARE(f.pixelAtTwips(shot, m.left + m.width / 2.0, m.top + m.height / 2.0), colour);
    }
    // A dot at a corner of the lattice, over the arms of the edges crossing
    // there; none once switched off.
    const QPointF corner(kBoardLeft + 3 * kCell, kBoardTop + 4 * kCell);
    QCOMPARE(f.pixelAtTwips(shot, corner.x(), corner.y(), {k, k}), kDot);
    QCOMPARE(f.pixelAtTwips(shot, corner.x(), corner.y(), {-k - 1, -k - 1}), kDot);
    QCOMPARE(f.pixelAtTwips(shot, corner.x(), corner.y(), {5 * k, 5 * k}), look::kBlack);
    // The halo: player 2's last turn, H(8, 2), on both sides of the edge, green on its line.
    QVERIFY(f.board->findChild<QAction*>(QStringLiteral("showLastTurn"))->isChecked());
    const QPointF last = middle({H, 8, 2});
    QVERIFY(near(f.pixelAtTwips(shot, last.x(), last.y(), {0, 2 * k}), kHaloOnBlack));
    QVERIFY(near(f.pixelAtTwips(shot, last.x(), last.y(), {0, -3 * k}), kHaloOnBlack));
    QCOMPARE(f.pixelAtTwips(shot, last.x(), last.y(), {0, 4 * k + 1}), look::kBlack);
    QCOMPARE(f.pixelAtTwips(shot, last.x(), last.y()), look::kGreen);

    f.set("showDots", false);
    shot = f.shot();
    QCOMPARE(f.pixelAtTwips(shot, corner.x(), corner.y(), {k, k}), look::kBlack);
}

void TestView::borderCornersMeet_data()
{
    QTest::addColumn<int>("scale");
    for (int scale : {100, 150, 200, 250})
        QTest::addRow("%d %%", scale) << scale;
}

// At every scale the border's lines end where the lines across them begin:
// its outer edge is straight through the corners.
void TestView::borderCornersMeet()
{
    QFETCH(int, scale);
    Board f;
    QVERIFY(f.choose(scale));
    const QImage shot = f.shot();
    const auto first = [&](QPoint from, QPoint step) {
        QPoint p = from;
        while (shot.pixelColor(p) != look::kGreen && shot.rect().contains(p))
            p += step;
        return p;
    };
    const auto device = [&](double x, double y) { return (f.view->toPixels(x, y) * ratio()).toPoint(); };
    // Rows through the top line at its left end and through the left line's middle.
    const QPoint topLine = device(kBoardLeft, kBoardTop), leftMiddle = device(kBoardLeft, 2000);
    QCOMPARE(first({0, topLine.y()}, {1, 0}).x(), first({0, leftMiddle.y()}, {1, 0}).x());
    const QPoint bottomLine = device(kBoardRight, kBoardBottom), rightMiddle = device(kBoardRight, 2000);
    QCOMPARE(first({shot.width() - 1, bottomLine.y()}, {-1, 0}).x(), first({shot.width() - 1, rightMiddle.y()}, {-1, 0}).x());
    // Columns through the left line at its top and through the top line's middle.
    const QPoint topMiddle = device(2000, kBoardTop), bottomMiddle = device(2000, kBoardBottom);
    QCOMPARE(first({topLine.x(), 0}, {0, 1}).y(), first({topMiddle.x(), 0}, {0, 1}).y());
    QCOMPARE(first({bottomLine.x(), shot.height() - 1}, {0, -1}).y(), first({bottomMiddle.x(), shot.height() - 1}, {0, -1}).y());
}

// Presses beside a free vertical edge, whole pixels from its line: the band
// reaches 4 pixels of the 100 % board to either side, times the scale, strictly.
void TestView::hitBandGrowsWithTheScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("hits");
    for (int scale : {100, 200}) {
        const int reach = 4 * scale / 100;
        QTest::addRow("%d %%, on it", scale) << scale << 0 << true;
        QTest::addRow("%d %%, last inside, left", scale) << scale << -(reach - 1) << true;
        QTest::addRow("%d %%, last inside, right", scale) << scale << reach - 1 << true;
        QTest::addRow("%d %%, first outside, left", scale) << scale << -reach << false;
        QTest::addRow("%d %%, first outside, right", scale) << scale << reach << false;
    }
}

void TestView::hitBandGrowsWithTheScale()
{
    QFETCH(int, scale);
    QFETCH(int, pixels);
    QFETCH(bool, hits);
    Board f;
    QVERIFY(f.choose(scale));
    const Edge edge{V, 4, 7};
    const QPoint line = f.view->toPixels(middle(edge).x(), middle(edge).y()).toPoint();
    QTest::mouseClick(f.view, Qt::LeftButton, {}, line + QPoint(pixels, 0));
    QCOMPARE(f.t.app->state().game.isDrawn(edge), hits);
    QCOMPARE(f.pixelAtTwips(f.shot(), middle(edge).x(), middle(edge).y()), hits ? look::kGreen : look::kNavy);
}

void TestView::theWholeWindowScales()
{
    Board f("Command2");
    QVERIFY(f.choose(200));
    // The client area, every control on it and the fonts, twice as large;
    // the menu bar stays as it is.
    QCOMPARE(f.view->size(), QSize(844, 674));
    QCOMPARE(f.board->size(), QSize(844, 674 + f.board->menuBar()->height()));
    const auto twice = [](int l, int t, int w, int h) { return QRect(2 * l / 15, 2 * t / 15, 2 * w / 15, 2 * h / 15); };
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Frame2"))->geometry(), twice(4920, 2520, 1215, 1815));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Label7"))->geometry(), twice(240, 1320, 735, 255));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Label2"))->geometry(), twice(1680, 4680, 1815, 255));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Image1"))->geometry(), twice(5160, 4440, 480, 480));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Line8"))->height(), 2);
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Label8"))->font().pointSizeF(), 19.5);
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Label2"))->font().pointSizeF(), 16.5);
    QCOMPARE(f.board->menuBar()->font().pointSizeF(), 8.25);
    // The pictures drawn from their finer twins, at the pixels they now cover.
    auto* walker = f.board->findChild<QLabel*>(QStringLiteral("Image2"));
    const QImage shown = walker->grab().toImage();
    QImage fine = QImage(QStringLiteral(TROMEL_PICTURES "/walker@2x.png")).convertToFormat(shown.format());
    if (fine.size() != shown.size())
        fine = fine.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fine.setDevicePixelRatio(ratio());
    QCOMPARE(shown, fine);
    // And back: at 100 % every control is where it was made.
    QVERIFY(f.choose(100));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Frame2"))->geometry(), Twips::rect(4920, 2520, 1215, 1815));
    QCOMPARE(f.board->findChild<QWidget*>(QStringLiteral("Label8"))->font().pointSizeF(), 9.75);
    QCOMPARE(walker->pixmap().toImage().size(), QSize(32, 32) * ratio());
}

void TestView::onlyScalesThatFitAreOffered()
{
    // 300 % would be 1266 × 1011 pixels and a menu bar: more than 1024 high.
    // The first start's scale is 150 % (tests/test_first_scale).
    Board f;
    QCOMPARE(visibleScales(f.board), QList<int>({100, 150, 200, 250}));
    QCOMPARE(checkedScale(f.board), 150);
    action(f.board, QStringLiteral("scale300"))->trigger();
    QTest::qWait(50);
    QCOMPARE(f.view->size(), QSize(633, 506));
    QCOMPARE(checkedScale(f.board), 150);
    // The window grows about its middle and stays on the screen.
    QVERIFY(f.choose(250));
    QCOMPARE(checkedScale(f.board), 250);
    QVERIFY(f.board->screen()->availableGeometry().contains(f.board->frameGeometry()));
}

void TestView::keysStepThroughTheScales()
{
    Board f;
    f.board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.board));
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(f.board->windowHandle(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return f.view->scale();
    };
    const auto settled = [&](int percent) { return QTest::qWaitFor([&] { return f.view->scale() == percent; }); };
    // From the first start's 150 %.
    QVERIFY(settled(150));
    press(Qt::Key_Plus);
    QVERIFY(settled(200));
    press(Qt::Key_Equal);
    QVERIFY(settled(250));
    // No further than fits.
    QCOMPARE(press(Qt::Key_Plus), 250);
    press(Qt::Key_Minus);
    QVERIFY(settled(200));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Minus);
    QVERIFY(settled(100));
    QCOMPARE(f.view->size(), QSize(422, 337));
}

void TestView::maximiseShowsTheLargestThatFits()
{
    Board f;
    QVERIFY(f.choose(150));
    f.board->showMaximized();
    QTRY_COMPARE(f.view->scale(), 250);
    QCOMPARE(checkedScale(f.board), 250);
    // The board in the middle of the larger client area, clicks landing by the same measure.
    const QPoint origin = f.view->toPixels(0, 0).toPoint();
    QCOMPARE(origin, QPoint((f.view->width() - 1055) / 2, (f.view->height() - 843) / 2));
    clickEdge(f.board, {V, 2, 2});
    QVERIFY(f.t.app->state().game.isDrawn({V, 2, 2}));
    QCOMPARE(f.pixelAtTwips(f.shot(), middle({V, 2, 2}).x(), middle({V, 2, 2}).y()), look::kGreen);
    // Restored, the board is back at the scale chosen.
    f.board->showNormal();
    QTRY_COMPARE(f.view->scale(), 150);
    QCOMPARE(f.view->size(), QSize(633, 506));
    // A scale chosen while maximised restores the window at that scale.
    f.board->showMaximized();
    QTRY_COMPARE(f.view->scale(), 250);
    QVERIFY(f.choose(200));
    QVERIFY(!f.board->isMaximized());
}

void TestView::choicesAreRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        Board f("Command1", file);
        QVERIFY(action(f.board, QStringLiteral("showDots"))->isChecked());
        // The lattice's dots, named apart from the boxes counted under " Точки: ".
        QCOMPARE(action(f.board, QStringLiteral("showDots"))->text(), QStringLiteral("Показывать &узлы сетки"));
        QCOMPARE(action(f.board, QStringLiteral("contrast"))->text(), QStringLiteral("&Контрастные цвета"));
        QVERIFY(!action(f.board, QStringLiteral("contrast"))->isChecked());
        QVERIFY(!f.view->contrast());
        QVERIFY(f.choose(200));
        f.set("showDots", false);
        f.set("contrast", true);
        QVERIFY(f.view->contrast());
    }
    // Under the keys they always had.
    const QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("board/showDots")).toString(), QStringLiteral("false"));
    QCOMPARE(written.value(QStringLiteral("board/contrast")).toString(), QStringLiteral("true"));
    Board again("Command2", file);
    QTRY_COMPARE(again.view->scale(), 200);
    QCOMPARE(again.view->size(), QSize(844, 674));
    QCOMPARE(checkedScale(again.board), 200);
    QVERIFY(!action(again.board, QStringLiteral("showDots"))->isChecked());
    QVERIFY(action(again.board, QStringLiteral("contrast"))->isChecked());
    QVERIFY(again.view->contrast());
    // Maximising is not a choice: the next board opens at the scale chosen.
    again.board->showMaximized();
    QTRY_COMPARE(again.view->scale(), 250);
    again.board->close();
    Board third("Command1", file);
    QTRY_COMPARE(third.view->scale(), 200);
}

void TestView::rememberedNonsenseIsIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("dots");
    // Nonsense is as nothing remembered: the first start's scale.
    QTest::newRow("not a number") << QByteArray("[board]\nscale=huge\nshowDots=perhaps\n") << 150 << true;
    QTest::newRow("beyond the scales") << QByteArray("[board]\nscale=900\n") << 150 << true;
    QTest::newRow("between two scales") << QByteArray("[board]\nscale=175\nshowDots=false\n") << 150 << false;
    // Remembered from a larger screen: the largest that fits this one.
    QTest::newRow("too large for the screen") << QByteArray("[board]\nscale=300\n") << 250 << true;
}

void TestView::rememberedNonsenseIsIgnored()
{
    QFETCH(QByteArray, content);
    QFETCH(int, scale);
    QFETCH(bool, dots);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    Board f("Command1", file);
    QTRY_COMPARE(f.view->scale(), scale);
    QCOMPARE(f.view->size(), f.view->sizeAt(scale));
    QCOMPARE(action(f.board, QStringLiteral("showDots"))->isChecked(), dots);
}

void TestView::keyCirclesInTheMarkersColours_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void TestView::keyCirclesInTheMarkersColours()
{
    QFETCH(int, scale);
    Board f("Command2");
    QVERIFY(f.choose(scale));
    for (const auto& [name, colour] : {std::pair{"Label3", look::kRed}, std::pair{"Label10", look::kRed},
                                       std::pair{"Label4", look::kMagenta}, std::pair{"Label9", look::kMagenta}}) {
        auto* label = f.board->findChild<KeyedName*>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        const QRectF key = label->keyRect();
        // Beside the name, after its last letter, and as large as a box's marker.
        const double textEnd = label->contentsRect().left() + QFontMetricsF(label->font()).horizontalAdvance(label->text());
        QVERIFY2(key.left() > textEnd, name);
        QCOMPARE(qRound(key.width()), qRound(9 * scale / 100.0));
        const QImage shot = label->grab().toImage();
        QCOMPARE(shot.pixelColor((key.center() * ratio()).toPoint()), colour);
        QCOMPARE(shot.pixelColor(((key.topRight() + QPointF(2, 0)) * ratio()).toPoint()), look::kBlack);
    }
}

void TestView::contrastColoursMeasuredFromThePixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// "Контрастные цвета": free edges 3 : 1 on black, and the halo, the hint
// and a drawn edge at least ΔE 40 (CIE76) apart to a normal eye and in each
// simulated dichromacy, all read from the board's pixels; the colours are
// the ones the palette's search chooses.
void TestView::contrastColoursMeasuredFromThePixels()
{
    QFETCH(int, scale);
    Board f;
    QVERIFY(f.choose(scale));
    f.set("contrast", true);
    const double k = scale / 100.0;
    playSome(f.board);
    const std::optional<Edge> hinted = f.hint();
    QVERIFY(hinted);
    const QImage shot = f.shot();
    const auto at = [&](const Edge& e, QPointF shift = {}) {
        return f.pixelAtTwips(shot, middle(e).x(), middle(e).y(), shift);
    };
    const QColor free = at(freeEdgeBesides(*hinted));
    const QColor drawn = at({V, 3, 7});
    const QColor halo = at({H, 8, 2}, {0, 2 * k});
    const QColor hint = at(*hinted);
    const Rect emptyBox = shape1Rect({6, 6});
    const QColor black = f.pixelAtTwips(shot, emptyBox.left, emptyBox.top);
    QCOMPARE(black, look::kBlack);

    QVERIFY2(colour::contrast(rgb(free), rgb(black)) >= 3, qPrintable(free.name()));
    const std::pair<const char*, std::pair<QColor, QColor>> pairs[] = {{"halo and hint", {halo, hint}},
                                                                       {"halo and drawn edge", {halo, drawn}},
                                                                       {"hint and drawn edge", {hint, drawn}}};
    for (colour::Vision v : colour::kVisions)
        for (const auto& [what, pair] : pairs) {
            const double d = colour::difference76(rgb(pair.first), rgb(pair.second), v);
            const QString where = QStringLiteral("%1, %2: %3").arg(QLatin1String(what), QLatin1String(colour::name(v)));
            QVERIFY2(d >= 40, qPrintable(where.arg(d)));
        }

    const colour::Palette chosen = colour::choosePalette();
    QCOMPARE(free, qcolour(chosen.free));
    QCOMPARE(halo, qcolour(chosen.halo));
    QCOMPARE(hint, qcolour(chosen.hint));
    QCOMPARE(drawn, qcolour(colour::kDrawn));
}

void TestView::hintHasAFormOfItsOwn_data() { bothScalesAndSets(); }

// Dashes, wider than an edge: along the hint's edge, just outside the line,
// its colour comes and goes three times; across its middle it is three
// times as wide as a drawn edge is green.
void TestView::hintHasAFormOfItsOwn()
{
    QFETCH(int, scale);
    QFETCH(bool, contrast);
    Board f;
    QVERIFY(f.choose(scale));
    f.set("contrast", contrast);
    playSome(f.board);
    const std::optional<Edge> hinted = f.hint();
    QVERIFY(hinted);
    const QColor mark = boardlook::colours(contrast).hint;
    const QImage shot = f.shot();
    const bool vertical = hinted->kind == V;
    const Segment s = segment(*hinted);
    const QPointF from = f.view->toPixels(s.x1, s.y1) * ratio(), to = f.view->toPixels(s.x2, s.y2) * ratio();
    const double device = scale / 100.0 * ratio();  // device pixels to a pixel of the 100 % board
    const QPointF aside = vertical ? QPointF(2 * device, 0) : QPointF(0, 2 * device);
    const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
    int dashes = 0;
    bool inDash = false;
    for (QPointF p = from + aside; (vertical ? p.y() : p.x()) < (vertical ? to.y() : to.x()); p += along) {
        const bool marked = shot.pixelColor(p.toPoint()) == mark;
        dashes += marked && !inDash;
        inDash = marked;
    }
    QCOMPARE(dashes, 3);

    const auto across = [&](QPointF centre, bool crossVertical, const QColor& c) {
        const QPointF step = crossVertical ? QPointF(1, 0) : QPointF(0, 1);
        int count = 0;
        for (int i = -int(8 * device); i <= int(8 * device); ++i)
            count += shot.pixelColor((centre + step * i).toPoint()) == c;
        return count;
    };
    const QPointF hintMiddle = (from + to) / 2;
    const QPointF drawnMiddle = f.view->toPixels(middle({V, 3, 7}).x(), middle({V, 3, 7}).y()) * ratio();
    QCOMPARE(across(hintMiddle, vertical, mark), qRound(6 * device));
    QCOMPARE(across(drawnMiddle, true, look::kGreen), qRound(2 * device));
}

void TestView::ownersByShapeInTheContrastColours_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// Player 1's boxes crossed, player 2's a disc, in the board and in the
// score frames' keys; in the described colours both are discs. A cross
// leaves the middle of its square's sides black.
void TestView::ownersByShapeInTheContrastColours()
{
    QFETCH(int, scale);
    Board f("Command2");
    QVERIFY(f.choose(scale));
    playSome(f.board);
    // The device pixel at a point, and the point on a side's middle, inside the square.
    const auto pixelAt = [](const QImage& shot, QPointF p) {
        return shot.pixelColor(int(std::floor(p.x() * ratio())), int(std::floor(p.y() * ratio())));
    };
    const auto sideMiddle = [](const QRectF& square) {
        return QPointF(square.center().x(), square.top() + 0.15 * square.height());
    };
    const auto centreAndSide = [&](const Box& box) {
        const QImage shot = f.shot();
        const Rect m = shape1Rect(box);
        const QRectF square(f.view->toPixels(m.left, m.top), f.view->toPixels(m.left + m.width, m.top + m.height));
        return std::pair{pixelAt(shot, square.center()), pixelAt(shot, sideMiddle(square))};
    };
    const auto keySide = [&](const char* name) {
        auto* label = f.board->findChild<KeyedName*>(QString::fromLatin1(name));
        return pixelAt(label->grab().toImage(), sideMiddle(label->keyRect()));
    };
    for (bool contrast : {false, true}) {
        f.set("contrast", contrast);
        QCOMPARE(centreAndSide({1, 1}), std::pair(look::kRed, contrast ? look::kBlack : look::kRed));
        QCOMPARE(centreAndSide({11, 12}), std::pair(look::kMagenta, look::kMagenta));
        for (const char* name : {"Label3", "Label10"})
            QCOMPARE(keySide(name), contrast ? look::kBlack : look::kRed);
        for (const char* name : {"Label4", "Label9"})
            QCOMPARE(keySide(name), look::kMagenta);
    }
}

void TestView::dotsLieWholeOverTheCrossings_data() { bothScalesAndSets(); }

// Where drawn and free edges cross, the dot's whole disc is its own colour.
void TestView::dotsLieWholeOverTheCrossings()
{
    QFETCH(int, scale);
    QFETCH(bool, contrast);
    Board f;
    QVERIFY(f.choose(scale));
    f.set("contrast", contrast);
    playSome(f.board);
    const QImage shot = f.shot();
    // Device pixels whose every corner lies inside the dot.
    const double inside = 4 * scale / 100.0 * ratio() - 1;
    // Below right of box (1, 1), whose right and bottom are drawn, and amid free edges.
    const QPointF corners[] = {{kBoardLeft + kCell, kBoardTop + kCell}, {kBoardLeft + 3 * kCell, kBoardTop + 4 * kCell}};
    for (const QPointF& corner : corners) {
        const QPointF centre = f.view->toPixels(corner.x(), corner.y()) * ratio();
        int whole = 0;
        for (int x = int(centre.x() - inside) - 1; x <= int(centre.x() + inside) + 1; ++x)
            for (int y = int(centre.y() - inside) - 1; y <= int(centre.y() + inside) + 1; ++y)
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= inside) {
                    QCOMPARE(shot.pixelColor(x, y), boardlook::kDot);
                    ++whole;
                }
        // The lines' width and more of them, both ways.
        QVERIFY(whole >= 4 * 4 * scale / 100 * ratio() * ratio());
    }
}

// A 200 % screen at 150 %: lines whole device pixels wide, from the same pixels as at 100 %.
void TestView::sharpAtTheDevicePixelRatio()
{
    if (ratio() == 1)
        QSKIP("run at a device pixel ratio above 1");
    Board f;
    QVERIFY(f.choose(150));
    const QImage shot = f.shot();
    QCOMPARE(shot.size(), QSize(633, 506) * ratio());
    // Across a free vertical edge: black, then navy for 2 × 1.5 logical pixels, then black.
    const QPointF m = f.view->toPixels(middle({V, 6, 6}).x(), middle({V, 6, 6}).y());
    const QPoint from = ((m - QPointF(6, 0)) * ratio()).toPoint();
    QList<QColor> across;
    for (int x = 0; x < 12 * ratio(); ++x)
        across << shot.pixelColor(from + QPoint(x, 0));
    const int navy = std::count(across.begin(), across.end(), look::kNavy);
    const int black = std::count(across.begin(), across.end(), look::kBlack);
    QCOMPARE(navy, qRound(3 * ratio()));
    QCOMPARE(navy + black, across.size());
}

QTEST_MAIN(TestView)
#include "test_view.moc"
