// The invitation by link: "Копировать приглашение" copies it, with the server
// only where the code cannot name it; a program follows it from its command
// line, or hands it to the program that runs already; a link it does not
// follow is refused with an "Error" box and nothing else; a game in play is
// ended only with the player's Yes. The real tromel runs as a process where
// a start of the program is what is tested, on the offscreen platform, and
// meets through a mosquitto of the test's own a program waiting in this one.

#include <QClipboard>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Edge.h"
#include "board/Module1.h"
#include "meeting/MeetingCode.h"
#include "meeting/MeetingWay.h"
#include "support/Broker.h"
#include "support/FreePort.h"
#include "support/LinkWindows.h"
#include "support/MeetingSide.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {
constexpr int kWait = kMeetingWait;

MeetingTimes patientWait()
{
    MeetingTimes t = shortTimes();
    t.waitMs = 60000;
    return t;
}

// The invitation the waiting side's button puts on the clipboard, once it shows.
QString copiedInvitation(MeetingSide& host)
{
    if (!QTest::qWaitFor([&host] { return child<QPushButton>(host.tcp(), "Invite")->isVisible(); }, kWait))
        return {};
    click(host.tcp(), "Invite");
    return QGuiApplication::clipboard()->text();
}

// The real program, a user's start of it: settings and runtime folder of the test's own.
struct Program {
    Program(const QTemporaryDir& home, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TROMEL_BINARY), arguments);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Its exit status once it has ended by itself within the wait; -1 while it runs.
    int ended(int ms)
    {
        return process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QProcess process;
};
}  // namespace

class TestInvitation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void invitationCopied_data();
    void invitationCopied();
    void refused_data();
    void refused();
    void gameInPlayAsked_data();
    void gameInPlayAsked();
    void commandLineJoins();
    void secondStartHandsOver();

private:
    QString home(const char* part) const { return home_.filePath(QString::fromLatin1(part)); }
    std::unique_ptr<Broker> broker_;
    QTemporaryDir home_;
};

