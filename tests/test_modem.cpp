// Modem play: the settings window and the modem board against a stand-in
// modem on a pseudo-terminal that reads the program's exact bytes and gives
// exact answers; the modem's answers found across reads; a line lost or
// stalled, and a flood while a box is open; and a whole game between two
// programs through the simulated modems. What the board does with what
// arrives is tested once for every link, in test_remote_board.

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "modem/MSComm.h"
#include "modem/Modem.h"
#include "platform/Language.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/ModemSim.h"
#include "support/TestApp.h"
#include "wire/ModemAnswers.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");
const QString kModem = QStringLiteral("Модем");
const QString kLinkClosed = QStringLiteral("Соединение закрыто!");
const QString kText = QStringLiteral("Вам сообщение!");
const QString kRoundOver = QStringLiteral("Раунд закончен!");
constexpr int kWait = 5000;

// A figure in kB from /proc/self/status.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Runs the event loop flat out until done() holds or ms have passed;
// QTest::qWaitFor sleeps between passes, which would throttle a flood.
bool spinUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(50);
    return done();
}

// Starts the peak resident size afresh, from what the process holds now.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The modem's end of a pseudo-terminal whose other end the program opens as its serial port.
class FakeModem {
public:
    FakeModem()
    {
        fd_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0)
            return;
        termios t{};
        tcgetattr(fd_, &t);
        cfmakeraw(&t);
        tcsetattr(fd_, TCSANOW, &t);
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
        path_ = QString::fromLocal8Bit(ptsname(fd_));
    }
    ~FakeModem() { unplug(); }
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    QString path() const { return path_; }

    // Everything the program has written so far.
    QByteArray written()
    {
        char buffer[256];
        for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            written_.append(buffer, n);
        return written_;
    }
    bool waitFor(const QByteArray& text)
    {
        return QTest::qWaitFor([&] { return written().contains(text); }, kWait);
    }
    void answer(const QByteArray& text) { QCOMPARE(::write(fd_, text.constData(), text.size()), text.size()); }
    // Writes `total` bytes of `pattern`, as fast as the program takes them;
    // from any thread. False if it could not within the time given.
    bool flood(const QByteArray& pattern, qint64 total, int ms)
    {
        QDeadlineTimer deadline(ms);
        for (qint64 done = 0; done < total;) {
            const qint64 at = done % pattern.size();
            const ssize_t n = ::write(fd_, pattern.constData() + at, static_cast<size_t>(std::min(total - done, pattern.size() - at)));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            pollfd p{fd_, POLLOUT, 0};
            if (deadline.hasExpired())
                return false;
            poll(&p, 1, 50);
        }
        return true;
    }

    // Whether no program holds the port open.
    bool portClosed() const
    {
        pollfd p{fd_, POLLIN, 0};
        return poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
    }
    // The device goes away under the program.
    void unplug()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    QString path_;
    QByteArray written_;
};

// What the line under the role rows says.
QString attemptLine(QWidget* window) { return child<QLabel>(window, "attemptLine")->text(); }

// The enabled ones among the four port options.
QString enabledPorts(QWidget* window)
{
    QStringList enabled;
    for (const char* name : {"Option3", "Option4", "Option5", "Option6"})
        if (child<QRadioButton>(window, name)->isEnabled())
            enabled << child<QRadioButton>(window, name)->text();
    return enabled.join(QLatin1Char(' '));
}
const QString kAllPorts = QStringLiteral("COM1 COM2 COM3 COM4");

// Two programs with their modem windows open, the answerer's COM2 and the
// dialler's COM3 the two ends of one simulated telephone line; the dialler's
// COM3 is selected.
struct SimulatedLine {
    SimulatedLine()
    {
        qputenv("TROMEL_COM2", sim.path(0).toLocal8Bit());
        qputenv("TROMEL_COM3", sim.path(1).toLocal8Bit());
        for (TestApp* t : {&answerer, &dialler}) {
            t->app->showMenu();
            t->app->menu()->Command3_Click();
        }
        clickOption(dialler.app->modem(), "Option5");
    }
    // A dial that comes before the other modem is told to answer meets a
    // busy line; a person tries again. Each attempt starts with a clear line.
    void dialUntilConnected()
    {
        for (int attempt = 0; attempt < 20 && !dialler.app->board(); ++attempt) {
            click(dialler.app->modem(), "Command1");
            QCOMPARE(attemptLine(dialler.app->modem()), QString());
            QVERIFY(QTest::qWaitFor(
                [&] { return dialler.app->board() || roleControls(dialler.app->modem()) == kCallerControls; }, kWait));
        }
    }
    ModemSim sim;
    TestApp answerer;
    TestApp dialler;
};

