/*
 * Carries a game's bytes both ways over a broker connection that a meeting has already opened.
 * send() cuts and seals them for the topic; arrive() opens what comes, gathers data in pending_
 * and wakes the pump, which draws it out through take(). Two timers watch the other side's silence
 * and start afresh with each message that opens. The link ends by close() from this side, at once,
 * or by finish() when the other side or the broker is gone, which leaves pending_ for the pump to
 * empty.
 */
#include "meeting/MeetingLink.h"

#include <algorithm>

#include "meeting/MqttClient.h"

namespace tromel {

MeetingLink::MeetingLink(MqttClient* client, std::string sendTopic, const SessionKeys& keys,
                         const MeetingTimes& times, std::optional<std::pair<Bytes, Bytes>> repeat)
    : client_(client), sendTopic_(std::move(sendTopic)), channel_(keys), repeat_(std::move(repeat))
{
    client_->setParent(this);
    // Without arguments this cuts everything connected to the client's signals, the meeting's
    // handlers included, so it has to come before the link's own connections.
    client_->disconnect();
    connect(client_, &MqttClient::message, this, &MeetingLink::arrive);
    connect(client_, &MqttClient::lost, this, &MeetingLink::finish);

    // To the moment, as the player is told, rather than within the 5 % a coarse timer allows.
    for (QTimer* t : {&quiet_, &silence_}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    quiet_.setInterval(times.quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        quietSaid_ = true;
        emit peerQuiet(true);
    });
    silence_.setInterval(times.silenceMs);
    connect(&silence_, &QTimer::timeout, this, &MeetingLink::finish);
    hearing(true);
    heartbeat_.setInterval(times.heartbeatMs);
    connect(&heartbeat_, &QTimer::timeout, this, [this] { publish(SealedChannel::Kind::KeepAlive, nullptr, 0); });
    heartbeat_.start();

    connect(&pump_, &ReadPump::received, this, &Link::received);
    connect(&pump_, &ReadPump::ended, this, [this] {
        closed_ = true;
        emit ended();
    });
    pump_.attach(this);
}

MeetingLink::~MeetingLink()
{
    if (!closed_ && !finishing_)
        close();
}

void MeetingLink::send(const QByteArray& bytes)
{
    if (closed_ || finishing_)
        return;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    constexpr std::size_t piece = SealedChannel::kContentBytes;
    // An empty array sends nothing, and one byte more than a piece makes two messages, the second
    // with a single byte.
    for (std::size_t at = 0, size = static_cast<std::size_t>(bytes.size()); at < size; at += piece)
        publish(SealedChannel::Kind::Data, data + at, std::min(piece, size - at));
}

void MeetingLink::close()
{
    if (closed_)
        return;
    // Closed first: a farewell that finds the broker gone reports nothing.
    closed_ = true;
    pump_.detach();
    // The farewell goes out before closeGently(), since the client drops what is published after
    // that. A link already finishing has closed its client, so it says none.
    if (!finishing_)
        publish(SealedChannel::Kind::Bye, nullptr, 0);
    hearing(false);
    heartbeat_.stop();
    client_->closeGently();
}

void MeetingLink::publish(SealedChannel::Kind kind, const uint8_t* content, std::size_t length)
{
    client_->publish(sendTopic_, channel_.seal(kind, content, length));
}

void MeetingLink::arrive(const std::string&, const Bytes& payload)
{
    if (closed_ || finishing_)
        return;
    // A repeated handshake frame is not sealed, so it is picked out before the channel tries to
    // open it. It does not count as being heard.
    if (repeat_ && payload == repeat_->first) {
        if (!repeat_->second.empty())
            client_->publish(sendTopic_, repeat_->second);
        return;
    }
    const std::optional<SealedChannel::Opened> opened = channel_.open(payload);
    if (!opened)
        return;
    heard();
    switch (opened->kind) {
    case SealedChannel::Kind::Data:
        pending_.append(reinterpret_cast<const char*>(opened->content.data()),
                        static_cast<qsizetype>(opened->content.size()));
        if (pending_.size() > kMaxPending)
            setReading(false);
        pump_.arrived();
        break;
    case SealedChannel::Kind::KeepAlive:
        break;
    case SealedChannel::Kind::Bye:
        finish();
        break;
    }
}

void MeetingLink::setReading(bool on)
{
    reading_ = on;
    client_->setReading(on);
    // What is not read cannot be heard: the silence counts from reading again.
    hearing(on);
}

void MeetingLink::heard()
{
    hearing(true);
    if (quietSaid_) {
        quietSaid_ = false;
        emit peerQuiet(false);
    }
}

// With the default times, silence after one message brings peerQuiet(true) at 10 seconds and the
// end at 30.
void MeetingLink::hearing(bool on)
{
    for (QTimer* t : {&quiet_, &silence_}) {
        if (on)
            t->start();
        else
            t->stop();
    }
}

QByteArray MeetingLink::take(qint64 most)
{
    const QByteArray delivery = pending_.left(most);
    pending_.remove(0, delivery.size());
    // Reading resumes at 32 KiB though it stopped above 64 KiB, so that it is not switched off and
    // on with each small take.
    if (!reading_ && pending_.size() <= kMaxPending / 2 && !finishing_)
        setReading(true);
    return delivery;
}

void MeetingLink::finish()
{
    if (finishing_ || closed_)
        return;
    finishing_ = true;
    hearing(false);
    heartbeat_.stop();
    client_->closeGently();
    pump_.finish();
}

}  // namespace tromel
