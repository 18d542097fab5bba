#include "support/HostileBroker.h"

#include <optional>

#include <QTcpSocket>

namespace tromel::test {

namespace {

// Whole MQTT packets out of a stream, by their fixed headers.
class Packets {
public:
    void add(const QByteArray& bytes) { buffer_ += bytes; }
    std::optional<QByteArray> next()
    {
        qint64 length = 0;
        int at = 1;
        for (int shift = 0;; shift += 7, ++at) {
            if (at >= buffer_.size() || at > 4)
                return std::nullopt;
            const auto byte = static_cast<uint8_t>(buffer_[at]);
            length |= qint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        const qint64 whole = at + 1 + length;
        if (buffer_.size() < whole)
            return std::nullopt;
        const QByteArray packet = buffer_.left(whole);
        buffer_.remove(0, whole);
        return packet;
    }

private:
    QByteArray buffer_;
};


constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kMostUnwritten = 4 * kChunk;

}  // namespace

struct HostileBroker::Connection {
    QTcpSocket* client = nullptr;
    QTcpSocket* upstream = nullptr;
    Packets fromClient;
    Packets fromBroker;
    qint64 poisonLeft = -1;  // past the header; -1 until it starts
};

HostileBroker::HostileBroker(Poison poison, quint16 upstreamPort) : poison_(poison), upstreamPort_(upstreamPort)
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &HostileBroker::accept);
}

HostileBroker::~HostileBroker()
{
    for (auto& c : connections_) {
        c->client->disconnect(this);
        if (c->upstream)
            c->upstream->disconnect(this);
    }
}

QString HostileBroker::address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

void HostileBroker::accept()
{
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        client->setParent(this);
        auto c = std::make_unique<Connection>();
        c->client = client;
        Connection& ref = *c;
        if (poison_ == Poison::WhenAsked) {
            c->upstream = new QTcpSocket(this);
            c->upstream->connectToHost(QHostAddress::LocalHost, upstreamPort_);
            c->upstream->waitForConnected(5000);
            connect(c->upstream, &QIODevice::readyRead, this, [this, &ref] { fromBroker(ref); });
            connect(c->upstream, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
        }
        connect(client, &QIODevice::readyRead, this, [this, &ref] { fromClient(ref); });
        connect(client, &QIODevice::bytesWritten, this, [this, &ref] { feedPoison(ref); });
        connect(client, &QAbstractSocket::disconnected, this, [this, &ref] {
            if (ref.poisonLeft > 0)
                ++hungUp_;
            ref.poisonLeft = 0;
            if (ref.upstream)
                ref.upstream->disconnectFromHost();
        });
        connections_.push_back(std::move(c));
    }
}

void HostileBroker::fromClient(Connection& c)
{
    const QByteArray bytes = c.client->readAll();
    if (c.upstream) {
        c.upstream->write(bytes);
        return;
    }
    c.fromClient.add(bytes);
    while (const std::optional<QByteArray> packet = c.fromClient.next()) {
        const auto type = static_cast<uint8_t>(packet->at(0)) >> 4;
        if (type == 1 && poison_ == Poison::Connack)
            startPoison(c, 0x20, QByteArray("\x00\x00", 2));
        else if (type == 1)
            c.client->write(QByteArray("\x20\x03\x00\x00\x00", 5));
        else if (type == 8) {
            // Granted at QoS 1, under the subscription's own packet number.
            c.client->write(QByteArray("\x90\x04", 2) + packet->mid(2, 2) + QByteArray("\x00\x01", 2));
            startPoison(c, 0x30, QByteArray("\x00\x01t\x00", 4));
        }
    }
}

void HostileBroker::fromBroker(Connection& c)
{
    c.fromBroker.add(c.upstream->readAll());
    while (c.poisonLeft < 0) {
        if (asked_) {
            startPoison(c, 0x30, QByteArray("\x00\x01t\x00", 4));
            return;
        }
        const std::optional<QByteArray> packet = c.fromBroker.next();
        if (!packet)
            return;
        c.client->write(*packet);
    }
}

void HostileBroker::poisonNow()
{
    asked_ = true;
    for (auto& c : connections_)
        if (c->upstream)
            fromBroker(*c);
}

void HostileBroker::startPoison(Connection& c, uint8_t type, const QByteArray& bodyStart)
{
    QByteArray header(1, char(type));
    for (qint64 length = kPoisonBytes; length > 0; length /= 128)
        header += char(length % 128 | (length >= 128 ? 0x80 : 0));
    c.client->write(header + bodyStart);
    written_ += header.size() + bodyStart.size();
    c.poisonLeft = kPoisonBytes - bodyStart.size();
    feedPoison(c);
}

void HostileBroker::feedPoison(Connection& c)
{
    static const QByteArray zeros(kChunk, '\0');
    while (c.poisonLeft > 0 && c.client->state() == QAbstractSocket::ConnectedState
           && c.client->bytesToWrite() < kMostUnwritten) {
        const qint64 n = std::min(kChunk, c.poisonLeft);
        c.client->write(zeros.constData(), n);
        c.poisonLeft -= n;
        written_ += n;
    }
}

}  // namespace tromel::test
