// The game menu, the board's menus and confirmations, the results dialog's
// verdicts, the about box and help.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "results/Score.h"
#include "support/Positions.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kSure = QStringLiteral("Вы уверены?");
// Set in the run of this program that stands for a small screen.
const char* const kSmallScreen = "TROMEL_TEST_SMALL_SCREEN";

QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }

BoardWindow* openBoard(TestApp& t)
{
    t.app->showMenu();
    QTest::mouseClick(button(t.app->menu(), "Command1"), Qt::LeftButton);
    return t.app->board();
}

// A round in progress: a few edges and one claimed box.
void playSome(BoardWindow* board)
{
    clickLine1(board, line1Index(1, 1));
    clickLine2(board, line2Index(1, 1));
    clickLine1(board, line1Index(6, 6));
}

// The two answers to a confirmation, as a data table.
void yesOrNo()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The game as it stands, with other rounds won.
void setWins(Module1& s, int32_t wins1, int16_t wins2)
{
    const GameRecord r{s.game.VLine(), s.game.HLine(), s.game.BoxOwner(), wins1, wins2, s.game.CurPlayer()};
    QVERIFY(s.game.restore(r));
}

// A finished round: player 1 owns the first `ones` boxes, player 2 the rest.
void fillOwners(Module1& s, int ones)
{
    GameRecord r = positions::finishedRound(ones);
    r.Wins1 = s.game.Wins1();
    r.Wins2 = s.game.Wins2();
    r.CurPlayer = s.game.CurPlayer();
    QVERIFY(s.game.restore(r));
}
}  // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void startUpBuildsOnlyTheMenu();
    void menuChoosesABoard_data();
    void menuChoosesABoard();
    void menuCloseBoxEndsTheProgram();
    void newGame_data();
    void newGame();
    void leaveToMenu_data();
    void leaveToMenu();
    void quit_data();
    void quit();
    void reopenedBoardStartsEmpty();
    void verdicts_data();
    void verdicts();
    void resultsDialogOnlyClosesByOk();
    void resultsShowTheRoundsBoxes_data();
    void resultsShowTheRoundsBoxes();
    void minimisedDialogComesBackWithItsBoard_data();
    void minimisedDialogComesBackWithItsBoard();
    void aboutBox_data();
    void aboutBox();
    void helpStartsTheViewerWhereTheFileIs();
    void helpFallsBackToTheGamesOwnHelp();
    void helpOpensWhollyOnTheScreen();
    void helpOpensWhollyOnASmallScreen();
    void helpTellsHowToWin();
    void russianButtons();
};

void TestLifecycle::startUpBuildsOnlyTheMenu()
{
    // The first test: an image format plugin, once any window has loaded
    // one, stays mapped for the rest of the process.
    TestApp t;
    t.app->showMenu();
    Mode1* menu = t.app->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->grab();  // painted, in its fonts, with its icon
    // No link window, socket or serial port before their mode is chosen.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{menu});
#ifdef Q_OS_LINUX
    // The icon was read without any image format plugin.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
#endif
}

void TestLifecycle::menuChoosesABoard_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("window");
    QTest::newRow("Другой игрок") << "Command1" << 1 << "MainT";
    QTest::newRow("Компьютер") << "Command2" << 2 << "MainC";
}

void TestLifecycle::menuChoosesABoard()
{
    QFETCH(QString, choice);
    QFETCH(int, mode);
    QFETCH(QString, window);
    TestApp t;
    t.app->showMenu();
    Mode1* menu = t.app->menu();
    QVERIFY(menu->isVisible());
    if (!TROMEL_MODEM_BUTTON) {
        // The disabled modem button does not react.
        QTest::mouseClick(button(menu, "Command3"), Qt::LeftButton);
        QCOMPARE(uint8_t(t.app->state().GameMode), uint8_t(0));
        QVERIFY(!t.app->modem() && !t.app->board());
    }

    QTest::mouseClick(menu->findChild<QPushButton*>(choice), Qt::LeftButton);
    QCOMPARE(uint8_t(t.app->state().GameMode), uint8_t(mode));
    QVERIFY(t.app->board() && t.app->board()->isVisible());
    QCOMPARE(t.app->board()->objectName(), window);
    QTRY_VERIFY(!t.app->menu());
    QCOMPARE(t.app->state().game.CurPlayer(), uint8_t(1));
    QCOMPARE(text(t.app->board(), "Label5"), QStringLiteral("0"));
    QCOMPARE(t.programEnds, 0);
}


