// The game's record through the real boards: taking back and replaying,
// the hint, saving and opening games, at one board and against the computer.

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "computer/StrongTurn.h"
#include "modem/Modem.h"
#include "platform/Twips.h"
#include "record/GameHistory.h"
#include "record/RecordMenu.h"
#include "record/SavedGame.h"
#include "results/Score.h"
#include "support/BrokenGames.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/TestApp.h"
#include "support/TestLink.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;
namespace pos = tromel::positions;

namespace {

const char* const kItems[] = {"undo", "redo", "hint", "save", "open"};

QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

// Which of the record's items are enabled, in the order of kItems, as "10111".
QString enabled(QWidget* board)
{
    QString out;
    for (const char* name : kItems)
        out += action(board, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// What the player sees of the board: the labels, the halo, the hint, and the game behind them.
struct Shown {
    QStringList labels;
    std::vector<Edge> halo;
    VGrid v;
    HGrid h;
    OwnerGrid owners;
    uint8_t turn;
    bool operator==(const Shown& o) const
    {
        return labels == o.labels && halo == o.halo && v == o.v && h == o.h && owners == o.owners && turn == o.turn;
    }
};

struct AtBoard {
    explicit AtBoard(Mode mode, const QString& settingsFile = {}) : t(settingsFile)
    {
        t.app->showMenu();
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(mode == Mode::Computer ? QStringLiteral("Command2")
                                                                                        : QStringLiteral("Command1")),
                          Qt::LeftButton);
        take(t.app->board());
    }
    void take(BoardWindow* b)
    {
        board = b;
        record = board->findChild<RecordMenu*>();
        computer = qobject_cast<ComputerOpponent*>(board->opponent());
        if (computer) {
            QTRY_VERIFY(!computer->timer()->isActive());  // the first tick has passed
            t.app->random().seed(7);
            action(board, "pacedTurn")->setChecked(false);
            computer->setLimits(TurnLimits::ofNodes(TurnLimits::kStandardNodes));
        }
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
    }
    Module1& s() { return t.app->state(); }
    Game& game() { return t.app->state().game; }

    Shown shown()
    {
        QStringList labels;
        for (const char* name : {"Label2", "Label5", "Label6", "Label7", "Label8"})
            labels << text(board, name);
        return {labels, board->view()->halo(), game().VLine(), game().HLine(), game().BoxOwner(), game().CurPlayer()};
    }
    void waitForTheComputer()
    {
        QDeadlineTimer deadline(10000);
        while (computer && computer->turnPending() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY(!computer || !computer->turnPending());
    }
    // A click on an edge, and the computer's reply if it is its turn.
    void move(const Edge& e)
    {
        clickEdge(board, e);
        waitForTheComputer();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(board, k, mods); }
    // Player 1 clicks free edges in a shuffled order until the round is over, then the results' OK.
    void playRoundToItsEnd(unsigned seed)
    {
        for (const Edge& e : shuffledEdges(seed)) {
            if (game().roundOver())
                break;
            if (!game().isDrawn(e))
                move(e);
        }
        QTRY_VERIFY(t.app->score());
        QTest::mouseClick(t.app->score()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(board->isEnabled());
    }
    QString savedFile(const QString& name) { return dir.filePath(name); }

    TestApp t;
    QTemporaryDir dir;
    BoardWindow* board = nullptr;
    RecordMenu* record = nullptr;
    ComputerOpponent* computer = nullptr;
};

QString written(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool writeFile(const QString& path, const std::string& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.data(), qint64(text.size())) == qint64(text.size());
}
}  // namespace

class TestRecordBoard : public QObject {
    Q_OBJECT
private slots:
    void itemsAtOneBoard();
    void itemsAgainstTheComputer();
    void itemsAbsentOnRemoteBoards_data();
    void itemsAbsentOnRemoteBoards();
    void takeBackAndReplayAtOneBoard();
    void takeBackAgainstTheComputer();
    void hintMarksTheEnginesEdge();
    void savedGameOpensAgainTheSame();
    void openedGameGoesOnInItsMode();
    void resultsSayWhatHelpTheRoundTook_data();
    void resultsSayWhatHelpTheRoundTook();
    void helpTellsOfTheRecord();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
};

void TestRecordBoard::itemsAtOneBoard()
{
    AtBoard f(Mode::TwoPlayers);
    QCOMPARE(enabled(f.board), QStringLiteral("00111"));
    f.move(v(1, 1));
    QCOMPARE(enabled(f.board), QStringLiteral("10111"));  // player 2 may ask for a hint too
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(enabled(f.board), QStringLiteral("01111"));
    f.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(enabled(f.board), QStringLiteral("10111"));

    // The round's last edge: while "Раунд закончен!" is open nothing of the round may change.
    const Edge last = v(6, 6);
    pos::Grids all = pos::empty();
    for (const Edge& e : innerEdges())
        if (e != last)
            gridCell(all.v, all.h, e) = kDrawn;
    QVERIFY(f.game().restore(pos::recordOf(all)));
    f.board->showPosition();
    QString whileOver;
    f.t.messages->whileOpen = [&](const AskedBox& box) {
        if (box.text == QStringLiteral("Раунд закончен!"))
            whileOver = enabled(f.board);
    };
    f.move(last);
    QCOMPARE(whileOver, QStringLiteral("00000"));
}

void TestRecordBoard::itemsAgainstTheComputer()
{
    for (const char* level : {"novice", "original", "strong"}) {
        AtBoard f(Mode::Computer);
        action(f.board, level)->trigger();
        QCOMPARE(enabled(f.board), QStringLiteral("00111"));
        // From the hand-over until the turn is given back, at every pass of the event loop.
        clickEdge(f.board, v(6, 6));
        int passes = 0;
        QDeadlineTimer deadline(10000);
        while (f.computer->turnPending() && !deadline.hasExpired()) {
            QCOMPARE(enabled(f.board), QStringLiteral("00000"));
            ++passes;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QVERIFY(passes > 0);
        QCOMPARE(enabled(f.board), QStringLiteral("10111"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(enabled(f.board), QStringLiteral("01111"));
        // Disabled items take no key either.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.game().round().moves.empty());
    }
}

void TestRecordBoard::itemsAbsentOnRemoteBoards_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("TCP/IP") << int(Mode::Network);
    QTest::newRow("modem") << int(Mode::Modem);
}

void TestRecordBoard::itemsAbsentOnRemoteBoards()
{
    QFETCH(int, mode);
    TestApp t;
    t.app->openMode(Mode(mode));
    auto* link = new TestLink;
    if (Mode(mode) == Mode::Network)
        emit t.app->tcp()->linkStands(link);
    else
        emit t.app->modem()->linkStands(link);
    QVERIFY(t.app->board());
    QVERIFY(!t.app->board()->findChild<RecordMenu*>());
    for (const char* name : kItems)
        QVERIFY2(!action(t.app->board(), name), name);
}

void TestRecordBoard::takeBackAndReplayAtOneBoard()
{
    AtBoard f(Mode::TwoPlayers);
    // Player 1 hands over; player 2 closes box (1, 1) and moves on.
    std::vector<Shown> steps{f.shown()};
    for (const Edge& e : {v(1, 1), h(1, 1), v(5, 5), h(8, 8)}) {
        f.move(e);
        steps.push_back(f.shown());
    }
    QCOMPARE(text(f.board, "Label7"), QStringLiteral("1"));
    for (auto s = steps.rbegin() + 1; s != steps.rend(); ++s) {
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(f.shown(), *s);
        QCOMPARE(f.board->view()->shape1Visible(0), s->owners[1][1] != 0);
    }
    QCOMPARE(f.game().round().takeBacks, 4);
    // Ctrl+Shift+Z and Ctrl+Y play the moves again.
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.shown(), steps[1]);
    f.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.shown(), steps[2]);
    QCOMPARE(QColor(f.board->view()->shape1Colour(0)), QColor(255, 0, 255));
    // A new move drops what could be redone.
    f.move(v(9, 9));
    QVERIFY(!f.game().canRedo());
    QCOMPARE(enabled(f.board), QStringLiteral("10111"));
}

void TestRecordBoard::takeBackAgainstTheComputer()
{
    AtBoard f(Mode::Computer);
    f.move(v(6, 6));
    const Shown beforeSecond = f.shown();
    const std::size_t movesBefore = f.game().round().moves.size();
    f.move(h(3, 3));
    QVERIFY(f.game().round().moves.size() > movesBefore + 1);  // the computer replied
    const Shown replied = f.shown();
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));

    action(f.board, "undo")->trigger();
    QCOMPARE(f.shown(), beforeSecond);
    QCOMPARE(f.game().round().moves.size(), movesBefore);
    QVERIFY(!f.computer->turnPending());
    action(f.board, "redo")->trigger();
    QCOMPARE(f.shown(), replied);
    QVERIFY(!f.computer->turnPending());
    QCOMPARE(f.game().round().takeBacks, 1);

    // Back to the start: the first reply goes with the first edge.
    f.key(Qt::Key_Z, Qt::ControlModifier);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.game().round().moves.empty());
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
    // A different edge now: the computer answers it, and nothing is left to redo.
    f.move(v(2, 2));
    QVERIFY(f.game().round().moves.size() > 1 && !f.game().canRedo());
}