void TestInvitation::initTestCase()
{
    broker_ = std::make_unique<Broker>();
    QVERIFY2(broker_->running(), qPrintable(broker_->error()));
    qputenv("SSL_CERT_FILE", broker_->caFile().toLocal8Bit());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("runtime")) && QDir(home_.path()).mkpath(QStringLiteral("config")));
    QFile::setPermissions(home("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestInvitation::invitationCopied_data()
{
    QTest::addColumn<QString>("server");  // empty: the public servers, the first out of reach
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("link");    // %1 the code, %2 the test broker's port
    QTest::newRow("public servers") << QString() << true << "tromel://meet/%1";
    QTest::newRow("own server") << broker_->plainServer() << false << "tromel://meet/%1?server=127.0.0.1:%2&tls=0";
    QTest::newRow("own server with TLS") << broker_->tlsServer() << true << "tromel://meet/%1?server=127.0.0.1:%2";
}

// The waiting side copies the invitation; on the public servers the host took
// the second, the first being out of reach, and the code names it, so that a
// guest who types it needs nothing more; on a server of its own the link
// names it, and a program that follows the link comes.
void TestInvitation::invitationCopied()
{
    QFETCH(QString, server);
    QFETCH(bool, tls);
    QFETCH(QString, link);
    const ServerList publicOnes = ServerList::publicList(
        {serverOf(QStringLiteral("127.0.0.1:%1").arg(freePort()), true), serverOf(broker_->tlsServer(), true)});
    MeetingSide host(server, tls, {}, patientWait());
    if (server.isEmpty()) {
        tick(host.tcp(), "Internet");
        host.way()->publicServers = publicOnes;
    }
    const QString code = host.waitForCode();
    QVERIFY2(!code.isEmpty(), host.t.messages->asked.empty() ? "" : qPrintable(host.t.messages->asked.back().text));
    const quint16 port = tls ? broker_->tlsPort() : broker_->plainPort();
    QCOMPARE(copiedInvitation(host), link.arg(code).arg(port));

    MeetingSide guest({}, false, {}, patientWait());
    if (server.isEmpty()) {
        QCOMPARE(MeetingCode::parse(code.toStdString())->server(2), 1);
        tick(guest.tcp(), "Internet");
        guest.way()->publicServers = publicOnes;
        guest.come(code);
    } else {
        guest.t.app->openInvitation(QGuiApplication::clipboard()->text());
    }
    QTRY_VERIFY_WITH_TIMEOUT(host.board() && guest.board(), kWait);
    QCOMPARE(guest.s().game.CurPlayer(), uint8_t(1));
    QVERIFY(guest.t.messages->asked.empty());
}

void TestInvitation::refused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("error");  // %1 the link
    const QString address = QStringLiteral("Адрес %1 не приглашение в игру: приглашение выглядит так: tromel://meet/4829-1533-7104.");
    const QString code = QStringLiteral("В приглашении %1 нет кода встречи из двенадцати цифр.");
    const QString server = QStringLiteral("В приглашении %1 неверно записан сервер встреч.");
    const QString damaged = QStringLiteral("Приглашение %1 повреждено: в нем лишнее или неверное.");
    QTest::newRow("another address") << "tromel://play/4829-1533-7104" << address;
    QTest::newRow("no slashes") << "tromel:meet/4829-1533-7104" << address;
    QTest::newRow("a fragment") << "tromel://meet/4829-1533-7104#x" << address;
    QTest::newRow("eleven digits") << "tromel://meet/4829-1533-710" << code;
    QTest::newRow("a letter") << "tromel://meet/4829-1533-71O4" << code;
    QTest::newRow("spaces escaped") << "tromel://meet/4829%201533%207104" << code;
    QTest::newRow("no port") << "tromel://meet/4829-1533-7104?server=games.example.org" << server;
    QTest::newRow("a space in the host") << "tromel://meet/4829-1533-7104?server=games%20example:1883" << server;
    QTest::newRow("port past 65535") << "tromel://meet/4829-1533-7104?server=h:65536" << server;
    QTest::newRow("an address longer than IPv6's")
        << "tromel://meet/4829-1533-7104?server=%5B" + QString(46, QLatin1Char('8')) + "%5D:1883" << server;
    QTest::newRow("unknown parameter") << "tromel://meet/4829-1533-7104?server=h:1&colour=red" << damaged;
    QTest::newRow("server twice") << "tromel://meet/4829-1533-7104?server=h:1&server=g:2" << damaged;
    QTest::newRow("TLS off on the public servers") << "tromel://meet/4829-1533-7104?tls=0" << damaged;
    QTest::newRow("a bad escape") << "tromel://meet/4829-1533-7104?server=h%3:1" << damaged;
}

// A link the program does not follow: one "Error" box over the menu, and the menu is all there is.
void TestInvitation::refused()
{
    QFETCH(QString, link);
    QFETCH(QString, error);
    TestApp t;
    t.app->showMenu();
    t.app->openInvitation(link);
    QTRY_COMPARE(t.messages->asked.size(), std::size_t(1));
    QCOMPARE(t.messages->asked.front().title, QStringLiteral("Error"));
    QCOMPARE(t.messages->asked.front().text, error.arg(link));
    QTest::qWait(50);
    QVERIFY(t.app->menu() && t.app->menu()->isVisible());
    QVERIFY(!t.app->tcp() && !t.app->board());
}

void TestInvitation::gameInPlayAsked_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// A link while a game is on the board ends it only if the player says Yes.
void TestInvitation::gameInPlayAsked()
{
    QFETCH(bool, yes);
    MeetingSide host(broker_->plainServer(), false, {}, patientWait());
    const QString code = host.waitForCode();
    const QString link = copiedInvitation(host);
    QVERIFY(!link.isEmpty());
    TestApp t;
    QVERIFY(t.app->openMode(Mode::TwoPlayers));
    const Edge edge{EdgeKind::Vertical, 3, 3};
    clickEdge(t.app->board(), edge);
    t.messages->answers.push_back(yes ? MsgAnswer::Yes : MsgAnswer::No);
    t.app->openInvitation(link);
    QTRY_COMPARE(t.messages->asked.size(), std::size_t(1));
    QCOMPARE(t.messages->asked.front().text,
             QStringLiteral("Войти во встречу %1 по приглашению? Игра на этом поле закончится.").arg(code));
    QCOMPARE(t.messages->asked.front().buttons, MsgButtons::YesNo);
    if (!yes) {
        QTest::qWait(300);
        QVERIFY(t.app->board() && t.app->state().game.isDrawn(edge) && !t.app->tcp());
        QVERIFY(!host.board());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(host.board() && t.app->tcp() && !t.app->tcp()->isVisible(), kWait);
    QCOMPARE(t.app->state().GameMode, Mode::Network);
    QVERIFY(!t.app->state().game.isDrawn(edge));
}

// "tromel tromel://meet/…", as the desktop starts it for a link clicked, with no program running: it comes.
void TestInvitation::commandLineJoins()
{
    MeetingSide host(broker_->plainServer(), false, {}, patientWait());
    QVERIFY(!host.waitForCode().isEmpty());
    Program guest(home_, {copiedInvitation(host)});
    QTRY_VERIFY_WITH_TIMEOUT(host.board(), 3 * kWait);
    QCOMPARE(guest.ended(0), -1);
    QCOMPARE(host.s().game.CurPlayer(), uint8_t(2));
}

// A program runs; a later start with a link hands it over and ends at once,
// and the running program comes; a link it does not follow ends the later
// start with status 2 and its reason on standard error.
void TestInvitation::secondStartHandsOver()
{
    Program running(home_, {});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home("runtime/tromel-door")), kWait);
    MeetingSide host(broker_->plainServer(), false, {}, patientWait());
    QVERIFY(!host.waitForCode().isEmpty());
    {
        Program later(home_, {copiedInvitation(host)});
        QCOMPARE(later.ended(kWait), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(host.board(), 3 * kWait);
    Program refused(home_, {QStringLiteral("tromel://meet/12")});
    QCOMPARE(refused.ended(kWait), 2);
    QVERIFY(refused.process.readAllStandardError().contains("нет кода встречи из двенадцати цифр"));
    QCOMPARE(running.ended(0), -1);
}

QTEST_MAIN(TestInvitation)
#include "test_invitation.moc"