// One program with the modem settings window open, its COM2 on a fake modem.
struct Side {
    Side()
    {
        qputenv("TROMEL_COM2", modem.path().toLocal8Bit());
        t.app->showMenu();
        t.app->menu()->Command3_Click();
    }
    Modem* window() const { return qobject_cast<Modem*>(t.app->modem()); }
    BoardWindow* board() const { return t.app->board(); }
    Module1& s() { return t.app->state(); }
    // The comm component: the window's, and the game's once the link stands.
    MSComm* comm() const
    {
        if (window() && window()->MSComm1)
            return window()->MSComm1;
        return board() ? board()->findChild<MSComm*>() : nullptr;
    }
    bool portOpen() const { return comm() && comm()->PortOpen(); }
    // "Соединить", or "Ждать звонка" after choosing that role.
    void start(bool dial)
    {
        if (!dial)
            clickOption(window(), "Option2");
        click(window(), dial ? "Command1" : "Command2");
    }
    // Starts the role and brings the link up.
    bool connect(bool dial)
    {
        start(dial);
        if (!modem.waitFor("\r"))
            return false;
        modem.answer("\r\nCONNECT 9600\r\n");
        return QTest::qWaitFor([&] { return board() != nullptr; }, kWait);
    }
    FakeModem modem;
    TestApp t;
};
}  // namespace

class TestModem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void answersAreFoundAcrossReads();
    void commandsWritten_data();
    void commandsWritten();
    void openFailureShowsItsDescription_data();
    void openFailureShowsItsDescription();
    void answersBeforeTheConnection_data();
    void answersBeforeTheConnection();
    void connectionOpensTheBoardAndCarrierLossEndsIt_data();
    void connectionOpensTheBoardAndCarrierLossEndsIt();
    void connectAndNoCarrierInOneRead();
    void closePortAndCancel_data();
    void closePortAndCancel();
    void deviceGone_data();
    void deviceGone();
    void stalledLineEndsTheGame();
    void failuresOfOurOwnReadRussian_data();
    void failuresOfOurOwnReadRussian();
    void passFloodWhileABoxIsOpen_data();
    void passFloodWhileABoxIsOpen();
    void wholeGameThroughSimulatedModems();
    void attemptLineWithSimulatedModems();
    void attemptLineNamesTheFailedCall_data();
    void attemptLineNamesTheFailedCall();
    void attemptLineTellsThePortWaitedOn_data();
    void attemptLineTellsThePortWaitedOn();
};

void TestModem::init()
{
    for (const char* name : {"TROMEL_COM1", "TROMEL_COM2", "TROMEL_COM3", "TROMEL_COM4"})
        qunsetenv(name);
}

void TestModem::answersAreFoundAcrossReads()
{
    // Every answer cut at every place is found once, in the read that completes it.
    for (const std::string answer : {"CONNECT", "NO CARRIER", "BUSY", "NO DIAL TONE"}) {
        const std::string text = "\r\n" + answer + "\r\n";
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            ModemAnswers answers;
            answers.scan("ATDP123\r");
            const ModemAnswer first = answers.scan(std::string_view(text).substr(0, cut));
            const ModemAnswer second = answers.scan(std::string_view(text).substr(cut));
            const ModemAnswer third = answers.scan("OK\r\n");
            const auto seen = [&](const ModemAnswer& a) {
                return a.connect + a.noCarrier + a.busy + a.noDialTone;
            };
            QCOMPARE(seen(first) + seen(second) + seen(third), 1);
            const bool cutInside = cut < 2 + answer.size();
            QCOMPARE(seen(second), cutInside ? 1 : 0);
        }
    }
    // What follows "CONNECT" in the read that completes it is the other side's.
    ModemAnswers answers;
    QVERIFY(!answers.scan("\r\nCONN").connect);
    const ModemAnswer a = answers.scan("ECT 9600\r\n$V33$P");
    QVERIFY(a.connect && !a.noCarrier);
    QCOMPARE(a.afterConnect, std::size_t(3));
    QVERIFY(!answers.scan("$V34").connect);
    const ModemAnswer both = ModemAnswers().scan("CONNECT 2400\r\nNO CARRIER\r\n");
    QVERIFY(both.connect && both.noCarrier);
    QCOMPARE(both.afterConnect, std::size_t(7));
}

