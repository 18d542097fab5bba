#pragma once
// A client of an MQTT broker (MQTT 5, through libmosquitto), driven from Qt's
// event loop: its socket through QSocketNotifier, its keep-alive through
// mosquitto_loop_misc on a timer. Only the name's lookup and the TCP connect,
// which block, run off the thread, where the program's end does not wait for
// them. So one thread carries as many clients as it has sockets for, which is
// how one process runs the many meetings of a load test; libmosquitto's own
// thread would cost a thread each.
//
// What the library reports inside its calls is queued and handed on after
// they return, so that a receiver may end the client from its handler. The
// broker is told the largest packet this client takes (MQTT 5's Maximum
// Packet Size), and what is larger still is dropped unread. Nothing else is
// lost unnoticed: a message the broker refuses, or one that finds the queue
// full (a receiver that has not returned), ends the connection.

#include <deque>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

#include "meeting/Handshake.h"

class QSocketNotifier;
struct mosquitto;
struct mosquitto_message;
struct mqtt5__property;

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
    // Messages the library has handed over and the receiver has not taken yet, at most.
    static constexpr std::size_t kMaxQueued = 1024;

    explicit MqttClient(QObject* parent = nullptr);
    ~MqttClient() override;

    // Starts connecting: connected() once the broker has accepted us, or lost().
    // With TLS the server's certificate is checked against the system's store
    // and its name.
    void open(const MeetingServer& server, int keepAliveSeconds);
    // subscribed() once the broker has confirmed it.
    void subscribe(const std::string& topic);
    void publish(const std::string& topic, const Bytes& payload);
    // Off, nothing more is read from the broker (what it sends waits in the network) until on again.
    void setReading(bool on);
    // Sends what waits, takes leave of the broker (waiting a moment at most) and reports nothing more.
    void closeGently();

    bool isConnected() const { return connected_; }

signals:
    void connected();
    void subscribed();
    void message(const std::string& topic, const Bytes& payload);
    // The connection failed or ended; description says why, for the player.
    void lost(const QString& description);

private:
    struct Handle;
    struct Event {
        enum Kind { Connected, Refused, Subscribed, Message, PublishRefused, Overflowed, Disconnected } kind;
        int code = 0;
        std::string topic;
        Bytes payload;
    };

    void opened(int rc);
    void arm();
    void disarm();
    void afterLoop(int rc);
    void updateWriting();
    void dispatch();
    void fail(const QString& description);
    QString describe(int rc) const;

    static void onConnect(mosquitto*, void* self, int rc, int flags, const mqtt5__property*);
    static void onSubscribe(mosquitto*, void* self, int mid, int count, const int* granted);
    static void onPublish(mosquitto*, void* self, int mid, int reasonCode, const mqtt5__property*);
    static void onMessage(mosquitto*, void* self, const mosquitto_message* message);
    static void onDisconnect(mosquitto*, void* self, int rc);

    std::shared_ptr<Handle> handle_;
    OffThread<int>* connect_;
    MeetingServer server_;
    QSocketNotifier* reader_ = nullptr;
    QSocketNotifier* writer_ = nullptr;
    QTimer misc_;
    std::deque<Event> events_;
    bool dispatching_ = false;
    bool overflowed_ = false;  // what comes after is not queued: the end is
    bool connected_ = false;
    bool reading_ = true;
    bool ended_ = false;
};

}  // namespace tromel
