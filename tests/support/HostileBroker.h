#pragma once
// A broker of the test's own that speaks just enough MQTT to bring a client
// to a packet far larger than any it takes: a CONNACK of 200 MiB in answer to
// its greeting, or a PUBLISH of 200 MiB once its subscription is granted; or,
// in front of a real broker, one that passes everything through both ways
// until told to slip such a PUBLISH in between two of the broker's packets.
// The oversized packet is written as the client takes it, never held whole,
// so that what the test's process holds is the client's doing.

#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tromel::test {

class HostileBroker : public QObject {
    Q_OBJECT
public:
    enum class Poison { Connack, PublishAfterSubAck, WhenAsked };
    static constexpr qint64 kPoisonBytes = 200 << 20;

    // WhenAsked passes through to the broker on upstreamPort.
    explicit HostileBroker(Poison poison, quint16 upstreamPort = 0);
    ~HostileBroker() override;

    QString address() const;
    // From the next gap between the broker's packets, every client gets the oversized PUBLISH.
    void poisonNow();
    // Of the oversized packets, what went out; the clients that hung up on one.
    qint64 poisonWritten() const { return written_; }
    int hungUp() const { return hungUp_; }

private:
    struct Connection;
    void accept();
    void fromClient(Connection& c);
    void fromBroker(Connection& c);
    // The fixed header of a packet of kPoisonBytes and the first bytes of its body; the rest as it is taken.
    void startPoison(Connection& c, uint8_t type, const QByteArray& bodyStart);
    void feedPoison(Connection& c);

    Poison poison_;
    quint16 upstreamPort_;
    QTcpServer server_;
    std::vector<std::unique_ptr<Connection>> connections_;
    bool asked_ = false;
    qint64 written_ = 0;
    int hungUp_ = 0;
};

}  // namespace tromel::test
