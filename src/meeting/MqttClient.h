#pragma once
// A client of an MQTT broker (MQTT 5, the packets of MqttPacket) on a socket
// of Qt's, driven from the event loop: one thread carries as many clients as
// it has sockets for, which is how one process runs the many meetings of a
// load test. Only the name's look-up, which blocks, runs off the thread,
// where the program's end does not wait for it. With TLS the server's
// certificate is checked against the system's store and its name.
//
// What the broker sends is read a packet at a time, its size checked from its
// fixed header before any more of it is read: the broker is told the largest
// packet this client takes (MQTT 5's Maximum Packet Size), and one larger,
// or one that does not read as the protocol says, ends the connection, so
// that a broker cannot make the client hold more than that. Messages go both
// ways at QoS 1; those the broker has not acknowledged yet are as many as it
// allows, and the rest wait behind them in order.
//
// What is read is queued and handed on at the event loop's next pass, so
// that a receiver may end the client from its handler, and the socket is
// read while a receiver's handler runs a nested loop. Nothing is lost
// unnoticed: a message the broker refuses, or one that finds the queue full
// (a receiver that has not returned), ends the connection.

#include <deque>
#include <set>
#include <string>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "meeting/Handshake.h"
#include "meeting/MqttPacket.h"
#include "platform/NextPass.h"

class QHostAddress;
class QSslSocket;

namespace tromel {

template <typename Result>
class OffThread;

struct MeetingServer {
    QString host;
    quint16 port = 0;
    bool tls = true;

    // "host:port" (an IPv6 address in brackets); the port 1883 without TLS and 8883 with it when left out.
    static bool parse(const QString& text, bool tls, MeetingServer& out);
    QString shown() const;
    bool isLoopback() const;
};

class MqttClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxPayload = 4096;
    // The largest packet taken from the broker, as it is told.
    static constexpr std::size_t kMaxPacket = kMaxPayload + 512;
    // Messages read and not taken by the receiver yet, at most.
    static constexpr std::size_t kMaxQueued = 1024;

    explicit MqttClient(QObject* parent = nullptr);
    ~MqttClient() override;

    // Starts connecting: connected() once the broker has accepted us, or lost().
    void open(const MeetingServer& server, int keepAliveSeconds);
    // subscribed() once the broker has confirmed it.
    void subscribe(const std::string& topic);
    void publish(const std::string& topic, const Bytes& payload);
    // Off, nothing more is read from the broker (what it sends waits in the network) until on again.
    void setReading(bool on);
    // Sends what waits, takes leave of the broker (waiting a moment at most) and reports nothing more.
    void closeGently();

    bool isConnected() const { return connected_; }
    // The name this client gives the broker, drawn afresh for each client.
    const std::string& clientId() const { return clientId_; }

signals:
    void connected();
    void subscribed();
    void message(const std::string& topic, const Bytes& payload);
    // The connection failed or ended; description says why, for the player.
    void lost(const QString& description);

private:
    struct Event {
        enum Kind { Connected, Subscribed, Message, Failed } kind;
        std::string topic;
        Bytes payload;
        QString description;
    };
    struct Waiting {
        std::string topic;
        Bytes payload;
    };

    void looked(const QList<QHostAddress>& addresses);
    void connectNext();
    void greet();
    void readMore();
    void take(mqtt::Packet&& packet);
    void taken(const mqtt::ConnAck& ack);
    void taken(const mqtt::SubAck& ack);
    void taken(const mqtt::Publish& publish);
    void taken(const mqtt::PubAck& ack);
    void taken(const mqtt::PingResp&) {}
    void taken(const mqtt::Disconnect&);
    void write(const mqtt::Bytes& packet);
    void sendWaiting();
    uint16_t nextPacketId();
    void socketFailed();
    // The connection ends after what was read before.
    void breakOff(const QString& description);
    void dispatch();
    void fail(const QString& description);
    QString droppedDescription() const;

    OffThread<QList<QHostAddress>>* lookup_;
    QSslSocket* socket_ = nullptr;
    QList<QHostAddress> addresses_;  // those not tried yet
    MeetingServer server_;
    int keepAliveSeconds_ = 0;
    std::string clientId_;
    mqtt::PacketReader reader_{kMaxPacket};
    QTimer ping_;   // nothing sent for the keep-alive: a ping
    QTimer heard_;  // nothing heard for one and a half of it: the broker is gone
    std::deque<Waiting> waiting_;
    std::set<uint16_t> unacknowledged_;
    std::size_t receiveMaximum_ = 0;
    uint16_t lastPacketId_ = 0;
    uint16_t subscription_ = 0;  // the packet of the subscription not confirmed yet
    std::deque<Event> events_;
    NextPass dispatchLater_;
    bool tcpUp_ = false;
    bool accepted_ = false;  // the broker's CONNACK has come
    bool broken_ = false;    // what comes after is not read: the end is queued
    bool dispatching_ = false;
    bool connected_ = false;
    bool reading_ = true;
    bool ended_ = false;
};

}  // namespace tromel