void TestLifecycle::menuCloseBoxEndsTheProgram()
{
    TestApp t;
    t.app->showMenu();
    t.app->menu()->close();
    QCOMPARE(t.programEnds, 1);
    QVERIFY(t.app->menu() == nullptr || !t.app->menu()->isVisible());
}

void TestLifecycle::newGame_data() { yesOrNo(); }

void TestLifecycle::newGame()
{
    QFETCH(bool, yes);
    TestApp t;
    BoardWindow* board = openBoard(t);
    playSome(board);
    Module1& s = t.app->state();
    setWins(s, 3, 4);
    board->Form_Activate();
    const Module1 before = s;
    t.messages->answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
    board->findChild<QAction*>(QStringLiteral("new1"))->trigger();
    QCOMPARE(t.messages->asked.size(), size_t(1));
    QCOMPARE(t.messages->asked[0].text, kSure);
    QCOMPARE(t.messages->asked[0].title, QStringLiteral("Новая игра"));
    QCOMPARE(t.messages->asked[0].icon, MsgIcon::Question);
    QCOMPARE(t.messages->asked[0].buttons, MsgButtons::YesNo);
    if (yes) {
        QCOMPARE(s.game.Wins1(), 0);
        QCOMPARE(s.game.Wins2(), int16_t(0));
        QCOMPARE(s.game.ownedBoxes(), 0);
        QCOMPARE(s.game.CurPlayer(), uint8_t(1));
        for (const char* label : {"Label5", "Label6", "Label7", "Label8"})
            QCOMPARE(text(board, label), QStringLiteral("0"));
        QCOMPARE(text(board, "Label2"), QStringLiteral("Игрок 1"));
        QCOMPARE(text(board, "Label4"), QStringLiteral("Игрок 2"));
        QVERIFY(!board->view()->shape1Visible(0));
    } else {
        QCOMPARE(s.game.VLine(), before.game.VLine());
        QCOMPARE(s.game.HLine(), before.game.HLine());
        QCOMPARE(s.game.BoxOwner(), before.game.BoxOwner());
        QCOMPARE(s.game.CurPlayer(), before.game.CurPlayer());
        QCOMPARE(s.game.Wins1(), 3);
        QCOMPARE(text(board, "Label6"), QStringLiteral("4"));
        QVERIFY(board->view()->shape1Visible(0));
    }
    QVERIFY(brokenInvariant(s, board).isEmpty());
    QVERIFY(board->isVisible());
}

void TestLifecycle::leaveToMenu_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Выход в меню, Yes") << false << true;
    QTest::newRow("Выход в меню, No") << false << false;
    QTest::newRow("close box, Yes") << true << true;
    QTest::newRow("close box, No") << true << false;
}

void TestLifecycle::leaveToMenu()
{
    QFETCH(bool, closeBox);
    QFETCH(bool, yes);
    TestApp t;
    QPointer<BoardWindow> board = openBoard(t);
    QTRY_VERIFY(!t.app->menu());
    playSome(board);
    const Module1 before = t.app->state();
    t.messages->answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
    if (closeBox)
        board->close();
    else
        board->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    QCOMPARE(t.messages->asked.size(), size_t(1));
    QCOMPARE(t.messages->asked[0].text, kSure);
    QCOMPARE(t.messages->asked[0].title, QStringLiteral("Выход в меню"));
    if (yes) {
        QVERIFY(t.app->menu() && t.app->menu()->isVisible());
        QCOMPARE(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled(),
                 bool(TROMEL_MODEM_BUTTON));
        QTRY_VERIFY(!board);
        QVERIFY(!t.app->board());
    } else {
        QVERIFY(!t.app->menu());
        QVERIFY(board && board->isVisible());
        QCOMPARE(t.app->state().game.VLine(), before.game.VLine());
        QCOMPARE(t.app->state().game.CurPlayer(), before.game.CurPlayer());
    }
    QCOMPARE(t.programEnds, 0);
}

void TestLifecycle::quit_data() { yesOrNo(); }

