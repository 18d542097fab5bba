#include "meeting/MqttClient.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>

#include "platform/NextPass.h"
#include "platform/OffThread.h"

namespace tromel {

namespace {
constexpr int kFarewellMs = 200;
// What the socket reads ahead of the packets, at most: enough for TLS's records.
constexpr qint64 kReadAhead = 64 * 1024;

// Short enough for any broker (MQTT 3.1.1's 23 characters), random enough that no two clients meet.
std::string freshClientId()
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id = "tromel";
    for (int i = 0; i < 16; ++i)
        id += kDigits[QRandomGenerator::system()->bounded(36)];
    return id;
}

// The system's store, and the certificates SSL_CERT_FILE names, as OpenSSL's
// own programs take them: a CA of one's own for a broker of one's own.
const QSslConfiguration& trusted()
{
    static const QSslConfiguration configuration = [] {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        const QString file = qEnvironmentVariable("SSL_CERT_FILE");
        if (!file.isEmpty())
            c.setCaCertificates(QSslConfiguration::systemCaCertificates() + QSslCertificate::fromPath(file));
        return c;
    }();
    return configuration;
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

MqttClient::MqttClient(QObject* parent)
    : QObject(parent), lookup_(new OffThread<QList<QHostAddress>>(this)), clientId_(freshClientId()),
      dispatchLater_(this, [this] { dispatch(); })
{
    ping_.setSingleShot(true);
    connect(&ping_, &QTimer::timeout, this, [this] { write(mqtt::pingReqPacket()); });
    heard_.setSingleShot(true);
    connect(&heard_, &QTimer::timeout, this,
            [this] { breakOff(tr("Сервер встреч %1 перестал отвечать.").arg(server_.shown())); });
}

MqttClient::~MqttClient()
{
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

void MqttClient::open(const MeetingServer& server, int keepAliveSeconds)
{
    server_ = server;
    keepAliveSeconds_ = keepAliveSeconds;
    // The look-up blocks, for minutes with a name server that never answers.
    lookup_->start([host = server.host](const WorkControl&) { return QHostInfo::fromName(host).addresses(); },
                   [this](QList<QHostAddress> addresses) { looked(addresses); });
}

void MqttClient::looked(const QList<QHostAddress>& addresses)
{
    if (addresses.isEmpty()) {
        fail(tr("Сервер встреч %1 не найден.").arg(server_.shown()));
        return;
    }
    addresses_ = addresses;
    socket_ = new QSslSocket(this);
    socket_->setReadBufferSize(kReadAhead);
    if (server_.tls)
        socket_->setSslConfiguration(trusted());
    connect(socket_, &QAbstractSocket::connected, this, [this] {
        tcpUp_ = true;
        // Moves are a few bytes each and a person waits for them.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (!server_.tls)
            greet();
    });
    connect(socket_, &QSslSocket::encrypted, this, &MqttClient::greet);
    connect(socket_, &QIODevice::readyRead, this, &MqttClient::readMore);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &MqttClient::socketFailed);
    connect(socket_, &QAbstractSocket::disconnected, this, &MqttClient::socketFailed);
    connectNext();
}

// Each address the name has, in turn, until one takes the connection.
void MqttClient::connectNext()
{
    const QHostAddress address = addresses_.takeFirst();
    if (server_.tls)
        socket_->connectToHostEncrypted(address.toString(), server_.port, server_.host);
    else
        socket_->connectToHost(address, server_.port);
}

void MqttClient::greet()
{
    write(mqtt::connectPacket(clientId_, static_cast<uint16_t>(keepAliveSeconds_), kMaxPacket));
}

void MqttClient::socketFailed()
{
    if (ended_ || broken_)
        return;
    if (!tcpUp_ && !addresses_.isEmpty()) {
        socket_->abort();
        connectNext();
        return;
    }
    QString description;
    if (server_.tls && tcpUp_ && !socket_->isEncrypted())
        description = tr("Сервер встреч %1 не прошёл проверку TLS (или не говорит по TLS).").arg(server_.shown());
    else
        description = droppedDescription();
    breakOff(description);
}

QString MqttClient::droppedDescription() const
{
    return accepted_ ? tr("Связь с сервером встреч %1 прервалась.").arg(server_.shown())
                     : tr("Сервер встреч %1 недоступен.").arg(server_.shown());
}

// Everything the socket holds is read at once, and handed on at the next pass,
// out of the socket's signal: the socket does not raise it again while it
// runs, so a receiver's nested loop inside it would read nothing more.
void MqttClient::readMore()
{
    // Taking leave, only the acknowledgements count, whatever the receiver wants.
    while (socket_ && !broken_ && (reading_ || ended_)) {
        uint8_t bytes[4096];
        const qint64 read = socket_->read(reinterpret_cast<char*>(bytes),
                                          static_cast<qint64>(std::min(reader_.wanted(), sizeof bytes)));
        if (read <= 0)
            break;
        if (accepted_ && !ended_)
            heard_.start();
        reader_.feed(bytes, static_cast<std::size_t>(read));
        if (reader_.fault() != mqtt::PacketReader::Fault::None)
            breakOff(droppedDescription());
        else if (std::optional<mqtt::Packet> packet = reader_.take())
            take(std::move(*packet));
    }
    if (!events_.empty())
        dispatchLater_.ask();
}

void MqttClient::take(mqtt::Packet&& packet)
{
    if (ended_) {
        if (const auto* ack = std::get_if<mqtt::PubAck>(&packet)) {
            unacknowledged_.erase(ack->packetId);
            sendWaiting();
        }
        return;
    }
    // Before the broker's answer to our greeting, nothing else may come.
    if (accepted_ == std::holds_alternative<mqtt::ConnAck>(packet)) {
        breakOff(droppedDescription());
        return;
    }
    std::visit([this](const auto& p) { taken(p); }, packet);
}

void MqttClient::taken(const mqtt::ConnAck& ack)
{
    // Messages at QoS 1 are what a meeting relies on.
    if (ack.reason >= mqtt::kFailure || ack.maximumQos == 0) {
        breakOff(tr("Сервер встреч %1 отказал в соединении.").arg(server_.shown()));
        return;
    }
    accepted_ = true;
    receiveMaximum_ = ack.receiveMaximum;
    const int keepAlive = ack.serverKeepAlive.value_or(static_cast<uint16_t>(keepAliveSeconds_));
    if (keepAlive > 0) {
        ping_.setInterval(keepAlive * 1000);
        heard_.setInterval(keepAlive * 1500);
        ping_.start();
        if (reading_)
            heard_.start();
    }
    events_.push_back({Event::Connected, {}, {}, {}});
}

void MqttClient::taken(const mqtt::SubAck& ack)
{
    if (ack.packetId != subscription_) {
        breakOff(droppedDescription());
        return;
    }
    subscription_ = 0;
    if (ack.reasons.front() >= mqtt::kFailure)
        breakOff(tr("Сервер встреч %1 отказал в соединении.").arg(server_.shown()));
    else
        events_.push_back({Event::Subscribed, {}, {}, {}});
}

void MqttClient::taken(const mqtt::Publish& publish)
{
    if (publish.qos == 1)
        write(mqtt::pubAckPacket(publish.packetId));
    if (publish.payload.size() > static_cast<std::size_t>(kMaxPayload))
        return;
    // Only a receiver that has not returned lets the queue fill: what it holds
    // goes on, and then the connection ends, before any message is missed.
    if (events_.size() >= kMaxQueued) {
        breakOff(tr("Программа не успевала принимать сообщения сервера встреч %1.").arg(server_.shown()));
        return;
    }
    events_.push_back({Event::Message, publish.topic, publish.payload, {}});
}

void MqttClient::taken(const mqtt::PubAck& ack)
{
    if (unacknowledged_.erase(ack.packetId) == 0) {
        breakOff(droppedDescription());
        return;
    }
    // What the broker would not pass on is a message the other side never gets.
    if (ack.reason >= mqtt::kFailure) {
        breakOff(tr("Сервер встреч %1 не принял сообщение.").arg(server_.shown()));
        return;
    }
    sendWaiting();
}

void MqttClient::taken(const mqtt::Disconnect&) { breakOff(droppedDescription()); }

void MqttClient::subscribe(const std::string& topic)
{
    if (!connected_ || ended_ || broken_)
        return;
    subscription_ = nextPacketId();
    write(mqtt::subscribePacket(subscription_, topic));
}

void MqttClient::publish(const std::string& topic, const Bytes& payload)
{
    if (!connected_ || ended_ || broken_)
        return;
    waiting_.push_back({topic, payload});
    sendWaiting();
}

void MqttClient::sendWaiting()
{
    while (!waiting_.empty() && unacknowledged_.size() < receiveMaximum_) {
        const uint16_t id = nextPacketId();
        unacknowledged_.insert(id);
        write(mqtt::publishPacket(id, waiting_.front().topic, waiting_.front().payload));
        waiting_.pop_front();
    }
}

// A number that none of the packets still awaiting their answer has.
uint16_t MqttClient::nextPacketId()
{
    do
        ++lastPacketId_;
    while (lastPacketId_ == 0 || lastPacketId_ == subscription_ || unacknowledged_.count(lastPacketId_) > 0);
    return lastPacketId_;
}

void MqttClient::write(const mqtt::Bytes& packet)
{
    if (!socket_)
        return;
    socket_->write(reinterpret_cast<const char*>(packet.data()), static_cast<qint64>(packet.size()));
    if (ping_.interval() > 0 && !ended_)
        ping_.start();
}

void MqttClient::setReading(bool on)
{
    reading_ = on;
    if (ended_ || !socket_)
        return;
    // What is not read cannot be heard: the broker's silence counts from reading again.
    if (!on) {
        heard_.stop();
        return;
    }
    if (accepted_ && heard_.interval() > 0)
        heard_.start();
    // What the socket holds already raises no signal of its own.
    QMetaObject::invokeMethod(this, &MqttClient::readMore, Qt::QueuedConnection);
    dispatchLater_.ask();
}

void MqttClient::closeGently()
{
    const bool leave = accepted_ && !broken_ && !ended_ && socket_;
    ended_ = true;
    events_.clear();
    ping_.stop();
    heard_.stop();
    lookup_->drop();
    if (!socket_)
        return;
    if (leave) {
        // What was published before goes out ahead of the farewell, as the broker makes room for it.
        const QDeadlineTimer deadline(kFarewellMs);
        readMore();
        while (!waiting_.empty() && !broken_ && socket_->state() == QAbstractSocket::ConnectedState
               && socket_->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        }
        if (waiting_.empty() && socket_->state() == QAbstractSocket::ConnectedState) {
            write(mqtt::disconnectPacket());
            socket_->disconnectFromHost();
            if (socket_->state() != QAbstractSocket::UnconnectedState)
                socket_->waitForDisconnected(static_cast<int>(deadline.remainingTime()));
        }
    }
    socket_->disconnect(this);
    socket_->abort();
}

void MqttClient::breakOff(const QString& description)
{
    if (broken_ || ended_)
        return;
    broken_ = true;
    events_.push_back({Event::Failed, {}, {}, description});
    dispatchLater_.ask();
}

void MqttClient::fail(const QString& description)
{
    if (ended_)
        return;
    ended_ = true;
    connected_ = false;
    events_.clear();
    ping_.stop();
    heard_.stop();
    lookup_->drop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    emit lost(description);
}

void MqttClient::dispatch()
{
    if (dispatching_)
        return;
    dispatching_ = true;
    const QPointer<MqttClient> alive(this);
    // Messages read wait while reading is off, as those in the network do.
    while (!events_.empty() && !ended_ && (reading_ || events_.front().kind != Event::Message)) {
        Event e = std::move(events_.front());
        events_.pop_front();
        switch (e.kind) {
        case Event::Connected:
            connected_ = true;
            emit connected();
            break;
        case Event::Subscribed:
            emit subscribed();
            break;
        case Event::Message:
            emit message(e.topic, e.payload);
            break;
        case Event::Failed:
            fail(e.description);
            break;
        }
        if (!alive)
            return;
    }
    dispatching_ = false;
}

}  // namespace tromel
