// The board and the pictures on a screen with a device pixel ratio above 1
// (CTest runs this at 1.5 and at 2): places and hit testing keep following
// twips in logical pixels, and everything is painted at device resolution.

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QtMath>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "platform/Look.h"
#include "platform/Twips.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {
struct Fixture {
    Fixture()
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        board = t.app->board();
        board->activateWindow();
        // The crossings measured are those of the edges alone, without the last turn's halo.
        board->findChild<QAction*>(QStringLiteral("showLastTurn"))->setChecked(false);
    }
    Module1& s() { return t.app->state(); }
    TestApp t;
    BoardWindow* board = nullptr;
};

double ratio() { return qApp->devicePixelRatio(); }

// The device pixel of a twip position.
QPoint devicePixel(double x, double y) { return (Twips::toPixels(x, y) * ratio()).toPoint(); }

struct Run {
    QRgb colour;
    int length;
    bool operator==(const Run& o) const { return colour == o.colour && length == o.length; }
};

// The runs of equal pixels along a straight path of device pixels.
QList<Run> runs(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<Run> out;
    for (QPoint p = from; count-- > 0; p += step) {
        const QRgb c = image.pixel(p) & RGB_MASK;
        if (!out.isEmpty() && out.back().colour == c)
            ++out.back().length;
        else
            out.push_back({c, 1});
    }
    return out;
}

// A line of a pen width in logical pixels, crossed at right angles through
// its middle: nothing but the full colour, as many device pixels wide as the
// pen is at this ratio, with black on both sides.
QList<Run> expectedCrossing(const QColor& colour, int penWidth)
{
    return {{look::kBlack.rgb() & RGB_MASK, 0}, {colour.rgb() & RGB_MASK, qRound(penWidth * ratio())},
            {look::kBlack.rgb() & RGB_MASK, 0}};
}

// Crossing an edge item across its middle, from a little before it to a little after.
QList<Run> crossEdge(const QImage& image, EdgeKind kind, int k)
{
    const Segment e = segment(itemEdge(kind, k));
    const QPoint middle = devicePixel((e.x1 + e.x2) / 2.0, (e.y1 + e.y2) / 2.0);
    const int reach = qCeil(4 * ratio());
    const QPoint step = kind == EdgeKind::Vertical ? QPoint(1, 0) : QPoint(0, 1);
    return runs(image, middle - step * reach, step, 2 * reach);
}

// The black margins of a crossing vary with where the line falls on the
// device grid; the line's own run does not.
bool sameInside(QList<Run> actual, QList<Run> expected)
{
    if (actual.size() != 3 || expected.size() != 3)
        return false;
    actual.front().length = actual.back().length = 0;
    return actual == expected;
}

void pressAtTwips(BoardWindow* board, double x, double y)
{
    const QPointF px = Twips::toPixels(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, px, board->view()->mapToGlobal(px), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(board->view(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, px, board->view()->mapToGlobal(px), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board->view(), &release);
}
}  // namespace

Q_DECLARE_METATYPE(EdgeKind)

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placesStayInTwips();
    void linesAndMarkersAreCrisp();
    void clicksHitByTwips_data();
    void clicksHitByTwips();
    void picturesAtDeviceResolution_data();
    void picturesAtDeviceResolution();
};

void TestHiDpi::initTestCase()
{
    QVERIFY2(ratio() > 1, "run with QT_SCALE_FACTOR above 1");
}

void TestHiDpi::placesStayInTwips()
{
    Fixture f;
    BoardView* view = f.board->view();
    QCOMPARE(view->size(), QSize(422, 337));
    QCOMPARE(f.board->findChild<QLabel*>(QStringLiteral("Label2"))->geometry(), Twips::rect(1680, 4680, 1815, 255));
    const QImage shot = view->grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), ratio());
    QCOMPARE(shot.size(), view->size() * ratio());
}