void TestModem::commandsWritten_data()
{
    QTest::addColumn<QString>("port");  // the option button of the port
    QTest::addColumn<int>("commPort");
    QTest::addColumn<bool>("dial");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("COM3, a number") << "Option5" << 3 << true << "8 (495) 123-45-67" << QByteArray("ATDP8 (495) 123-45-67\r");
    QTest::newRow("COM2, no number") << "Option4" << 2 << true << "" << QByteArray("ATDP\r");
    QTest::newRow("COM1, waiting") << "Option3" << 1 << false << "" << QByteArray("ATS0=1\r");
    QTest::newRow("COM4, waiting") << "Option6" << 4 << false << "" << QByteArray("ATS0=1\r");
}

void TestModem::commandsWritten()
{
    QFETCH(QString, port);
    QFETCH(int, commPort);
    QFETCH(bool, dial);
    QFETCH(QString, number);
    QFETCH(QByteArray, command);
    Side side;
    // Only the chosen port leads to a modem: the other names stay unset.
    qunsetenv("TROMEL_COM2");
    qputenv(qPrintable(QStringLiteral("TROMEL_COM%1").arg(commPort)), side.modem.path().toLocal8Bit());
    clickOption(side.window(), qPrintable(port));
    QVERIFY(child<QRadioButton>(side.window(), qPrintable(port))->isChecked());
    QTest::keyClicks(child<QLineEdit>(side.window(), "Text1"), number);
    side.start(dial);
    QVERIFY(side.t.messages->asked.empty());
    QVERIFY(side.portOpen());
    QCOMPARE(side.window()->MSComm1->CommPort, int16_t(commPort));
    QCOMPARE(side.s().ModemRole, uint8_t(dial ? 1 : 2));
    QCOMPARE(roleControls(side.window()), QString());
    QVERIFY(side.modem.waitFor("\r"));
    QTest::qWait(50);
    QCOMPARE(side.modem.written(), command);
}

void TestModem::openFailureShowsItsDescription_data()
{
    QTest::addColumn<bool>("dial");
    QTest::newRow("Соединить") << true;
    QTest::newRow("Ждать звонка") << false;
}

void TestModem::openFailureShowsItsDescription()
{
    QFETCH(bool, dial);
    Side side;
    const QString missing = QStringLiteral("/nonexistent/ttyS9");
    qputenv("TROMEL_COM2", missing.toLocal8Bit());
    side.start(dial);
    QCOMPARE(side.t.messages->asked.size(), size_t(1));
    const AskedBox& box = side.t.messages->asked[0];
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, MsgIcon::Critical);
    QVERIFY2(box.text.contains(missing), qPrintable(box.text));
    QCOMPARE(roleControls(side.window()), dial ? kCallerControls : kWaiterControls);
    QVERIFY(!side.portOpen());
    // Writing to a port that is not open fails, also on one never opened.
    QVERIFY(!side.window()->MSComm1->Output("AT\r").isEmpty());
    QVERIFY(!MSComm(nullptr).Output("AT\r").isEmpty());
    // The right device is found on the next try.
    qputenv("TROMEL_COM2", side.modem.path().toLocal8Bit());
    side.start(dial);
    QVERIFY(side.portOpen());
    QCOMPARE(side.t.messages->asked.size(), size_t(1));
}

void TestModem::answersBeforeTheConnection_data()
{
    QTest::addColumn<bool>("dial");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<bool>("ends");  // the attempt is over and the role's controls are back
    using L = QList<QByteArray>;
    QTest::newRow("BUSY") << true << L{"ATDP\r", "\r\nBUSY\r\n"} << true;
    QTest::newRow("NO DIAL TONE") << true << L{"ATDP\r\r\nNO DIAL TONE\r\n"} << true;
    QTest::newRow("NO CARRIER split") << true << L{"ATDP\r\r\nNO CAR", "RIER\r\n"} << true;
    QTest::newRow("NO CARRIER while waiting") << false << L{"ATS0=1\r\r\nOK\r\n", "\r\nNO CARRIER\r\n"} << true;
    QTest::newRow("echo, OK and ringing") << false << L{"ATS0=1\r", "\r\nOK\r\n", "\r\nRING\r\n"} << false;
    QTest::newRow("a line speed alone") << true << L{"ATDP\r\r\n9600\r\n"} << false;
}