void TestLifecycle::quit()
{
    QFETCH(bool, yes);
    TestApp t;
    QPointer<BoardWindow> board = openBoard(t);
    playSome(board);
    t.messages->answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
    board->findChild<QAction*>(QStringLiteral("quit"))->trigger();
    // One question only: the closing question is never asked on the way out.
    QCOMPARE(t.messages->asked.size(), size_t(1));
    QCOMPARE(t.messages->asked[0].title, QStringLiteral("Выход"));
    QCOMPARE(t.programEnds, yes ? 1 : 0);
    if (yes) {
        QTRY_VERIFY(!board);
    } else {
        QVERIFY(board->isVisible());
        QCOMPARE(t.app->state().game.VLine()[6][6], kDrawn);
    }
    QCOMPARE(t.messages->unanswered, 0);
}

void TestLifecycle::reopenedBoardStartsEmpty()
{
    TestApp t;
    BoardWindow* board = openBoard(t);
    playSome(board);
    setWins(t.app->state(), 2, 0);
    t.messages->answers = {MsgAnswer::Yes};
    board->close();
    QTRY_VERIFY(!t.app->board() || t.app->board() != board);
    QTest::mouseClick(button(t.app->menu(), "Command1"), Qt::LeftButton);
    board = t.app->board();
    const Module1& s = t.app->state();
    QCOMPARE(s.game.ownedBoxes(), 0);
    QCOMPARE(s.game.VLine()[1][1], kFree);
    QCOMPARE(s.game.Wins1(), 0);
    QCOMPARE(text(board, "Label5"), QStringLiteral("0"));
    QVERIFY(brokenInvariant(s, board).isEmpty());
}

void TestLifecycle::verdicts_data()
{
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("wins1");
    QTest::addColumn<int>("wins2");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    const QString won = QStringLiteral("Выиграл"), lost = QStringLiteral("Продул"), draw = QStringLiteral("Ничья");
    QTest::newRow("66:66") << 66 << 2 << 5 << draw << draw << "2" << "5";
    QTest::newRow("65:67") << 65 << 2 << 5 << lost << won << "2" << "6";
    QTest::newRow("67:65") << 67 << 2 << 5 << won << lost << "3" << "5";
    QTest::newRow("132:0 at the largest count") << 132 << 2147483647 << 0 << won << lost << "2147483647" << "0";
    QTest::newRow("0:132 at the largest count") << 0 << 0 << 32767 << lost << won << "0" << "32767";
}

// The verdict follows the owners of the boxes.
void TestLifecycle::verdicts()
{
    QFETCH(int, ones);
    QFETCH(int, wins1);
    QFETCH(int, wins2);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    TestApp t;
    BoardWindow* board = openBoard(t);
    Module1& s = t.app->state();
    setWins(s, wins1, int16_t(wins2));
    fillOwners(s, ones);
    board->setEnabled(false);
    t.app->showScore();
    Score* score = t.app->score();
    QCOMPARE(text(score, "Label6"), left);
    QCOMPARE(text(score, "Label7"), right);
    QCOMPARE(text(score, "Label4"), shown1);
    QCOMPARE(text(score, "Label5"), shown2);
    QTest::mouseClick(button(score, "Command1"), Qt::LeftButton);
    QVERIFY(board->isEnabled());
    QCOMPARE(text(board, "Label5"), shown1);
    QCOMPARE(text(board, "Label6"), shown2);
    QCOMPARE(s.game.ownedBoxes(), 0);
    QCOMPARE(uint8_t(s.GameMode), uint8_t(1));
}

void TestLifecycle::resultsDialogOnlyClosesByOk()
{
    TestApp t;
    BoardWindow* board = openBoard(t);
    fillOwners(t.app->state(), 70);
    board->setEnabled(false);
    t.app->showScore();
    Score* score = t.app->score();
    QTest::keyClick(score, Qt::Key_Escape);
    score->close();
    QTest::qWait(10);
    QVERIFY(t.app->score() && score->isVisible());
    QVERIFY(!board->isEnabled());
    QCOMPARE(t.app->state().game.Wins1(), 1);  // counted once, at the dialog's load
}

void TestLifecycle::resultsShowTheRoundsBoxes_data()
{
    QTest::addColumn<int>("ones");  // player 1's boxes before the last click, which takes two more
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("left");
    QTest::newRow("83:49") << 81 << "Точки: 83 : 49" << "Выиграл";
    QTest::newRow("49:83") << 47 << "Точки: 49 : 83" << "Продул";
    QTest::newRow("66:66") << 64 << "Точки: 66 : 66" << "Ничья";
}

