// The tests' own broker: clients speaking MQTT 5 through the program's packet
// codec meet on it over plain MQTT and over TLS with the CA it made, a client
// that trusts only the system's store is refused, and a broker stopped and
// started again drops and takes back its clients.

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

#include <optional>

#include "meeting/MqttPacket.h"
#include "support/Broker.h"

using namespace tromel;
using namespace tromel::test;

namespace {

constexpr int kWaitMs = 5000;

// A client on a blocking socket, each step bounded.
class Client {
public:
    explicit Client(const QString& caFile = {})
    {
        if (!caFile.isEmpty()) {
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            c.setCaCertificates(QSslCertificate::fromPath(caFile));
            socket_.setSslConfiguration(c);
        }
    }

    // Connected and accepted by the broker.
    bool connect(quint16 port, bool tls)
    {
        if (tls) {
            socket_.connectToHostEncrypted(Broker::host(), port);
            if (!socket_.waitForEncrypted(kWaitMs))
                return false;
        } else {
            socket_.connectToHost(Broker::host(), port);
            if (!socket_.waitForConnected(kWaitMs))
                return false;
        }
        static int clients = 0;
        send(mqtt::connectPacket("client" + std::to_string(++clients), 60, 65536));
        const std::optional<mqtt::Packet> answer = next();
        return answer && std::holds_alternative<mqtt::ConnAck>(*answer) && std::get<mqtt::ConnAck>(*answer).reason == 0;
    }
    bool subscribe(const std::string& filter)
    {
        send(mqtt::subscribePacket(1, filter));
        const std::optional<mqtt::Packet> answer = next();
        return answer && std::holds_alternative<mqtt::SubAck>(*answer);
    }
    void publish(const std::string& topic, const QByteArray& payload)
    {
        send(mqtt::publishPacket(++lastId_, topic, mqtt::Bytes(payload.begin(), payload.end())));
    }
    // The next message's payload, its acknowledgement sent.
    std::optional<QByteArray> message()
    {
        while (const std::optional<mqtt::Packet> packet = next()) {
            if (const auto* p = std::get_if<mqtt::Publish>(&*packet)) {
                send(mqtt::pubAckPacket(p->packetId));
                return QByteArray(reinterpret_cast<const char*>(p->payload.data()), qsizetype(p->payload.size()));
            }
        }
        return std::nullopt;
    }
    // The broker has closed the connection.
    bool dropped()
    {
        return socket_.state() == QAbstractSocket::UnconnectedState || socket_.waitForDisconnected(kWaitMs);
    }

private:
    void send(const mqtt::Bytes& packet)
    {
        socket_.write(reinterpret_cast<const char*>(packet.data()), qint64(packet.size()));
        socket_.waitForBytesWritten(kWaitMs);
    }
    std::optional<mqtt::Packet> next()
    {
        const QDeadlineTimer deadline(kWaitMs);
        while (reader_.fault() == mqtt::PacketReader::Fault::None) {
            if (std::optional<mqtt::Packet> packet = reader_.take())
                return packet;
            char byte;
            if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(int(deadline.remainingTime())))
                return std::nullopt;
            if (socket_.read(&byte, 1) == 1)
                reader_.feed(reinterpret_cast<const uint8_t*>(&byte), 1);
        }
        return std::nullopt;
    }

    QSslSocket socket_;
    mqtt::PacketReader reader_{65536};
    uint16_t lastId_ = 0;
};

}  // namespace

class TestBroker : public QObject {
    Q_OBJECT
private slots:
    void clientsMeet_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("plain") << false;
        QTest::newRow("TLS with the broker's CA") << true;
    }

    void clientsMeet()
    {
        QFETCH(bool, tls);
        Broker broker;
        QVERIFY2(broker.running(), qPrintable(broker.error()));
        const quint16 port = tls ? broker.tlsPort() : broker.plainPort();
        Client subscriber(broker.caFile()), publisher(broker.caFile());
        QVERIFY(subscriber.connect(port, tls));
        QVERIFY(publisher.connect(port, tls));
        QVERIFY(subscriber.subscribe("meeting/a"));
        publisher.publish("meeting/b", "elsewhere");
        publisher.publish("meeting/a", "$V12");
        QCOMPARE(subscriber.message(), std::optional<QByteArray>("$V12"));
    }

    void tlsRefusedWithoutTheBrokersCa()
    {
        Broker broker;
        QVERIFY2(broker.running(), qPrintable(broker.error()));
        Client stranger;
        QVERIFY(!stranger.connect(broker.tlsPort(), true));
    }

    void stoppedAndStartedAgain()
    {
        Broker broker;
        QVERIFY2(broker.running(), qPrintable(broker.error()));
        const quint16 port = broker.plainPort();
        Client player;
        QVERIFY(player.connect(port, false));

        broker.stop();
        QVERIFY(!broker.running());
        QVERIFY(player.dropped());

        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QCOMPARE(broker.plainPort(), port);
        Client again;
        QVERIFY(again.connect(port, false));
    }
};

QTEST_GUILESS_MAIN(TestBroker)
#include "test_broker.moc"