void TestModem::answersBeforeTheConnection()
{
    QFETCH(bool, dial);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(bool, ends);
    Side side;
    side.start(dial);
    QVERIFY(side.modem.waitFor("\r"));
    for (const QByteArray& read : reads) {
        side.modem.answer(read);
        QTest::qWait(30);
    }
    if (ends) {
        QTRY_VERIFY_WITH_TIMEOUT(!side.portOpen(), kWait);
        QVERIFY(side.modem.portClosed());
        QCOMPARE(roleControls(side.window()), dial ? kCallerControls : kWaiterControls);
    } else {
        QTest::qWait(100);
        QVERIFY(side.portOpen());
        QCOMPARE(roleControls(side.window()), QString());
    }
    QVERIFY(side.window()->isVisible());
    QVERIFY(!side.board());
    QCOMPARE(side.s().ModemOnline, kFalse);
    QVERIFY(side.t.messages->asked.empty());
}

void TestModem::connectionOpensTheBoardAndCarrierLossEndsIt_data()
{
    QTest::addColumn<bool>("dial");
    QTest::newRow("dialling side") << true;
    QTest::newRow("answering side") << false;
}

void TestModem::connectionOpensTheBoardAndCarrierLossEndsIt()
{
    QFETCH(bool, dial);
    Side side;
    side.start(dial);
    QVERIFY(side.modem.waitFor("\r"));
    // The answer comes in two reads, with the other side's first message behind it.
    side.modem.answer("\r\nCONN");
    QTest::qWait(30);
    QVERIFY(!side.board());
    side.modem.answer(dial ? "ECT 9600\r\n" : "ECT 9600\r\n$V33$P");
    QTRY_VERIFY_WITH_TIMEOUT(side.board(), kWait);
    BoardWindow* board = side.board();
    QCOMPARE(uint8_t(side.s().GameMode), uint8_t(3));
    QCOMPARE(side.s().ModemOnline, kTrue);
    QVERIFY(side.window() && !side.window()->isVisible());
    QCOMPARE(board->windowTitle(), QStringLiteral("Игра вдвоем по модему"));
    QCOMPARE(text(board, "Label4"), kModem);
    QCOMPARE(text(board, "Label9"), kModem);
    QVERIFY(!board->findChild<QAction*>(QStringLiteral("new1"))->isEnabled());
    if (dial) {
        QCOMPARE(text(board, "Label2"), kPlayer1);
        // A move that closes no box goes out with the pass behind it.
        const QByteArray before = side.modem.written();
        clickLine1(board, line1Index(1, 1));
        QVERIFY(side.modem.waitFor(before + "$V33$P"));
        QCOMPARE(text(board, "Label2"), kModem);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(text(board, "Label2"), kPlayer1, kWait);
        QCOMPARE(side.s().game.VLine()[1][1], kDrawn);
    }

    // Answers in the other side's bytes are not the modem's: the game goes on.
    side.modem.answer("BUSY\r\nCONNECT 9600\r\nNO DIAL TONE");
    QTest::qWait(100);
    QCOMPARE(side.board(), board);
    QVERIFY(side.portOpen());
    QCOMPARE(side.s().game.VLine()[1][1], kDrawn);
    QVERIFY(side.t.messages->asked.empty());

    side.modem.answer("\r\nNO CARRIER\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->count(kLinkClosed), 1, kWait);
    const AskedBox& box = side.t.messages->asked.back();
    QCOMPARE(box.title, QStringLiteral("Внимание!"));
    QCOMPARE(box.icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!side.board() && !side.window(), kWait);
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(side.s().LinkClosed, kTrue);
    QCOMPARE(side.s().ModemOnline, kFalse);
    QCOMPARE(side.t.messages->unanswered, 0);
    QVERIFY(side.modem.portClosed());
}

void TestModem::connectAndNoCarrierInOneRead()
{
    Side side;
    side.start(true);
    QVERIFY(side.modem.waitFor("\r"));
    QString boardAtMessage;
    side.t.messages->whileOpen = [&](const AskedBox&) {
        if (side.board())
            boardAtMessage = side.board()->windowTitle();
    };
    side.modem.answer("\r\nCONNECT 9600\r\n\r\nNO CARRIER\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->count(kLinkClosed), 1, kWait);
    QCOMPARE(boardAtMessage, QStringLiteral("Игра вдвоем по модему"));
    QTRY_VERIFY_WITH_TIMEOUT(!side.board() && !side.window(), kWait);
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(side.s().ModemOnline, kFalse);
}

void TestModem::closePortAndCancel_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("cancel");
    for (const char* state : {"dialling role", "answering role", "dialling", "waiting"}) {
        for (bool cancel : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(state),
                                                                  cancel ? QStringLiteral("Отмена")
                                                                         : QStringLiteral("Закрыть порт"))))
                << QString::fromLatin1(state) << cancel;
    }
}