// The round ends by the player's click; the dialog tells the round's boxes,
// player 1 first, under the rounds won.
void TestLifecycle::resultsShowTheRoundsBoxes()
{
    QFETCH(int, ones);
    QFETCH(QString, boxes);
    QFETCH(QString, left);
    TestApp t;
    BoardWindow* board = openBoard(t);
    const Edge last{EdgeKind::Vertical, 1, 1};
    positions::Grids g = positions::empty();
    for (const Edge& e : innerEdges())
        if (!(e == last))
            positions::draw(g, {e});
    QVERIFY(t.app->state().game.restore(positions::recordOf(g, ones)));
    board->view()->allChanged();
    clickEdge(board, last);
    QTRY_VERIFY(t.app->score() && t.app->score()->isVisible());
    Score* score = t.app->score();
    QCOMPARE(text(score, "roundBoxes"), boxes);
    QCOMPARE(text(score, "Label6"), left);
    QCOMPARE(text(score, "Label1"), QStringLiteral("Итоги раунда"));
    auto* shown = score->findChild<QLabel*>(QStringLiteral("roundBoxes"));
    QVERIFY(shown->isVisible());
    QVERIFY(shown->geometry().top() > score->findChild<QLabel*>(QStringLiteral("Label4"))->geometry().bottom());
}

void TestLifecycle::minimisedDialogComesBackWithItsBoard_data()
{
    QTest::addColumn<QString>("command");  // what opens the dialog over the board
    QTest::newRow("results") << "roundEnd";
    QTest::newRow("about") << "about";
}

void TestLifecycle::minimisedDialogComesBackWithItsBoard()
{
    // A window manager may give the dialog a minimise box: the disabled
    // board, activated, brings it back.
    QFETCH(QString, command);
    TestApp t;
    BoardWindow* board = openBoard(t);
    if (command == QLatin1String("roundEnd")) {
        fillOwners(t.app->state(), 70);
        board->setEnabled(false);
        t.app->showScore();
    } else {
        board->findChild<QAction*>(command)->trigger();
    }
    QWidget* dialog = t.app->score() ? static_cast<QWidget*>(t.app->score()) : t.app->avtor();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->showMinimized();
    QTRY_VERIFY(dialog->isMinimized());
    board->activateWindow();
    QTRY_VERIFY(!dialog->isMinimized() && dialog->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QVERIFY(!board->isEnabled());
}

void TestLifecycle::aboutBox_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

// Its OK, or Escape as OK, dismisses it; the window system's close does not.
void TestLifecycle::aboutBox()
{
    QFETCH(bool, byEscape);
    TestApp t;
    BoardWindow* board = openBoard(t);
    playSome(board);
    const Module1 before = t.app->state();
    board->findChild<QAction*>(QStringLiteral("about"))->trigger();
    Avtor* avtor = t.app->avtor();
    QVERIFY(avtor && avtor->isVisible());
    QVERIFY(!board->isEnabled());
    QVERIFY(!board->menuBar()->isEnabled());
    QVERIFY(!avtor->findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().isNull());
    clickLine1(board, line1Index(9, 9));
    avtor->close();
    QVERIFY(t.app->avtor() && avtor->isVisible());
    QCOMPARE(t.app->state().game.VLine(), before.game.VLine());

    if (byEscape)
        QTest::keyClick(avtor, Qt::Key_Escape);
    else
        QTest::mouseClick(button(avtor, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(!t.app->avtor());
    QVERIFY(board->isEnabled());
    QCOMPARE(t.app->state().game.VLine(), before.game.VLine());
    QCOMPARE(t.app->state().game.CurPlayer(), before.game.CurPlayer());
    QCOMPARE(t.app->state().game.BoxCount1() + t.app->state().game.BoxCount2(), before.game.BoxCount1() + before.game.BoxCount2());
    clickLine1(board, line1Index(9, 9));
    QCOMPARE(t.app->state().game.VLine()[9][9], kDrawn);
    QVERIFY(t.messages->asked.empty());
}

void TestLifecycle::helpStartsTheViewerWhereTheFileIs()
{
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("tromel.hlp"))).open(QIODevice::WriteOnly);
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TestApp t;
    BoardWindow* board = openBoard(t);
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QDir::setCurrent(old);
    QCOMPARE(t.help->commands, QStringList({QStringLiteral("winhelp tromel.hlp")}));
    QVERIFY(!t.app->helpWindow());
    QVERIFY(board->isEnabled());
}

void TestLifecycle::helpFallsBackToTheGamesOwnHelp()
{
    TestApp t;
    BoardWindow* board = openBoard(t);
    // No help file here: the viewer is not started and the rules are shown instead.
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QVERIFY(t.help->commands.isEmpty());
    QVERIFY(t.app->helpWindow() && t.app->helpWindow()->isVisible());
    const QString rules = t.app->helpWindow()->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY(rules.contains(QStringLiteral("Другой игрок")));
    QVERIFY(rules.contains(QStringLiteral("Компьютер")));
    QVERIFY(rules.contains(QStringLiteral("TCP/IP")));
    QVERIFY(rules.contains(QStringLiteral("132")));
    // Asking again brings the same window forward.
    HelpWindow* first = t.app->helpWindow();
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QCOMPARE(t.app->helpWindow(), first);

    // A viewer that cannot start falls back too.
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("tromel.hlp"))).open(QIODevice::WriteOnly);
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    t.app->helpWindow()->close();
    QTRY_VERIFY(!t.app->helpWindow());
    t.help->starts = false;
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QDir::setCurrent(old);
    QVERIFY(!t.help->commands.isEmpty());
    QVERIFY(t.app->helpWindow() && t.app->helpWindow()->isVisible());
}

