#include "meeting/MqttClient.h"

#include <mutex>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>

#include "platform/OffThread.h"

namespace tromel {

namespace {
constexpr int kQos = 1;  // the broker keeps each message until this client has it
constexpr int kMiscIntervalMs = 1000;
constexpr int kFarewellMs = 200;

void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}
}  // namespace

bool MeetingServer::parse(const QString& text, bool tls, MeetingServer& out)
{
    QString host = text.trimmed();
    QString port;
    if (host.startsWith(QLatin1Char('['))) {
        const int close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        port = host.mid(close + 1);
        host = host.mid(1, close - 1);
        if (!port.isEmpty() && !port.startsWith(QLatin1Char(':')))
            return false;
        port = port.mid(1);
    } else if (host.count(QLatin1Char(':')) == 1) {
        port = host.section(QLatin1Char(':'), 1);
        host = host.section(QLatin1Char(':'), 0, 0);
    }
    bool ok = true;
    const uint number = port.isEmpty() ? (tls ? 8883u : 1883u) : port.toUInt(&ok);
    if (host.isEmpty() || host.contains(QLatin1Char(' ')) || !ok || number < 1 || number > 65535)
        return false;
    out = MeetingServer{host, static_cast<quint16>(number), tls};
    return true;
}

QString MeetingServer::shown() const
{
    const QString name = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return name + QLatin1Char(':') + QString::number(port);
}

bool MeetingServer::isLoopback() const
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// The library's object, shared with the worker that connects it; whoever lets go last destroys it.
struct MqttClient::Handle {
    mosquitto* m = nullptr;
    ~Handle()
    {
        if (m)
            mosquitto_destroy(m);
    }
};

MqttClient::MqttClient(QObject* parent) : QObject(parent), connect_(new OffThread<int>(this))
{
    misc_.setInterval(kMiscIntervalMs);
    connect(&misc_, &QTimer::timeout, this, [this] {
        if (handle_)
            afterLoop(mosquitto_loop_misc(handle_->m));
    });
}

MqttClient::~MqttClient()
{
    disarm();
    if (handle_)
        mosquitto_user_data_set(handle_->m, nullptr);
}