void TestModem::closePortAndCancel()
{
    QFETCH(QString, state);
    QFETCH(bool, cancel);
    Side side;
    const bool answering = state == QLatin1String("answering role") || state == QLatin1String("waiting");
    const bool attempt = state == QLatin1String("dialling") || state == QLatin1String("waiting");
    if (answering)
        clickOption(side.window(), "Option2");
    child<QLineEdit>(side.window(), "Text1")->setText(QStringLiteral("123"));
    if (attempt) {
        click(side.window(), answering ? "Command2" : "Command1");
        QVERIFY(side.modem.waitFor("\r"));
    }

    click(side.window(), cancel ? "Command4" : "Command3");
    QVERIFY(side.t.messages->asked.empty());
    // A pseudo-terminal never opened does not report its closing.
    QCOMPARE(side.modem.portClosed(), attempt);
    if (!cancel) {
        QVERIFY(side.window() && side.window()->isVisible());
        QVERIFY(!side.portOpen());
        QCOMPARE(roleControls(side.window()), answering ? kWaiterControls : kCallerControls);
        return;
    }
    QTRY_VERIFY(!side.window());
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(uint8_t(side.s().GameMode), uint8_t(3));
    // The next opening starts afresh, but for the number of a dialling attempt, remembered.
    side.t.app->menu()->Command3_Click();
    QVERIFY(side.window());
    QVERIFY(child<QRadioButton>(side.window(), "Option4")->isChecked());
    QVERIFY(child<QRadioButton>(side.window(), "Option1")->isChecked());
    QCOMPARE(child<QLineEdit>(side.window(), "Text1")->text(),
             state == QLatin1String("dialling") ? QStringLiteral("123") : QString());
    QCOMPARE(roleControls(side.window()), kCallerControls);
    QCOMPARE(side.s().ModemOnline, kFalse);
}

void TestModem::deviceGone_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("dialling") << "dialling";
    QTest::newRow("waiting for a call") << "waiting";
    QTest::newRow("in game") << "in game";
    QTest::newRow("in game, a text open") << "text open";
}

// A serial device that goes away (a USB modem pulled out) is a lost line:
// during a call attempt the role comes back with the device named under
// "Error"; in a game it ends the game as a lost carrier does, also when it
// goes while a box is open.
void TestModem::deviceGone()
{
    QFETCH(QString, state);
    Side side;
    const QString device = side.modem.path();
    const bool inGame = state == QLatin1String("in game") || state == QLatin1String("text open");
    if (inGame) {
        QVERIFY(side.connect(true));
    } else {
        side.start(state == QLatin1String("dialling"));
        QVERIFY(side.modem.waitFor("\r"));
    }
    bool stayedWhileOpen = false;
    if (state == QLatin1String("text open")) {
        side.t.messages->nestedLoops = true;
        side.t.messages->whileOpen = [&](const AskedBox& box) {
            if (box.title != kText)
                return;
            side.modem.unplug();
            QTest::qWait(300);
            stayedWhileOpen = side.board() && side.t.messages->count(kLinkClosed) == 0;
        };
        side.modem.answer("$Thello");
    } else {
        side.modem.unplug();
    }
    if (!inGame) {
        QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->asked.size(), size_t(1), kWait);
        const AskedBox& box = side.t.messages->asked[0];
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QVERIFY2(box.text.contains(device), qPrintable(box.text));
        QVERIFY(!side.portOpen());
        QVERIFY(side.window()->isVisible());
        QCOMPARE(roleControls(side.window()), state == QLatin1String("dialling") ? kCallerControls : kWaiterControls);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->count(kLinkClosed), 1, kWait);
    if (state == QLatin1String("text open"))
        QVERIFY(stayedWhileOpen);
    QCOMPARE(side.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(side.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!side.board() && !side.window(), kWait);
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(side.s().LinkClosed, kTrue);
    QCOMPARE(side.s().ModemOnline, kFalse);
}

