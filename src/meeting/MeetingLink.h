#pragma once
// The link of a game whose two sides met through a broker: every message is
// sealed for the other side alone (SealedChannel) and published on the
// meeting's topic. What opens is handed on through the read pump, as every
// link's bytes are; what does not is dropped and counted. Each side says it
// is still there every heartbeat, sealed as every message and as long; when
// nothing has come for a while the link says the other side is quiet, and
// after the silence it ends. Each side takes leave when it closes, so that
// the other learns at once.

#include <memory>
#include <optional>
#include <string>

#include <QTimer>

#include "link/Link.h"
#include "link/ReadPump.h"
#include "meeting/MeetingTimes.h"
#include "meeting/SealedChannel.h"

namespace tromel {

class MqttClient;

class MeetingLink : public Link, private ReadPump::Source {
    Q_OBJECT
public:
    // What arrives and is not yet handed on: past this, nothing more is read from the broker until it is.
    static constexpr int kMaxPending = 64 * 1024;

    // Takes the client over. The repeat is a handshake frame that may come again and
    // what it gets: the host answers the guest's hello again (the answer may have
    // been lost), the guest passes over the host's answer again.
    MeetingLink(MqttClient* client, std::string sendTopic, const SessionKeys& keys, const MeetingTimes& times,
                std::optional<std::pair<Bytes, Bytes>> repeat);
    ~MeetingLink() override;

    void send(const QByteArray& bytes) override;
    void close() override;

    const SealedChannel::Drops& drops() const { return channel_.drops(); }
    int pendingBytes() const { return static_cast<int>(pending_.size()); }

private:
    void arrive(const std::string& topic, const Bytes& payload);
    void publish(SealedChannel::Kind kind, const uint8_t* content, std::size_t length);
    // What arrived and waits for the pump; taking it below half the bound reads the broker again.
    QByteArray take(qint64 most) override;
    bool holds() const override { return !pending_.isEmpty(); }
    // The link has ended: what arrived before goes on first, then ended().
    void finish();
    void setReading(bool on);
    // Something came from the other side: its silence counts again, and it is no longer quiet.
    void heard();
    // The other side's silence counts from now, or not at all.
    void hearing(bool on);

    MqttClient* client_;
    std::string sendTopic_;
    SealedChannel channel_;
    std::optional<std::pair<Bytes, Bytes>> repeat_;
    QByteArray pending_;
    QTimer quiet_;
    QTimer silence_;
    QTimer heartbeat_;
    bool quietSaid_ = false;
    ReadPump pump_;
    bool reading_ = true;
    bool finishing_ = false;
    bool closed_ = false;
};

}  // namespace tromel
