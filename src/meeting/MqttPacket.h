#pragma once
// The MQTT 5 packets a meeting's client sends and takes, in plain C++: what
// it writes (CONNECT, SUBSCRIBE, PUBLISH at QoS 1, PUBACK, PINGREQ,
// DISCONNECT) and a reader of what the broker sends (CONNACK, SUBACK,
// PUBLISH at QoS 0 or 1, PUBACK, PINGRESP, DISCONNECT). The reader takes a
// packet's fixed header a byte at a time and refuses a packet larger than its
// bound as soon as its remaining length says so, before it holds any of its
// body; it holds one packet at most. Anything else a broker may send, or a packet
// that does not read exactly as the protocol says, ends the stream.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tromel::mqtt {

using Bytes = std::vector<uint8_t>;

// Reason codes at or above this say no.
constexpr uint8_t kFailure = 0x80;

Bytes connectPacket(const std::string& clientId, uint16_t keepAliveSeconds, uint32_t maximumPacketSize);
// One topic filter at QoS 1, without the messages this client publishes itself.
Bytes subscribePacket(uint16_t packetId, const std::string& filter);
// QoS 1 when packetId is not 0, QoS 0 otherwise; never retained.
Bytes publishPacket(uint16_t packetId, const std::string& topic, const Bytes& payload);
Bytes pubAckPacket(uint16_t packetId);
Bytes pingReqPacket();
Bytes disconnectPacket();

struct ConnAck {
    bool sessionPresent = false;
    uint8_t reason = 0;
    // What the broker announces of itself, or the protocol's defaults.
    uint16_t receiveMaximum = 65535;  // its QoS 1 messages from us unacknowledged at once
    std::optional<uint16_t> serverKeepAlive;
    uint8_t maximumQos = 2;
};
struct SubAck {
    uint16_t packetId = 0;
    std::vector<uint8_t> reasons;
};
struct Publish {
    uint8_t qos = 0;
    bool retain = false;
    bool duplicate = false;
    uint16_t packetId = 0;  // QoS 1 only
    std::string topic;
    Bytes payload;
};
struct PubAck {
    uint16_t packetId = 0;
    uint8_t reason = 0;
};
struct PingResp {};
struct Disconnect {
    uint8_t reason = 0;
};
using Packet = std::variant<ConnAck, SubAck, Publish, PubAck, PingResp, Disconnect>;

bool operator==(const Publish& a, const Publish& b);

class PacketReader {
public:
    enum class Fault { None, TooLarge, Malformed };

    // The largest packet taken, its fixed header included.
    explicit PacketReader(std::size_t maximumPacketBytes);

    // How many bytes the reader takes next: none while a packet waits to be
    // taken or after a fault, a byte at a time in the fixed header, then the
    // rest of the packet.
    std::size_t wanted() const;
    // Takes the bytes as far as the end of the packet under way, or as far as
    // a fault; returns how many it took.
    std::size_t feed(const uint8_t* data, std::size_t size);
    // The packet read whole, once; after it the next one is read.
    std::optional<Packet> take();

    Fault fault() const { return fault_; }
    // What the reader holds of the packet under way.
    std::size_t held() const { return header_.size() + body_.size(); }

private:
    void headerByte(uint8_t byte);
    void finish();

    std::size_t maximum_;
    Bytes header_;
    Bytes body_;
    std::size_t remaining_ = 0;  // the body's length, once the header is whole
    bool headerWhole_ = false;
    std::optional<Packet> ready_;
    Fault fault_ = Fault::None;
};

}  // namespace tromel::mqtt