// The line takes nothing more of what this side writes (the modem holds it
// back, as a device that has hung does): once what waits for the line fills
// the port's output buffer, the player's move is refused, and the game ends
// with "Соединение закрыто!" as when the carrier is lost.
void TestModem::stalledLineEndsTheGame()
{
    Side side;
    QVERIFY(side.connect(true));
    const int held = ::open(qPrintable(side.modem.path()), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(held >= 0);
    QCOMPARE(::tcflow(held, TCOOFF), 0);
    // What else waits for the line, until the port takes no more of it.
    const QByteArray waiting(256, '#');
    for (int sent = 0; sent < (1 << 20) && side.comm()->Output(waiting).isEmpty(); sent += waiting.size())
        QCoreApplication::processEvents();

    clickLine1(side.board(), line1Index(9, 9));
    QCOMPARE(side.s().game.VLine()[9][9], kDrawn);
    QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->count(kLinkClosed), 1, kWait);
    QCOMPARE(side.t.messages->asked.back().title, QStringLiteral("Внимание!"));
    QCOMPARE(side.t.messages->asked.back().icon, MsgIcon::Critical);
    QTRY_VERIFY_WITH_TIMEOUT(!side.board() && !side.window(), kWait);
    QVERIFY(side.t.app->menu() && side.t.app->menu()->isVisible());
    QCOMPARE(side.s().LinkClosed, kTrue);
    QCOMPARE(side.s().ModemOnline, kFalse);
    ::close(held);
    QVERIFY(side.modem.portClosed());
}

void TestModem::failuresOfOurOwnReadRussian_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("description");  // <device> stands for the port's device
    QTest::newRow("the device goes while dialling") << "gone" << "<device>: Устройство отключено";
    QTest::newRow("port 0") << "port 0" << "Неверный номер порта: 0";
    QTest::newRow("port 5") << "port 5" << "Неверный номер порта: 5";
    QTest::newRow("a write to a port never opened") << "never opened" << "Порт закрыт";
    QTest::newRow("a write to a port closed again") << "closed" << "Порт закрыт";
}

// What the comm component itself says of a failure reads like the rest of the
// program, in the window's "Error" box and from the component alike.
void TestModem::failuresOfOurOwnReadRussian()
{
    QFETCH(QString, how);
    QFETCH(QString, description);
    Side side;
    description.replace(QStringLiteral("<device>"), side.modem.path());
    MSComm* comm = side.window()->MSComm1;
    if (how == QLatin1String("gone")) {
        side.start(true);
        QVERIFY(side.modem.waitFor("\r"));
        side.modem.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(side.t.messages->asked.size(), size_t(1), kWait);
        QCOMPARE(side.t.messages->asked[0].title, QStringLiteral("Error"));
        QCOMPARE(side.t.messages->asked[0].text, description);
        return;
    }
    if (how.startsWith(QLatin1String("port "))) {
        comm->CommPort = static_cast<int16_t>(how.mid(5).toInt());
        QCOMPARE(comm->setPortOpen(true), description);
    } else if (how == QLatin1String("closed")) {
        side.start(true);
        QVERIFY(side.modem.waitFor("\r"));
        click(side.window(), "Command3");
    }
    QCOMPARE(comm->Output("AT\r"), description);
}

void TestModem::passFloodWhileABoxIsOpen_data()
{
    QTest::addColumn<QByteArray>("opener");  // what opens the box
    QTest::addColumn<QString>("boxText");    // empty: any text box
    QTest::newRow("a text") << QByteArray("$Thello") << QString();
    QTest::newRow("the round's end") << encodedRound(4) << kRoundOver;
}