void TestRecordBoard::hintMarksTheEnginesEdge()
{
    AtBoard f(Mode::Computer);
    QVERIFY(f.game().restore(pos::recordOf(pos::midGame())));
    f.board->showPosition();
    const TurnLimits limits = TurnLimits::ofNodes(TurnLimits::kStandardNodes);
    f.record->setHintLimits(limits);
    f.record->hintRandom().seed(5);
    SeededUniform mirror(5);
    const std::vector<Edge> best = strongTurn(f.game().VLine(), f.game().HLine(), [&] { return mirror.next(); }, limits);
    SeededUniform computers = f.t.app->random();

    f.key(Qt::Key_H);
    QTRY_VERIFY(f.board->view()->hint().has_value());
    QCOMPARE(*f.board->view()->hint(), best.front());
    QCOMPARE(f.board->view()->edgeColour(best.front()), QColor(255, 140, 0));
    const QImage shot = f.board->view()->grab().toImage();
    const Segment s = segment(best.front());
    QCOMPARE(shot.pixelColor(Twips::toPixels((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0).toPoint()), QColor(255, 140, 0));
    QCOMPARE(f.game().round().hints, 1);
    QVERIFY(!action(f.board, "hint")->isEnabled());
    // The computer's generator is not drawn from.
    QCOMPARE(f.t.app->random().next(), computers.next());

    // The mark stays until the player moves.
    QTest::qWait(20);
    QCOMPARE(f.board->view()->hint(), std::optional<Edge>(best.front()));
    Edge other = best.front();
    for (const Edge& e : innerEdges())
        if (!f.game().isDrawn(e) && e != best.front()) {
            other = e;
            break;
        }
    f.move(other);
    QVERIFY(!f.board->view()->hint());
    QVERIFY(f.board->view()->edgeColour(best.front()) != QColor(255, 140, 0));
    QCOMPARE(f.game().round().hints, 1);
}

void TestRecordBoard::savedGameOpensAgainTheSame()
{
    AtBoard f(Mode::Computer);
    action(f.board, "strong")->trigger();
    action(f.board, "original")->trigger();
    f.playRoundToItsEnd(3);
    f.playRoundToItsEnd(4);
    for (const Edge& e : {v(6, 6), h(2, 3), v(9, 1)})
        f.move(e);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    f.key(Qt::Key_H);
    QTRY_VERIFY(f.board->view()->hint());
    f.move(*f.board->view()->hint());
    const GameHistory before = historyOf(f.game(), Mode::Computer, Level::Original);
    const Shown shown = f.shown();
    QCOMPARE(before.rounds.size(), std::size_t(3));
    QCOMPARE(before.wins1 + before.wins2 + 0, int(f.game().Wins1() + f.game().Wins2()));

    const QString path = f.savedFile(QStringLiteral("партия"));
    f.t.files->answers.push_back(path);
    f.key(Qt::Key_S, Qt::ControlModifier);
    const QString file = written(path + QStringLiteral(".tromel"));
    QVERIFY(file.startsWith(QStringLiteral("tromel-game 1\nmode computer original\nwon ")));

    // Another game meanwhile, at another level; then the saved one opened again.
    f.t.messages->answers = {MsgAnswer::Yes};
    action(f.board, "new1")->trigger();
    action(f.board, "strong")->trigger();
    f.move(v(1, 1));
    f.t.files->answers.push_back(path + QStringLiteral(".tromel"));
    action(f.board, "open")->trigger();
    QTRY_VERIFY(f.t.app->board() && f.t.app->board() != f.board);
    f.take(f.t.app->board());
    QCOMPARE(f.board->objectName(), QStringLiteral("MainC"));
    QVERIFY(historyOf(f.game(), Mode::Computer, f.computer->level()) == before);
    QCOMPARE(f.shown(), shown);
    QVERIFY(action(f.board, "original")->isChecked());
    QCOMPARE(enabled(f.board), QStringLiteral("10111"));
    QCOMPARE(f.t.files->captions, QStringList({QStringLiteral("Сохранить партию"), QStringLiteral("Открыть партию")}));
    // The first dialog starts in the documents folder, the next in the folder used last, which the
    // settings keep for the next start.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString used = QFileInfo(path).absolutePath();
    QCOMPARE(f.t.files->folders, QStringList({documents, used}));
    f.t.files->answers.clear();
    AtBoard next(Mode::TwoPlayers, f.t.settingsDir.filePath(QStringLiteral("tromel.conf")));
    action(next.board, "save")->trigger();
    action(next.board, "open")->trigger();
    QCOMPARE(next.t.files->folders, QStringList({used, used}));
}

void TestRecordBoard::openedGameGoesOnInItsMode()
{
    // Saved at the computer's turn, and opened at start: the computer moves.
    AtBoard f(Mode::TwoPlayers);
    const QString path = f.savedFile(QStringLiteral("turn.tromel"));
    QVERIFY(writeFile(path, "tromel-game 1\nmode computer strong\nwon 0 0\nround hints 1 takebacks 0\n$V88$P\n"));
    f.t.app->showMenu();
    QVERIFY(f.t.app->openSavedGame(path, f.t.app->menu()));
    QTRY_VERIFY(f.t.app->board() && f.t.app->board()->objectName() == QStringLiteral("MainC"));
    QTRY_VERIFY(!f.t.app->menu());
    f.take(f.t.app->board());
    f.waitForTheComputer();
    QCOMPARE(f.computer->level(), Level::Strong);
    QVERIFY(f.game().isDrawn(v(6, 6)));
    QVERIFY(f.game().round().moves.size() >= 2);
    QCOMPARE(int(f.game().CurPlayer()), 1);
    QCOMPARE(f.game().round().hints, 1);
    QCOMPARE(text(f.board, "Label2"), QStringLiteral("Игрок 1"));
}

void TestRecordBoard::resultsSayWhatHelpTheRoundTook_data()
{
    QTest::addColumn<bool>("helped");
    QTest::addColumn<QString>("said");
    QTest::newRow("clean") << false << QStringLiteral("Чистая игра: без подсказок и отмен");
    QTest::newRow("a hint and a take-back") << true << QStringLiteral("подсказок: 1, ходов отменено: 1");
}

void TestRecordBoard::resultsSayWhatHelpTheRoundTook()
{
    QFETCH(bool, helped);
    QFETCH(QString, said);
    AtBoard f(Mode::TwoPlayers);
    // Two edges left: the first closes the two boxes beside it, the second the last two.
    const Edge first = v(1, 1), last = v(6, 6);
    pos::Grids all = pos::empty();
    for (const Edge& e : innerEdges())
        if (e != first && e != last)
            gridCell(all.v, all.h, e) = kDrawn;
    QVERIFY(f.game().restore(pos::recordOf(all)));
    f.board->showPosition();
    f.move(first);
    if (helped) {
        f.key(Qt::Key_Z, Qt::ControlModifier);
        f.key(Qt::Key_H);
        QTRY_VERIFY(f.board->view()->hint());
        f.move(first);
    }
    f.move(last);
    QTRY_VERIFY(f.t.app->score());
    auto* aids = f.t.app->score()->findChild<QLabel*>(QStringLiteral("aids"));
    QVERIFY(aids && aids->isVisible());
    QCOMPARE(aids->text(), said);
    const QRect ok = f.t.app->score()->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry();
    QVERIFY(aids->geometry().top() >= ok.bottom() && f.t.app->score()->rect().contains(aids->geometry()));
}

void TestRecordBoard::helpTellsOfTheRecord()
{
    QFile file(QStringLiteral(":/help_ru.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    for (const char* item : {"Отменить ход", "Вернуть ход", "Подсказка", "Сохранить партию", "Открыть партию", "tromel-game 1"})
        QVERIFY2(help.contains(QString::fromUtf8(item)), item);
}

void TestRecordBoard::brokenFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    for (const BrokenGame& b : brokenGames())
        QTest::newRow(b.name) << QByteArray::fromStdString(b.text) << b.line;
    QTest::newRow("no such file") << QByteArray() << -1;
}

void TestRecordBoard::brokenFilesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    AtBoard f(Mode::TwoPlayers);
    for (const Edge& e : {v(1, 1), h(1, 1), v(5, 5)})
        f.move(e);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    const Game before = f.game();
    const Shown shown = f.shown();
    const QString path = f.savedFile(QStringLiteral("broken.tromel"));
    if (line >= 0)
        QVERIFY(writeFile(path, text.toStdString()));
    f.t.files->answers.push_back(path);
    f.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.t.messages->asked.size(), std::size_t(1));
    const AskedBox& box = f.t.messages->asked.back();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, MsgIcon::Critical);
    QVERIFY2(box.text.contains(QStringLiteral("broken.tromel")), qPrintable(box.text));
    if (line > 0)
        QVERIFY2(box.text.contains(QStringLiteral("строка %1:").arg(line)), qPrintable(box.text));
    else
        QVERIFY2(!box.text.contains(QStringLiteral("строка")), qPrintable(box.text));
    QTest::qWait(10);
    QCOMPARE(f.t.app->board(), f.board);
    QVERIFY(f.game() == before);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(enabled(f.board), QStringLiteral("11111"));
}

QTEST_MAIN(TestRecordBoard)
#include "test_record_board.moc"
