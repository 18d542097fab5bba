// The meeting server anyone can run (packaging/broker): mosquitto takes its
// configuration as it stands, but for where it listens and the test's
// certificate; the program's client meets on it with TLS, on the meetings'
// and the lobby's topics, and is refused elsewhere and past the packet size.
// Its systemd unit is one systemd reads.

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "meeting/LobbyOffer.h"
#include "meeting/MqttClient.h"
#include "support/Broker.h"

using namespace tromel;
using namespace tromel::test;

namespace {
constexpr int kWait = 10000;
const QString kDir = QStringLiteral(TROMEL_BROKER_DIR);

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A client of the server's TLS listener, connected.
struct Client {
    explicit Client(const Broker& broker)
    {
        QSignalSpy up(&mqtt, &MqttClient::connected);
        MeetingServer server;
        MeetingServer::parse(broker.tlsServer(), true, server);
        mqtt.open(server, 30);
        connected = up.wait(kWait);
    }
    bool subscribe(const std::string& topic)
    {
        QSignalSpy subscribed(&mqtt, &MqttClient::subscribed);
        mqtt.subscribe(topic);
        return subscribed.wait(kWait);
    }
    MqttClient mqtt;
    bool connected = false;
};
}  // namespace

class TestMeetingServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void publish_data();
    void publish();
    void unitReads();

private:
    std::unique_ptr<Broker> broker_;
};

void TestMeetingServer::initTestCase()
{
    broker_ = std::make_unique<Broker>(kDir + QStringLiteral("/tromel-meeting.conf"), kDir + QStringLiteral("/tromel-meeting.acl"));
    QVERIFY2(broker_->running(), qPrintable(broker_->error()));
    qputenv("SSL_CERT_FILE", broker_->caFile().toLocal8Bit());
}

void TestMeetingServer::publish_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("carried");
    const QString meeting = QStringLiteral("tromel/0123456789abcdef0123456789abcdef");
    QTest::newRow("a host's topic") << meeting + QStringLiteral("/h") << 90 << true;
    QTest::newRow("a guest's topic") << meeting + QStringLiteral("/g") << 4096 << true;
    QTest::newRow("the lobby") << QString::fromLatin1(LobbyOffer::kTopic) << int(LobbyOffer::kBytes) << true;
    QTest::newRow("elsewhere") << QStringLiteral("sensors/kitchen") << 90 << false;
    QTest::newRow("deeper under tromel") << meeting + QStringLiteral("/h/x") << 90 << false;
    QTest::newRow("past the packet size") << meeting + QStringLiteral("/g") << 9000 << false;
}

// What a client publishes reaches a subscriber of that topic only where the server carries it;
// elsewhere the publisher's connection ends, as the program's client ends on a refusal.
void TestMeetingServer::publish()
{
    QFETCH(QString, topic);
    QFETCH(int, size);
    QFETCH(bool, carried);
    Client reader(*broker_), writer(*broker_);
    QVERIFY(reader.connected && writer.connected);
    // A reader on the topic where the server lets it, else on all of the server's own.
    QVERIFY(reader.subscribe(carried ? topic.toStdString() : "tromel/#"));
    QSignalSpy heard(&reader.mqtt, &MqttClient::message);
    QSignalSpy lost(&writer.mqtt, &MqttClient::lost);
    writer.mqtt.publish(topic.toStdString(), bytesOf(std::string(static_cast<std::size_t>(size), 'x')));
    if (carried) {
        QVERIFY(heard.wait(kWait));
        QCOMPARE(heard.at(0).at(1).value<Bytes>().size(), std::size_t(size));
        QCOMPARE(lost.size(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWait);
        QCOMPARE(heard.size(), 0);
    }
}

void TestMeetingServer::unitReads()
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty())
        QSKIP("systemd-analyze is not installed");
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(analyze, {QStringLiteral("verify"), kDir + QStringLiteral("/tromel-meeting.service")});
    QVERIFY(verify.waitForFinished(30000));
    QVERIFY2(verify.exitCode() == 0, verify.readAll().constData());
}

QTEST_MAIN(TestMeetingServer)
#include "test_meeting_server.moc"