// 100 MB of "$P" from a line as fast as a pseudo-terminal while the board
// holds what arrives (a text's box, for the whole flood; the round's end,
// during which the line is held back, then the results): the program reads
// no further ahead than it holds, so its peak memory hardly grows, and a move
// after the flood takes effect. What the full queue cannot hold is dropped,
// so the flood costs its reading, not its applying.
void TestModem::passFloodWhileABoxIsOpen()
{
    QFETCH(QByteArray, opener);
    QFETCH(QString, boxText);
    constexpr qint64 kFlood = 100 << 20;
    constexpr long kBoundKb = 64 << 10;
    constexpr int kFloodMs = 120000;
    Side side;
    QVERIFY(side.connect(true));
    side.t.messages->nestedLoops = true;
    std::atomic<bool> flooded{false}, floodOver{false};
    std::thread writer;
    long baseKb = -1;
    side.t.messages->whileOpen = [&](const AskedBox& box) {
        if (boxText.isEmpty() ? box.title != kText : box.text != boxText)
            return;
        QVERIFY(resetPeakMemory());
        baseKb = statusKb("VmRSS:");
        writer = std::thread([&] {
            flooded = side.modem.flood(QByteArray("$P").repeated(32768), kFlood, kFloodMs);
            floodOver = true;
        });
        if (boxText.isEmpty())
            spinUntil([&] { return floodOver.load(); }, kFloodMs);
        else  // long enough for a reader without bound to take in much of the flood
            QTest::qWait(500);
    };
    side.modem.answer(opener);
    QTRY_VERIFY_WITH_TIMEOUT(baseKb >= 0, kWait);
    if (!boxText.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(side.t.app->score(), kWait);
    QVERIFY(spinUntil([&] { return floodOver.load(); }, kFloodMs));
    writer.join();
    QVERIFY(flooded);
    if (!boxText.isEmpty())
        click(side.t.app->score(), "Command1");
    side.modem.answer("$V33");
    QTRY_VERIFY_WITH_TIMEOUT(side.s().game.VLine()[1][1] == kDrawn && side.s().game.BoxCount2() == 0, kWait);
    const long growthKb = statusKb("VmHWM:") - baseKb;
    QVERIFY2(growthKb < kBoundKb, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(growthKb)));
    QCOMPARE(side.s().game.CurPlayer(), uint8_t(2));  // the move after the passes takes the turn away
}