void TestHiDpi::linesAndMarkersAreCrisp()
{
    Fixture f;
    const int vertical = line1Index(6, 6), horizontal = line2Index(6, 6);
    QImage shot = f.board->view()->grab().toImage();
    QVERIFY(sameInside(crossEdge(shot, EdgeKind::Vertical, vertical), expectedCrossing(look::kNavy, 2)));
    QVERIFY(sameInside(crossEdge(shot, EdgeKind::Horizontal, horizontal), expectedCrossing(look::kNavy, 2)));
    const QPoint leftBorder = devicePixel(kBoardLeft, 2000);
    const int reach = qCeil(6 * ratio());
    QVERIFY(sameInside(runs(shot, leftBorder - QPoint(reach, 0), {1, 0}, 2 * reach),
                       expectedCrossing(look::kGreen, 6)));

    // Drawn edges and the marker of the box they close (5, 5) to (6, 6).
    clickLine1(f.board, line1Index(6, 5));
    clickLine2(f.board, line2Index(5, 6));
    clickLine2(f.board, horizontal);
    clickLine1(f.board, vertical);
    QCOMPARE(f.s().game.BoxOwner()[6][6], uint8_t(2));
    shot = f.board->view()->grab().toImage();
    QVERIFY(sameInside(crossEdge(shot, EdgeKind::Vertical, vertical), expectedCrossing(look::kGreen, 2)));
    QVERIFY(sameInside(crossEdge(shot, EdgeKind::Horizontal, horizontal), expectedCrossing(look::kGreen, 2)));
    // The circle's rim is smoothed over one device pixel, not smeared over
    // the several an upscaled picture would have.
    const Rect m = shape1Rect({6, 6});
    const QPoint centre = devicePixel(m.left + m.width / 2.0, m.top + m.height / 2.0);
    const int across = qCeil(m.width / Twips::perPixelX() * ratio());
    const QList<Run> row = runs(shot, centre - QPoint(across, 0), {1, 0}, 2 * across);
    int blended = 0, magenta = 0;
    for (const Run& r : row) {
        if (r.colour == (look::kMagenta.rgb() & RGB_MASK))
            magenta += r.length;
        else if (r.colour != (look::kBlack.rgb() & RGB_MASK))
            blended += r.length;
    }
    QVERIFY2(blended <= 2, qPrintable(QStringLiteral("%1 blended pixels").arg(blended)));
    QVERIFY(magenta >= qFloor(m.width / Twips::perPixelX() * ratio()) - 2);
}

// Presses as the platform reports them at this ratio, on whole device pixels
// beside an edge: the band of reach is 60 twips either side, strictly.
void TestHiDpi::clicksHitByTwips_data()
{
    QTest::addColumn<EdgeKind>("kind");
    QTest::addColumn<int>("devicePixels");
    QTest::addColumn<bool>("hits");
    const double twipsPerDevicePixel = Twips::perPixelX() / ratio();
    const int firstOutside = qCeil(60 / twipsPerDevicePixel);
    for (EdgeKind kind : {EdgeKind::Vertical, EdgeKind::Horizontal}) {
        const char* name = kind == EdgeKind::Vertical ? "Line1" : "Line2";
        QTest::addRow("%s on it", name) << kind << 0 << true;
        QTest::addRow("%s last inside, before", name) << kind << -(firstOutside - 1) << true;
        QTest::addRow("%s last inside, after", name) << kind << firstOutside - 1 << true;
        QTest::addRow("%s first outside, before", name) << kind << -firstOutside << false;
        QTest::addRow("%s first outside, after", name) << kind << firstOutside << false;
    }
}

void TestHiDpi::clicksHitByTwips()
{
    QFETCH(EdgeKind, kind);
    QFETCH(int, devicePixels);
    QFETCH(bool, hits);
    Fixture f;
    const Edge edge{kind, 4, 7};
    const int k = itemIndex(edge);
    const Segment e = segment(edge);
    const double offset = devicePixels * Twips::perPixelX() / ratio();
    const double x = (e.x1 + e.x2) / 2.0 + (kind == EdgeKind::Vertical ? offset : 0);
    const double y = (e.y1 + e.y2) / 2.0 + (kind == EdgeKind::Horizontal ? offset : 0);
    pressAtTwips(f.board, x, y);
    QCOMPARE(f.s().game.isDrawn(edge), hits);
    const QImage shot = f.board->view()->grab().toImage();
    QVERIFY(sameInside(crossEdge(shot, kind, k), expectedCrossing(hits ? look::kGreen : look::kNavy, 2)));
}

void TestHiDpi::picturesAtDeviceResolution_data()
{
    QTest::addColumn<QString>("choice");  // the game menu's button
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("fineFile");
    QTest::newRow("about") << "Command1" << "Image2" << TROMEL_PICTURES "/about@2x.png";
    QTest::newRow("walking figure") << "Command2" << "Image2" << TROMEL_PICTURES "/walker@2x.png";
    QTest::newRow("raised hand") << "Command2" << "Image1" << TROMEL_PICTURES "/hand@2x.png";
}

void TestHiDpi::picturesAtDeviceResolution()
{
    QFETCH(QString, choice);
    QFETCH(QString, picture);
    QFETCH(QString, fineFile);
    TestApp t;
    t.app->showMenu();
    QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(choice), Qt::LeftButton);
    QWidget* window = t.app->board();
    if (choice == QLatin1String("Command1")) {
        window->findChild<QAction*>(QStringLiteral("about"))->trigger();
        window = t.app->avtor();
    }
    auto* image = window->findChild<QLabel*>(picture);
    image->show();  // the hand is hidden until the computer's turn
    const QImage shown = image->grab().toImage();
    QCOMPARE(shown.size(), image->size() * ratio());
    // Drawn from the finer picture, not from the coarse one scaled up.
    QImage fine = QImage(fineFile).convertToFormat(shown.format());
    if (fine.size() != shown.size())
        fine = fine.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fine.setDevicePixelRatio(ratio());
    QCOMPARE(shown, fine);
}

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