void MqttClient::open(const MeetingServer& server, int keepAliveSeconds)
{
    initLibrary();
    server_ = server;
    handle_ = std::make_shared<Handle>();
    // No name of ours: the library makes a random client id.
    handle_->m = mosquitto_new(nullptr, true, this);
    if (!handle_->m) {
        handle_.reset();
        fail(describe(MOSQ_ERR_NOMEM));
        return;
    }
    mosquitto* m = handle_->m;
    mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // Moves are a few bytes each and a person waits for them.
    mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
    if (server.tls)
        mosquitto_int_option(m, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
    mosquitto_connect_v5_callback_set(m, &MqttClient::onConnect);
    mosquitto_subscribe_callback_set(m, &MqttClient::onSubscribe);
    mosquitto_publish_v5_callback_set(m, &MqttClient::onPublish);
    mosquitto_message_callback_set(m, &MqttClient::onMessage);
    mosquitto_disconnect_callback_set(m, &MqttClient::onDisconnect);

    // The name's look-up and the connect block, for minutes with a host that never answers.
    const QByteArray host = server.host.toUtf8();
    const int port = server.port;
    connect_->start(
        [handle = handle_, host, port, keepAliveSeconds](const WorkControl&) {
            mosquitto_property* properties = nullptr;
            mosquitto_property_add_int32(&properties, MQTT_PROP_MAXIMUM_PACKET_SIZE,
                                         static_cast<uint32_t>(kMaxPayload + 512));
            const int rc = mosquitto_connect_bind_v5(handle->m, host.constData(), port, keepAliveSeconds, nullptr,
                                                     properties);
            mosquitto_property_free_all(&properties);
            return rc;
        },
        [this](int rc) { opened(rc); });
}

void MqttClient::opened(int rc)
{
    if (rc != MOSQ_ERR_SUCCESS) {
        fail(describe(rc));
        return;
    }
    arm();
    afterLoop(MOSQ_ERR_SUCCESS);
}

void MqttClient::arm()
{
    const int fd = mosquitto_socket(handle_->m);
    reader_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    writer_ = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(reader_, &QSocketNotifier::activated, this, [this] {
        if (handle_)
            afterLoop(mosquitto_loop_read(handle_->m, 1));
    });
    connect(writer_, &QSocketNotifier::activated, this, [this] {
        if (handle_)
            afterLoop(mosquitto_loop_write(handle_->m, 1));
    });
    reader_->setEnabled(reading_);
    misc_.start();
}

void MqttClient::disarm()
{
    misc_.stop();
    // Possibly from inside a notifier's own signal: stilled now, deleted once it has returned.
    for (QSocketNotifier* n : {reader_, writer_})
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    reader_ = writer_ = nullptr;
}

void MqttClient::afterLoop(int rc)
{
    if (!handle_)
        return;
    if (rc != MOSQ_ERR_SUCCESS) {
        fail(describe(rc));
        return;
    }
    updateWriting();
    dispatch();
}

void MqttClient::updateWriting()
{
    if (writer_ && handle_)
        writer_->setEnabled(mosquitto_want_write(handle_->m));
}

void MqttClient::subscribe(const std::string& topic)
{
    if (!handle_ || !connected_)
        return;
    const int rc = mosquitto_subscribe_v5(handle_->m, nullptr, topic.c_str(), kQos, MQTT_SUB_OPT_NO_LOCAL, nullptr);
    afterLoop(rc);
}

void MqttClient::publish(const std::string& topic, const Bytes& payload)
{
    if (!handle_ || !connected_)
        return;
    const int rc = mosquitto_publish_v5(handle_->m, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                        payload.data(), kQos, false, nullptr);
    afterLoop(rc);
}

void MqttClient::setReading(bool on)
{
    reading_ = on;
    if (reader_)
        reader_->setEnabled(on);
}

void MqttClient::closeGently()
{
    ended_ = true;
    events_.clear();
    disarm();
    // A connect under way finishes unheard, and the handle goes with it.
    connect_->drop();
    if (!handle_)
        return;
    mosquitto* m = handle_->m;
    if (connected_) {
        mosquitto_disconnect(m);
        // What was published before goes out ahead of the farewell; the broker then hangs up.
        const QDeadlineTimer deadline(kFarewellMs);
        while (!deadline.hasExpired() && mosquitto_loop(m, 20, 1) == MOSQ_ERR_SUCCESS) {
        }
    }
    mosquitto_user_data_set(m, nullptr);
    handle_.reset();
}

void MqttClient::fail(const QString& description)
{
    if (ended_)
        return;
    ended_ = true;
    connected_ = false;
    events_.clear();
    disarm();
    connect_->drop();
    if (handle_) {
        mosquitto_user_data_set(handle_->m, nullptr);
        handle_.reset();
    }
    emit lost(description);
}

void MqttClient::dispatch()
{
    if (dispatching_)
        return;
    dispatching_ = true;
    const QPointer<MqttClient> alive(this);
    while (!events_.empty() && !ended_) {
        Event e = std::move(events_.front());
        events_.pop_front();
        switch (e.kind) {
        case Event::Connected:
            connected_ = true;
            emit connected();
            break;
        case Event::Refused:
            fail(tr("Сервер встреч %1 отказал в соединении.").arg(server_.shown()));
            break;
        case Event::Subscribed:
            emit subscribed();
            break;
        case Event::Message:
            emit message(e.topic, e.payload);
            break;
        case Event::PublishRefused:
            fail(tr("Сервер встреч %1 не принял сообщение.").arg(server_.shown()));
            break;
        case Event::Overflowed:
            fail(tr("Программа не успевала принимать сообщения сервера встреч %1.").arg(server_.shown()));
            break;
        case Event::Disconnected:
            fail(describe(e.code));
            break;
        }
        if (!alive)
            return;
    }
    dispatching_ = false;
}

QString MqttClient::describe(int rc) const
{
    const QString server = server_.shown();
    switch (rc) {
    case MOSQ_ERR_EAI:
        return tr("Сервер встреч %1 не найден.").arg(server);
    case MOSQ_ERR_TLS:
    case MOSQ_ERR_TLS_HANDSHAKE:
        return tr("Сервер встреч %1 не прошёл проверку TLS (или не говорит по TLS).").arg(server);
    case MOSQ_ERR_KEEPALIVE:
        return tr("Сервер встреч %1 перестал отвечать.").arg(server);
    case MOSQ_ERR_NOMEM:
        return tr("Не хватает памяти для связи с сервером встреч.");
    default:
        return connected_ ? tr("Связь с сервером встреч %1 прервалась.").arg(server)
                          : tr("Сервер встреч %1 недоступен.").arg(server);
    }
}

void MqttClient::onConnect(mosquitto*, void* self, int rc, int, const mosquitto_property*)
{
    if (auto* client = static_cast<MqttClient*>(self))
        client->events_.push_back({rc == 0 ? Event::Connected : Event::Refused, rc, {}, {}});
}

void MqttClient::onSubscribe(mosquitto*, void* self, int, int count, const int* granted)
{
    auto* client = static_cast<MqttClient*>(self);
    if (!client)
        return;
    const bool refused = count < 1 || granted[0] >= 0x80;
    client->events_.push_back({refused ? Event::Refused : Event::Subscribed, 0, {}, {}});
}

void MqttClient::onPublish(mosquitto*, void* self, int, int reasonCode, const mosquitto_property*)
{
    auto* client = static_cast<MqttClient*>(self);
    // What the broker would not pass on is a message the other side never gets.
    if (client && reasonCode >= MQTT_RC_UNSPECIFIED)
        client->events_.push_back({Event::PublishRefused, reasonCode, {}, {}});
}

void MqttClient::onMessage(mosquitto*, void* self, const mosquitto_message* message)
{
    auto* client = static_cast<MqttClient*>(self);
    // A broker that ignored our limit gets its oversized message dropped unread.
    if (!client || client->overflowed_ || message->payloadlen < 0 || message->payloadlen > kMaxPayload
        || !message->topic)
        return;
    // Only a receiver that has not returned lets the queue fill: what it holds
    // goes on, and then the connection ends, before any message is missed.
    if (client->events_.size() >= kMaxQueued) {
        client->overflowed_ = true;
        client->events_.push_back({Event::Overflowed, 0, {}, {}});
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(message->payload);
    client->events_.push_back({Event::Message, 0, message->topic, Bytes(bytes, bytes + message->payloadlen)});
}

void MqttClient::onDisconnect(mosquitto*, void* self, int rc)
{
    auto* client = static_cast<MqttClient*>(self);
    if (!client)
        return;
    // The library has closed the socket: the notifiers must not watch its number any more.
    client->disarm();
    client->events_.push_back({Event::Disconnected, rc == 0 ? MOSQ_ERR_CONN_LOST : rc, {}, {}});
}

}  // namespace tromel