void TestModem::wholeGameThroughSimulatedModems()
{
    SimulatedLine line;
    QVERIFY(line.sim.started());
    TestApp& answerer = line.answerer;
    TestApp& dialler = line.dialler;
    clickOption(answerer.app->modem(), "Option2");
    click(answerer.app->modem(), "Command2");
    child<QLineEdit>(dialler.app->modem(), "Text1")->setText(QStringLiteral("2-12-85-06"));
    line.dialUntilConnected();
    QTRY_VERIFY_WITH_TIMEOUT(dialler.app->board() && answerer.app->board(), kWait);
    QCOMPARE(text(dialler.app->board(), "Label2"), kPlayer1);
    QCOMPARE(text(answerer.app->board(), "Label2"), kModem);
    QVERIFY(answerer.messages->asked.empty() && dialler.messages->asked.empty());

    playLinkedRound(*dialler.app, *answerer.app, kModem, 5);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dialler.app->state().game.VLine(), answerer.app->state().game.VLine());
    QCOMPARE(dialler.app->state().game.HLine(), answerer.app->state().game.HLine());
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            QCOMPARE(dialler.app->state().game.BoxOwner()[r][c], uint8_t(3 - answerer.app->state().game.BoxOwner()[r][c]));
    for (TestApp* t : {&answerer, &dialler}) {
        QCOMPARE(t->messages->count(QStringLiteral("Раунд закончен!")), 1);
        QVERIFY(t->app->score());
        QCOMPARE(text(t->app->score(), "Label3"), kModem);
        click(t->app->score(), "Command1");
    }
    // The answering side opens round 2.
    QCOMPARE(answerer.app->state().game.CurPlayer(), uint8_t(1));
    QCOMPARE(dialler.app->state().game.CurPlayer(), uint8_t(2));

    // The answering side leaves: the line drops and the dialling side is told.
    answerer.messages->answers.push_back(MsgAnswer::Yes);
    answerer.app->board()->findChild<QAction*>(QStringLiteral("tomenu"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(dialler.messages->count(kLinkClosed), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!dialler.app->board() && !dialler.app->modem(), kWait);
    QVERIFY(!answerer.app->board() && !answerer.app->modem());
    for (TestApp* t : {&answerer, &dialler})
        QVERIFY(t->app->menu() && t->app->menu()->isVisible());
    QCOMPARE(answerer.messages->count(kLinkClosed), 0);
    QCOMPARE(dialler.app->state().LinkClosed, kTrue);
}

// The line under the role rows through the simulated modems: a dial that
// nobody waits for meets a busy line; the waiting side names its port and
// rests its port options until the wait ends.
void TestModem::attemptLineWithSimulatedModems()
{
    SimulatedLine line;
    QVERIFY(line.sim.started());
    auto* waiting = qobject_cast<Modem*>(line.answerer.app->modem());
    auto* calling = qobject_cast<Modem*>(line.dialler.app->modem());
    for (Modem* window : {waiting, calling})
        QCOMPARE(attemptLine(window), QString());
    click(calling, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(attemptLine(calling), QStringLiteral("Линия занята"), kWait);
    QCOMPARE(roleControls(calling), kCallerControls);
    QCOMPARE(enabledPorts(calling), kAllPorts);

    clickOption(waiting, "Option2");
    click(waiting, "Command2");
    QCOMPARE(attemptLine(waiting), QStringLiteral("Ждём звонка на COM2…"));
    QCOMPARE(enabledPorts(waiting), QString());
    QCOMPARE(roleControls(waiting), QString());
    click(waiting, "Command3");
    QCOMPARE(attemptLine(waiting), QString());
    QCOMPARE(enabledPorts(waiting), kAllPorts);
    QCOMPARE(roleControls(waiting), kWaiterControls);

    click(waiting, "Command2");
    QCOMPARE(attemptLine(waiting), QStringLiteral("Ждём звонка на COM2…"));
    line.dialUntilConnected();
    QTRY_VERIFY_WITH_TIMEOUT(line.dialler.app->board() && line.answerer.app->board(), kWait);
    QVERIFY(line.answerer.messages->asked.empty() && line.dialler.messages->asked.empty());
}

void TestModem::attemptLineNamesTheFailedCall_data()
{
    QTest::addColumn<bool>("dial");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("english");
    for (bool dial : {true, false}) {
        const char* role = dial ? "dialling" : "waiting";
        QTest::addRow("%s, BUSY", role) << dial << QByteArray("\r\nBUSY\r\n") << QStringLiteral("Линия занята")
                                        << QStringLiteral("Line busy");
        QTest::addRow("%s, NO DIAL TONE", role) << dial << QByteArray("\r\nNO DIAL TONE\r\n")
                                                << QStringLiteral("Нет гудка") << QStringLiteral("No dial tone");
        QTest::addRow("%s, NO CARRIER", role) << dial << QByteArray("\r\nNO CARRIER\r\n")
                                              << QStringLiteral("Нет связи") << QStringLiteral("No connection");
    }
}

void TestModem::attemptLineNamesTheFailedCall()
{
    QFETCH(bool, dial);
    QFETCH(QByteArray, answer);
    QFETCH(QString, line);
    QFETCH(QString, english);
    Side side;
    side.start(dial);
    QVERIFY(side.modem.waitFor("\r"));
    side.modem.answer(answer);
    QTRY_COMPARE_WITH_TIMEOUT(attemptLine(side.window()), line, kWait);
    // It follows a change of language at once.
    language::use(language::kEnglish);
    QTRY_COMPARE(attemptLine(side.window()), english);
    language::use(language::kRussian);
    QTRY_COMPARE(attemptLine(side.window()), line);
    QVERIFY(!side.portOpen());
    QCOMPARE(roleControls(side.window()), dial ? kCallerControls : kWaiterControls);
    QCOMPARE(enabledPorts(side.window()), kAllPorts);
    QVERIFY(side.t.messages->asked.empty());
    // The next attempt starts with a clear line.
    side.start(dial);
    QCOMPARE(attemptLine(side.window()), dial ? QString() : QStringLiteral("Ждём звонка на COM2…"));
}

void TestModem::attemptLineTellsThePortWaitedOn_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("port");
    QTest::newRow("COM1") << "Option3" << "COM1";
    QTest::newRow("COM4") << "Option6" << "COM4";
}

void TestModem::attemptLineTellsThePortWaitedOn()
{
    QFETCH(QString, option);
    QFETCH(QString, port);
    Side side;
    qputenv(qPrintable(QStringLiteral("TROMEL_%1").arg(port)), side.modem.path().toLocal8Bit());
    clickOption(side.window(), qPrintable(option));
    side.start(false);
    QVERIFY(side.modem.waitFor("ATS0=1\r"));
    QCOMPARE(attemptLine(side.window()), QStringLiteral("Ждём звонка на %1…").arg(port));
    QCOMPARE(enabledPorts(side.window()), QString());
    // A port that fails to open shows its failure, and no wait.
    click(side.window(), "Command3");
    qputenv(qPrintable(QStringLiteral("TROMEL_%1").arg(port)), "/nonexistent/tty");
    side.t.messages->answers.push_back(MsgAnswer::Ok);
    side.start(false);
    QCOMPARE(side.t.messages->asked.size(), size_t(1));
    QCOMPARE(attemptLine(side.window()), QString());
    QCOMPARE(enabledPorts(side.window()), kAllPorts);
    qunsetenv(qPrintable(QStringLiteral("TROMEL_%1").arg(port)));
}

QTEST_MAIN(TestModem)
#include "test_modem.moc"
