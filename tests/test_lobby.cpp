// "Случайный соперник": players who look at once meet through the lobby of a
// mosquitto of the test's own, each with one opponent; a flood of offers
// nobody stands behind keeps memory bounded and the window's way out open.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Edge.h"
#include "board/Module1.h"
#include "meeting/Lobby.h"
#include "meeting/LobbyOffer.h"
#include "meeting/MeetingWay.h"
#include "meeting/MqttClient.h"
#include "support/Broker.h"
#include "support/LinkWindows.h"
#include "support/MeetingSide.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {
constexpr int kWait = kMeetingWait;

// Offers every few tenths of a second, so that players who look at once find each other soon.
LobbyTimes quickLobby()
{
    LobbyTimes t;
    t.offerMs = 300;
    t.offerLifeMs = 2000;
    t.tryMs = 2000;
    return t;
}

MeetingTimes patientWait()
{
    MeetingTimes t = shortTimes();
    t.waitMs = 60000;
    return t;
}

// A player who has pressed "Случайный соперник".
struct Seeker : MeetingSide {
    explicit Seeker(const Broker& broker) : MeetingSide(broker.plainServer(), false, {}, patientWait())
    {
        way()->lobbyTimes = quickLobby();
        click(tcp(), "Random");
    }
    Lobby* lobby() const { return way()->findChild<Lobby*>(); }
    bool looking() const { return line().startsWith(QStringLiteral("Поиск соперника на сервере встреч ")); }
};

MeetingServer serverOf(const Broker& broker)
{
    MeetingServer out;
    MeetingServer::parse(broker.plainServer(), false, out);
    return out;
}

// The resident memory of this process.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}
}  // namespace

class TestLobby : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomOpponentsMeet();
    void floodOfOffers_data();
    void floodOfOffers();
    void helpSaysItIsNotAuthenticated();

private:
    std::unique_ptr<Broker> broker_;
};

void TestLobby::initTestCase()
{
    broker_ = std::make_unique<Broker>();
    QVERIFY2(broker_->running(), qPrintable(broker_->error()));
}

// Three look at once: two of them meet, the one who came to the other's offer
// opens the game, and a move goes across; the third, with nobody left, looks
// on, until a fourth comes.
void TestLobby::randomOpponentsMeet()
{
    Broker broker;
    QVERIFY2(broker.running(), qPrintable(broker.error()));
    std::vector<std::unique_ptr<Seeker>> seekers;
    for (int i = 0; i < 3; ++i)
        seekers.push_back(std::make_unique<Seeker>(broker));
    for (auto& s : seekers) {
        QCOMPARE(roleControls(s->tcp()), QString());
        QVERIFY(!child<QPushButton>(s->tcp(), "Random")->isEnabled());
    }
    const auto boards = [&] {
        int n = 0;
        for (auto& s : seekers)
            n += s->board() != nullptr;
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(boards(), 2, kWait);
    QTest::qWait(2 * quickLobby().tryMs);
    QCOMPARE(boards(), 2);
    std::vector<Seeker*> met, alone;
    for (auto& s : seekers)
        (s->board() ? met : alone).push_back(s.get());
    QVERIFY(alone.front()->looking() && alone.front()->t.messages->asked.empty());

    Seeker* opener = met[0]->s().game.CurPlayer() == 1 ? met[0] : met[1];
    Seeker* other = opener == met[0] ? met[1] : met[0];
    QCOMPARE(other->s().game.CurPlayer(), uint8_t(2));
    QCOMPARE(text(opener->board(), "Label2"), QStringLiteral("Игрок 1"));
    QCOMPARE(text(other->board(), "Label2"), QStringLiteral("Сеть"));
    const Edge edge{EdgeKind::Vertical, 3, 3};
    clickEdge(opener->board(), edge);
    QTRY_VERIFY_WITH_TIMEOUT(other->s().game.isDrawn(edge), kWait);
    // The pass comes in a message of its own, after the move.
    QTRY_COMPARE_WITH_TIMEOUT(other->s().game.CurPlayer(), uint8_t(1), kWait);

    seekers.push_back(std::make_unique<Seeker>(broker));
    QTRY_VERIFY_WITH_TIMEOUT(alone.front()->board() && seekers.back()->board(), kWait);
}

void TestLobby::floodOfOffers_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("Закрыть порт") << QStringLiteral("Command3");
    QTest::newRow("Отмена") << QStringLiteral("Command4");
}