void TestLifecycle::helpOpensWhollyOnTheScreen()
{
    TestApp t;
    BoardWindow* board = openBoard(t);
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    HelpWindow* help = t.app->helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect area = help->screen()->availableGeometry();
    if (qEnvironmentVariableIsSet(kSmallScreen))
        QVERIFY(area.height() < 520);  // less than the window's own height
    QVERIFY2(area.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    // It keeps its own size where there is room for it.
    QCOMPARE(help->size(), QSize(560, 520).boundedTo(area.size() - (help->frameGeometry().size() - help->size())));
}

void TestLifecycle::helpOpensWhollyOnASmallScreen()
{
    if (qEnvironmentVariableIsSet(kSmallScreen))
        QSKIP("this run is the small screen's own");
    // A 1024-pixel-high screen at 200 %: 512 of the program's pixels. This
    // program runs the test above again on such an offscreen screen.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QString::fromLatin1(kSmallScreen), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("helpOpensWhollyOnTheScreen")});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());
}

// The section on winning, with every picture it shows found in the program.
void TestLifecycle::helpTellsHowToWin()
{
    TestApp t;
    BoardWindow* board = openBoard(t);
    board->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QTextBrowser* text = t.app->helpWindow()->findChild<QTextBrowser*>();
    const QString shown = text->toPlainText();
    for (const char* part : {"Как выиграть", "Цепочки и кольца", "Отдать клетки", "Всё, кроме двух",
                             "Правило длинных цепочек", "Что знает каждый уровень", "«Средний»"})
        QVERIFY2(shown.contains(QString::fromUtf8(part)), part);
    QStringList pictures;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                pictures << fragment.fragment().charFormat().toImageFormat().name();
    QCOMPARE(pictures.size(), 4);
    for (const QString& name : pictures) {
        const QVariant image = text->document()->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(image.isValid() && !image.value<QImage>().isNull(), qPrintable(name));
    }
}

void TestLifecycle::russianButtons()
{
    QTranslator russian;
    QVERIFY(russian.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&russian);
    auto question = QtMessageBox::build(nullptr, kSure, QStringLiteral("Выход"), MsgIcon::Question, MsgButtons::YesNo);
    QCOMPARE(question->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
    QCOMPARE(question->button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));
    QCOMPARE(question->icon(), QMessageBox::Question);
    QCOMPARE(question->text(), kSure);
    auto warning = QtMessageBox::build(nullptr, QStringLiteral("<b>x</b>"), QStringLiteral("Эй!"), MsgIcon::Exclamation,
                                       MsgButtons::Ok);
    QCOMPARE(warning->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
    QCOMPARE(warning->icon(), QMessageBox::Warning);
    QCOMPARE(warning->textFormat(), Qt::PlainText);
    QCoreApplication::removeTranslator(&russian);
}

QTEST_MAIN(TestLifecycle)
#include "test_lifecycle.moc"
