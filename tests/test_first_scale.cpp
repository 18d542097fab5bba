// The scale a board opens at before the player has chosen one: the largest
// at which the window, menu bar and board, takes at most two thirds of the
// screen's free height. CTest runs this on screens of 1024 × 768, 1280 × 1024
// and 1920 × 1080, and on a 2560 × 2048 one at device pixel ratio 2, whose
// logical pixels are those of 1280 × 1024; each run checks its own screen.

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {
// The first start's scale on each screen the tests run on, in logical pixels.
int expectedFirstScale(const QSize& screen)
{
    const std::pair<QSize, int> table[] = {{{1024, 768}, 100}, {{1280, 1024}, 150}, {{1920, 1080}, 200}};
    for (const auto& [size, scale] : table)
        if (size == screen)
            return scale;
    return 0;
}

struct Board {
    explicit Board(const QString& settingsFile, const QString& button = QStringLiteral("Command1")) : t(settingsFile)
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(button), Qt::LeftButton);
        board = t.app->board();
        view = board->view();
    }
    bool shownAt(int percent)
    {
        return QTest::qWaitFor([&] { return view->scale() == percent && view->size() == view->sizeAt(percent); });
    }
    TestApp t;
    BoardWindow* board = nullptr;
    BoardView* view = nullptr;
};

void write(const QString& file, const QByteArray& content)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
}
}  // namespace

class TestFirstScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartLeavesTheScreenRoom_data();
    void firstStartLeavesTheScreenRoom();
    void aChosenScaleWins();
};

void TestFirstScale::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(expectedFirstScale(screen), "a screen of the table");
}

void TestFirstScale::firstStartLeavesTheScreenRoom_data()
{
    QTest::addColumn<QByteArray>("remembered");
    QTest::addColumn<QString>("button");
    QTest::newRow("nothing remembered, two at one board") << QByteArray() << QStringLiteral("Command1");
    QTest::newRow("nothing remembered, against the computer") << QByteArray() << QStringLiteral("Command2");
    QTest::newRow("other choices remembered")
        << QByteArray("[board]\nshowDots=false\ncontrast=true\n") << QStringLiteral("Command1");
}

void TestFirstScale::firstStartLeavesTheScreenRoom()
{
    QFETCH(QByteArray, remembered);
    QFETCH(QString, button);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    if (!remembered.isEmpty())
        write(file, remembered);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int expected = expectedFirstScale(screen.size());
    {
        Board f(file, button);
        QVERIFY(f.shownAt(expected));
        // The window as shown, with its menu bar and frame: within two thirds
        // of the free height, and the next scale would not be.
        const int room = screen.height() * 2 / 3;
        const int around = f.board->frameGeometry().height() - f.view->height();
        QVERIFY(f.board->menuBar()->height() > 0 && around >= f.board->menuBar()->height());
        QVERIFY(f.board->frameGeometry().height() <= room);
        const std::vector<int>& scales = BoardView::scales();
        const auto next = std::upper_bound(scales.begin(), scales.end(), expected);
        if (next != scales.end())
            QVERIFY(f.view->sizeAt(*next).height() + around > room);
        QVERIFY(screen.contains(f.board->frameGeometry()));
    }
    // Not remembered: only the player's choice is.
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains(QStringLiteral("board/scale")));
}

void TestFirstScale::aChosenScaleWins()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        Board f(file);
        f.board->findChild<QAction*>(QStringLiteral("scale100"))->trigger();
        QVERIFY(f.shownAt(100));
    }
    Board again(file, QStringLiteral("Command2"));
    QVERIFY(again.shownAt(100));
}

QTEST_MAIN(TestFirstScale)
#include "test_first_scale.moc"