// 10^4 offers that nobody stands behind, each with a name the player would
// come to: what the lobby holds of them stays within its bounds, the
// process's memory barely grows, and the player leaves as at any time.
void TestLobby::floodOfOffers()
{
    QFETCH(QString, leave);
    Seeker player(*broker_);
    QTRY_VERIFY_WITH_TIMEOUT(player.lobby() && player.looking(), kWait);
    QTest::qWait(500);
    const qint64 before = residentBytes();

    MqttClient flooder, tap;
    int tapped = 0;
    QSignalSpy subscribed(&tap, &MqttClient::subscribed);
    connect(&tap, &MqttClient::connected, [&] { tap.subscribe(LobbyOffer::kTopic); });
    connect(&tap, &MqttClient::message, [&](const std::string&, const Bytes&) { ++tapped; });
    tap.open(serverOf(*broker_), 30);
    QVERIFY(subscribed.wait(kWait));
    QSignalSpy up(&flooder, &MqttClient::connected);
    flooder.open(serverOf(*broker_), 30);
    QVERIFY(up.wait(kWait));
    constexpr int kFakes = 10000;
    for (int i = 0; i < kFakes; ++i) {
        LobbyOffer fake;
        fake.name[14] = static_cast<uint8_t>(i >> 8);
        fake.name[15] = static_cast<uint8_t>(i);
        flooder.publish(LobbyOffer::kTopic, fake.bytes());
    }
    std::size_t mostOffers = 0, mostTried = 0;
    qint64 mostResident = before;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (Lobby* lobby = player.lobby()) {
                mostOffers = std::max(mostOffers, lobby->heldOffers());
                mostTried = std::max(mostTried, lobby->heldTried());
            }
            mostResident = std::max(mostResident, residentBytes());
            return tapped >= kFakes;
        }(),
        60000);
    QTest::qWait(300);
    QVERIFY(player.lobby() && !player.board());
    QCOMPARE(mostOffers, Lobby::kMostOffers);
    QVERIFY(mostTried <= Lobby::kMostTried);
#ifndef TROMEL_SANITIZED
    // AddressSanitizer's redzones and held-back frees count in the resident size.
    QVERIFY2(mostResident - before < 8 << 20, qPrintable(QString::number(mostResident - before)));
#endif

    click(player.tcp(), qPrintable(leave));
    if (leave == QLatin1String("Command4")) {
        QTRY_VERIFY(!player.tcp());
        QVERIFY(player.t.app->menu() && player.t.app->menu()->isVisible());
        return;
    }
    QCOMPARE(roleControls(player.tcp()), kCallerControls);
    QVERIFY(child<QPushButton>(player.tcp(), "Random")->isEnabled());
    QVERIFY(!player.lobby() || player.way()->findChildren<Lobby*>().size() <= 1);
    QTRY_VERIFY(!player.lobby());
}

// The help's section on the random opponent says plainly what it is not.
void TestLobby::helpSaysItIsNotAuthenticated()
{
    QFile file(QStringLiteral(":/help_ru.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    const qsizetype section = help.indexOf(QStringLiteral("<h2>Случайный соперник</h2>"));
    QVERIFY(section >= 0);
    const QString text = help.mid(section, help.indexOf(QStringLiteral("<h2>"), section + 4) - section);
    for (const char* said : {"не проверен", "кто угодно", "сам сервер встреч", "встречайтесь по коду"})
        QVERIFY2(text.contains(QString::fromUtf8(said)), said);
}

QTEST_MAIN(TestLobby)
#include "test_lobby.moc"
