// A broker that sends a packet of 200 MiB (tests/support/HostileBroker): a
// CONNACK in answer to the greeting, a PUBLISH after the SUBACK, or a PUBLISH
// slipped into a game between a real broker's packets. The client ends the
// connection on the packet's fixed header, the game ends with "Соединение
// закрыто!", and the process's peak memory grows by less than 8 MiB.

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sodium.h>

#include "meeting/MqttClient.h"
#include "support/Broker.h"
#include "support/HostileBroker.h"
#include "support/MeetingBoard.h"

using namespace tromel;
using namespace tromel::test;

namespace {
constexpr int kWait = 20000;
constexpr qint64 kBoundKiB = 8 * 1024;

MeetingServer plain(const QString& address)
{
    MeetingServer server;
    MeetingServer::parse(address, false, server);
    return server;
}

// The kernel's high-water mark of the process's resident memory, set back to what it holds now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
}  // namespace

class TestHostileBroker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oversizedPacket_data();
    void oversizedPacket();
    void oversizedPacketInAGame();

private:
    std::unique_ptr<Broker> broker_;
};

// A client through the real broker first, so that what a first connection costs the
// process once (the name service's libraries, the look-up thread's arena) is not measured.
void TestHostileBroker::initTestCase()
{
    QVERIFY(sodium_init() >= 0);
    broker_ = std::make_unique<Broker>();
    QVERIFY2(broker_->running(), qPrintable(broker_->error()));
    MqttClient first;
    QSignalSpy subscribed(&first, &MqttClient::subscribed);
    connect(&first, &MqttClient::connected, [&] { first.subscribe("tromel/first"); });
    first.open(plain(broker_->plainServer()), 30);
    QVERIFY(subscribed.wait(kWait));
    first.closeGently();
}

void TestHostileBroker::oversizedPacket_data()
{
    QTest::addColumn<int>("poison");
    QTest::addColumn<QString>("error");
    QTest::newRow("a CONNACK of 200 MiB") << int(HostileBroker::Poison::Connack) << "Сервер встреч %1 недоступен.";
    QTest::newRow("a PUBLISH of 200 MiB after the SUBACK") << int(HostileBroker::Poison::PublishAfterSubAck)
                                                           << "Связь с сервером встреч %1 прервалась.";
}

void TestHostileBroker::oversizedPacket()
{
    QFETCH(int, poison);
    QFETCH(QString, error);
    HostileBroker hostile{static_cast<HostileBroker::Poison>(poison)};
    MqttClient client;
    QSignalSpy lost(&client, &MqttClient::lost);
    connect(&client, &MqttClient::connected, [&] { client.subscribe("tromel/anything"); });
    resetPeak();
    const qint64 before = peakKiB();
    QVERIFY(before > 0);
    client.open(plain(hostile.address()), 30);
    QVERIFY(lost.wait(kWait));
    const qint64 after = peakKiB();
    qInfo("peak resident memory %lld KiB before, %lld KiB after; %lld bytes of the packet written", before, after,
          hostile.poisonWritten());
    QCOMPARE(lost.at(0).at(0).toString(), error.arg(hostile.address()));
    QVERIFY2(after - before < kBoundKiB, qPrintable(QString::number(after - before)));
    QTRY_COMPARE_WITH_TIMEOUT(hostile.hungUp(), 1, kWait);
}

// Two programs meet and play through a broker in front of the real one, which then sends each a PUBLISH of 200 MiB.
void TestHostileBroker::oversizedPacketInAGame()
{
    HostileBroker relay(HostileBroker::Poison::WhenAsked, broker_->plainPort());
    MeetingBoard host(plain(relay.address()), MeetingTimes{}), guest(plain(relay.address()), MeetingTimes{});
    QSignalSpy code(&host.meeting, &Meeting::codeReady);
    host.meeting.host();
    QVERIFY(code.wait(kWait));
    guest.meeting.join(*MeetingCode::parse(code.at(0).at(0).toString().toStdString()));
    QTRY_VERIFY_WITH_TIMEOUT(host.board && guest.board, kWait);
    const Edge edge{EdgeKind::Vertical, 3, 3};
    clickEdge(guest.board, edge);
    QTRY_VERIFY_WITH_TIMEOUT(host.t.app->state().game.isDrawn(edge), kWait);

    resetPeak();
    const qint64 before = peakKiB();
    relay.poisonNow();
    QTRY_VERIFY_WITH_TIMEOUT(host.closed() && guest.closed(), kWait);
    const qint64 after = peakKiB();
    qInfo("peak resident memory %lld KiB before, %lld KiB after; %lld bytes of the packets written", before, after,
          relay.poisonWritten());
    QVERIFY2(after - before < kBoundKiB, qPrintable(QString::number(after - before)));
    QTRY_COMPARE_WITH_TIMEOUT(relay.hungUp(), 2, kWait);
}

QTEST_MAIN(TestHostileBroker)
#include "test_hostile_broker.moc"
