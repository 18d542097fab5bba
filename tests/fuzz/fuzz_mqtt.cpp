// libFuzzer target of what a broker may send the meeting's MQTT client: any
// bytes, cut into deliveries of any size, through the packet reader under a
// bound the input chooses. The reader never holds more than the bound, never
// more than the fixed header of a packet it refuses as too large, takes
// nothing after a fault, and reads the same packets and the same fault at the
// same place however the stream is cut; a message it reads, written again
// as the client writes one, reads back the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/Harness.h"
#include "meeting/MqttPacket.h"

using namespace tromel;
using namespace tromel::fuzz;
using namespace tromel::mqtt;

namespace {

struct Reading {
    std::vector<Packet> packets;
    PacketReader::Fault fault = PacketReader::Fault::None;
    std::size_t taken = 0;  // bytes of the stream the reader took
};

bool same(const Packet& a, const Packet& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* p = std::get_if<Publish>(&a))
        return *p == std::get<Publish>(b);
    if (const auto* p = std::get_if<PubAck>(&a))
        return p->packetId == std::get<PubAck>(b).packetId && p->reason == std::get<PubAck>(b).reason;
    if (const auto* p = std::get_if<SubAck>(&a))
        return p->packetId == std::get<SubAck>(b).packetId && p->reasons == std::get<SubAck>(b).reasons;
    if (const auto* p = std::get_if<ConnAck>(&a)) {
        const auto& q = std::get<ConnAck>(b);
        return p->sessionPresent == q.sessionPresent && p->reason == q.reason && p->receiveMaximum == q.receiveMaximum
            && p->serverKeepAlive == q.serverKeepAlive && p->maximumQos == q.maximumQos;
    }
    if (const auto* p = std::get_if<Disconnect>(&a))
        return p->reason == std::get<Disconnect>(b).reason;
    return true;
}

// Feeds one delivery; checks what must hold after every step.
void feed(PacketReader& reader, Reading& reading, std::string_view delivery, std::size_t maximum)
{
    const auto* data = reinterpret_cast<const uint8_t*>(delivery.data());
    std::size_t at = 0;
    std::size_t sincePacket = reader.held();
    while (at < delivery.size()) {
        check(reader.wanted() > 0);
        const std::size_t took = reader.feed(data + at, delivery.size() - at);
        at += took;
        reading.taken += took;
        sincePacket += took;
        check(reader.held() <= maximum);
        if (reader.fault() != PacketReader::Fault::None) {
            check(reader.wanted() == 0 && reader.feed(data, delivery.size()) == 0);
            // Refused as too large on its header alone: a type byte and at most four of length.
            check(reader.fault() != PacketReader::Fault::TooLarge || sincePacket <= 5);
            reading.fault = reader.fault();
            return;
        }
        if (std::optional<Packet> packet = reader.take()) {
            check(sincePacket <= maximum);
            sincePacket = 0;
            reading.packets.push_back(std::move(*packet));
        } else {
            // Short of a packet's end only when the delivery is used up.
            check(at == delivery.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t maximum = 2 + (std::size_t(data[0]) << 8 | data[1]) % 8192;
    Deliveries deliveries(data + 2, size - 2);
    PacketReader cut(maximum);
    Reading inPieces;
    std::string whole;
    while (!deliveries.done()) {
        const std::string_view delivery = deliveries.next();
        whole.append(delivery);
        if (inPieces.fault == PacketReader::Fault::None)
            feed(cut, inPieces, delivery, maximum);
    }
    PacketReader atOnce(maximum);
    Reading inOne;
    feed(atOnce, inOne, whole, maximum);
    check(inOne.fault == inPieces.fault && inOne.taken == inPieces.taken);
    check(inOne.packets.size() == inPieces.packets.size());
    for (std::size_t i = 0; i < inOne.packets.size(); ++i)
        check(same(inOne.packets[i], inPieces.packets[i]));

    for (const Packet& packet : inOne.packets) {
        const auto* publish = std::get_if<Publish>(&packet);
        if (!publish || publish->retain || publish->duplicate)
            continue;
        const Bytes again = publishPacket(publish->packetId, publish->topic, publish->payload);
        PacketReader reader(again.size());
        check(reader.feed(again.data(), again.size()) == again.size());
        const std::optional<Packet> read = reader.take();
        check(read && same(*read, packet));
    }
    return 0;
}
