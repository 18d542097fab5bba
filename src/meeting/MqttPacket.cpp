/*
 * Turns MQTT 5 packets into bytes and cuts a stream of bytes back into packets. Going out, the
 * builders with a body fill it in the protocol's field order and have packet() put the type byte
 * and the length in front. Coming in, PacketReader::feed() gathers the fixed header, then the
 * body, and finish() hands both to parse(), which picks a decoder by type. The decoders share a
 * Body that remembers a failed read, so parse() can judge it once at the end. A caller alternates
 * feed() and take(): a whole packet stops the reader until taken, a fault stops it for good.
 */
#include "meeting/MqttPacket.h"

#include <algorithm>

namespace tromel::mqtt {

namespace {

// The values go into the upper four bits of a packet's first byte, so the gaps matter: kSubAck is
// 9, kPingResp 13 and kDisconnect 14.
enum Type : uint8_t { kConnect = 1, kConnAck, kPublish, kPubAck, kSubscribe = 8, kSubAck, kPingReq = 12, kPingResp, kDisconnect };

// Properties, by identifier, with the packets they may come in.
enum Property : uint8_t {
    kPayloadFormat = 0x01,
    kMessageExpiry = 0x02,
    kContentType = 0x03,
    kResponseTopic = 0x08,
    kCorrelationData = 0x09,
    kSubscriptionId = 0x0B,
    kSessionExpiry = 0x11,
    kAssignedClientId = 0x12,
    kServerKeepAlive = 0x13,
    kAuthMethod = 0x15,
    kAuthData = 0x16,
    kResponseInformation = 0x1A,
    kServerReference = 0x1C,
    kReasonString = 0x1F,
    kReceiveMaximum = 0x21,
    kTopicAliasMaximum = 0x22,
    kMaximumQos = 0x24,
    kRetainAvailable = 0x25,
    kUserProperty = 0x26,
    kMaximumPacketSize = 0x27,
    kWildcardAvailable = 0x28,
    kSubscriptionIdAvailable = 0x29,
    kSharedAvailable = 0x2A,
};

void putShort(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Seven bits a byte, the lowest first, with the top bit set while more follow: 321 is 65 + 2 * 128
// and goes out as 0xC1 0x02. The loop tests at its end so that 0 still writes one byte.
void putLength(Bytes& out, uint32_t value)
{
    do {
        uint8_t byte = value % 128;
        value /= 128;
        out.push_back(value > 0 ? byte | 0x80 : byte);
    } while (value > 0);
}

void putString(Bytes& out, const std::string& text)
{
    // The length has two bytes, so the text must not be longer than 65535 bytes.
    putShort(out, static_cast<uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

Bytes packet(uint8_t first, const Bytes& rest)
{
    Bytes out{first};
    putLength(out, static_cast<uint32_t>(rest.size()));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Well-formed UTF-8 without U+0000, as every string of the protocol must be.
bool wellFormed(const uint8_t* text, std::size_t size)
{
    for (std::size_t at = 0; at < size;) {
        const uint8_t lead = text[at];
        std::size_t more = 0;
        // least is the smallest code that needs a sequence this long; a smaller one is an overlong
        // form, such as 0xC0 0x80 for U+0000, and is refused below.
        uint32_t code = 0, least = 0;
        if (lead == 0)
            return false;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0)
            more = 1, code = lead & 0x1F, least = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            more = 2, code = lead & 0x0F, least = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            more = 3, code = lead & 0x07, least = 0x10000;
        else
            return false;
        // The sequence takes more + 1 bytes, so this keeps the loop below from reading past the
        // end of a string cut off in mid-character.
        if (size - at <= more)
            return false;
        for (std::size_t i = 1; i <= more; ++i) {
            if ((text[at + i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (text[at + i] & 0x3F);
        }
        // Besides overlong forms, this refuses what lies past Unicode's last code point and the
        // surrogates, which UTF-8 may not carry.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += more + 1;
    }
    return true;
}

// A packet's body read front to back; any read past its end or out of form spoils it.
class Body {
public:
    // Only a reference is kept: the bytes must outlive the Body and stay unchanged while it reads.
    explicit Body(const Bytes& bytes) : bytes_(bytes) {}

    bool good() const { return good_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    void spoil() { good_ = false; }

    uint8_t byte()
    {
        if (!need(1))
            return 0;
        return bytes_[at_++];
    }
    uint16_t twoBytes()
    {
        // The high byte is read in a statement of its own, because C++ does not fix which operand
        // of | is evaluated first; fourBytes() does the same.
        const uint8_t high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }
    uint32_t fourBytes()
    {
        const uint32_t high = twoBytes();
        return high << 16 | twoBytes();
    }
    uint32_t length()
    {
        uint32_t value = 0;
        // Four bytes at most, 28 bits. A read past the end gives 0, which has no continuation bit,
        // so the loop ends there too, with the body already spoilt.
        for (int shift = 0; shift < 28; shift += 7) {
            const uint8_t b = byte();
            value |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                // The fewest bytes that hold the value, and no more.
                if (shift > 0 && b == 0)
                    spoil();
                return value;
            }
        }
        spoil();
        return 0;
    }
    Bytes binary()
    {
        const uint16_t size = twoBytes();
        if (!need(size))
            return {};
        const Bytes out(bytes_.begin() + at_, bytes_.begin() + at_ + size);
        at_ += size;
        return out;
    }
    std::string text()
    {
        const Bytes raw = binary();
        if (!wellFormed(raw.data(), raw.size()))
            spoil();
        // Malformed text is still returned; only good() tells, so nothing read may be used before
        // that is checked.
        return std::string(raw.begin(), raw.end());
    }
    Bytes rest()
    {
        const Bytes out(bytes_.begin() + at_, bytes_.end());
        at_ = bytes_.size();
        return out;
    }

private:
    bool need(std::size_t n)
    {
        // Once spoilt, the body stays so, and later reads through here neither move on nor touch
        // the bytes, even where enough are left.
        if (good_ && left() >= n)
            return true;
        good_ = false;
        return false;
    }

    const Bytes& bytes_;
    std::size_t at_ = 0;
    bool good_ = true;
};

// A flag property takes 0 or 1 alone.
void flag(Body& body)
{
    if (body.byte() > 1)
        body.spoil();
}

// Reads the properties, allowed ones only, each once unless it may repeat;
// `take` is handed those the caller wants and reads their value itself.
template <typename Take>
void properties(Body& body, std::initializer_list<uint8_t> allowed, Take take)
{
    const uint32_t size = body.length();
    if (!body.good() || size > body.left()) {
        body.spoil();
        return;
    }
    // What must be left once the properties are read: with 10 bytes left and a size of 4, the
    // section ends when 6 are left.
    const std::size_t end = body.left() - size;
    uint64_t seen = 0;
    while (body.good() && body.left() > end) {
        const uint8_t id = body.byte();
        // The bound of 64 keeps the shifts of seen defined, whatever the allowed list holds.
        if (std::find(allowed.begin(), allowed.end(), id) == allowed.end() || id >= 64) {
            body.spoil();
            return;
        }
        const bool repeats = id == kUserProperty || id == kSubscriptionId;
        if (!repeats && (seen >> id & 1)) {
            body.spoil();
            return;
        }
        seen |= uint64_t(1) << id;
        // Returning true means the value has been read; if it had not been, its bytes would be
        // taken for the next identifier.
        if (take(id))
            continue;
        switch (id) {
        case kPayloadFormat:
        case kRetainAvailable:
        case kWildcardAvailable:
        case kSubscriptionIdAvailable:
        case kSharedAvailable:
            flag(body);
            break;
        case kMessageExpiry:
        case kSessionExpiry:
            body.fourBytes();
            break;
        case kMaximumPacketSize:
            if (body.fourBytes() == 0)
                body.spoil();
            break;
        case kTopicAliasMaximum:
            body.twoBytes();
            break;
        case kSubscriptionId:
            if (body.length() == 0)
                body.spoil();
            break;
        case kCorrelationData:
        case kAuthData:
            body.binary();
            break;
        case kUserProperty:
            body.text();
            body.text();
            break;
        default:  // the strings
            body.text();
            break;
        }
    }
    // A value that ran over the section's end has eaten into what follows it, which the loop's
    // condition alone would let pass.
    if (body.left() != end)
        body.spoil();
}

std::optional<Packet> connAck(Body& body)
{
    ConnAck out;
    const uint8_t flags = body.byte();
    out.sessionPresent = flags & 1;
    out.reason = body.byte();
    // The reason is 0 or a refusal from kFailure up, nothing between, and a refusal cannot claim a
    // session. An empty body reads as zeros and passes here, but parse() drops it as spoilt.
    if (flags > 1 || (out.reason != 0 && out.reason < kFailure) || (out.reason != 0 && out.sessionPresent))
        return std::nullopt;
    properties(body,
               {kSessionExpiry, kReceiveMaximum, kMaximumQos, kRetainAvailable, kMaximumPacketSize, kAssignedClientId,
                kTopicAliasMaximum, kReasonString, kUserProperty, kWildcardAvailable, kSubscriptionIdAvailable,
                kSharedAvailable, kServerKeepAlive, kResponseInformation, kServerReference, kAuthMethod, kAuthData},
               [&](uint8_t id) {
                   // These three values are kept, since they bind what the client does next; one
                   // left out keeps the default of ConnAck. The others are checked for form and
                   // skipped.
                   if (id == kReceiveMaximum) {
                       out.receiveMaximum = body.twoBytes();
                       if (out.receiveMaximum == 0)
                           body.spoil();
                   } else if (id == kServerKeepAlive) {
                       out.serverKeepAlive = body.twoBytes();
                   } else if (id == kMaximumQos) {
                       out.maximumQos = body.byte();
                       if (out.maximumQos > 1)
                           body.spoil();
                   } else {
                       return false;
                   }
                   return true;
               });
    return out;
}

std::optional<Packet> publish(uint8_t flags, Body& body)
{
    Publish out;
    // The flags are the low half of the first byte: for 0x3A they are binary 1010, a repeat at QoS
    // 1, not retained.
    out.retain = flags & 1;
    out.qos = flags >> 1 & 3;
    out.duplicate = flags >> 3 & 1;
    // QoS 2 was never asked for; a repeat at QoS 0 cannot be.
    if (out.qos > 1 || (out.qos == 0 && out.duplicate))
        return std::nullopt;
    out.topic = body.text();
    // No alias was allowed, so a topic names itself, and names no pattern.
    if (out.topic.empty() || out.topic.find_first_of("+#") != std::string::npos)
        return std::nullopt;
    // At QoS 0 the packet carries no identifier, so none is read and packetId stays 0.
    if (out.qos == 1 && (out.packetId = body.twoBytes()) == 0)
        return std::nullopt;
    properties(body,
               {kPayloadFormat, kMessageExpiry, kContentType, kResponseTopic, kCorrelationData, kSubscriptionId,
                kUserProperty},
               [](uint8_t) { return false; });
    // The payload has no length of its own: it is what the properties leave, and may be empty.
    out.payload = body.rest();
    return out;
}

std::optional<Packet> pubAck(Body& body)
{
    PubAck out;
    out.packetId = body.twoBytes();
    // The protocol lets a short acknowledgement stop early: two bytes mean success, three add the
    // reason, and properties come only after that.
    if (!body.atEnd())
        out.reason = body.byte();
    // 0x10 is the one code between 0 and kFailure let through; being below kFailure, it does not
    // count as a refusal.
    if (out.packetId == 0 || (out.reason != 0 && out.reason != 0x10 && out.reason < kFailure))
        return std::nullopt;
    if (!body.atEnd())
        properties(body, {kReasonString, kUserProperty}, [](uint8_t) { return false; });
    return out;
}

std::optional<Packet> subAck(Body& body)
{
    SubAck out;
    out.packetId = body.twoBytes();
    properties(body, {kReasonString, kUserProperty}, [](uint8_t) { return false; });
    // One reason for each filter asked for, up to the packet's end. Their number is not compared
    // with the request here.
    out.reasons = body.rest();
    // Granted at QoS 0 or 1, as asked, or refused.
    const auto bad = [](uint8_t r) { return r > 1 && r < kFailure; };
    if (out.packetId == 0 || out.reasons.empty() || std::any_of(out.reasons.begin(), out.reasons.end(), bad))
        return std::nullopt;
    return out;
}

std::optional<Packet> disconnect(Body& body)
{
    Disconnect out;
    // An empty body leaves the reason at 0, a normal end. Any reason is taken, since the
    // connection is over either way.
    if (!body.atEnd())
        out.reason = body.byte();
    if (!body.atEnd())
        properties(body, {kSessionExpiry, kReasonString, kUserProperty, kServerReference}, [](uint8_t) { return false; });
    return out;
}

std::optional<Packet> parse(uint8_t first, const Bytes& bytes)
{
    Body body(bytes);
    std::optional<Packet> out;
    switch (first >> 4) {
    case kConnAck:
        out = connAck(body);
        break;
    case kPublish:
        out = publish(first & 0x0F, body);
        break;
    case kPubAck:
        out = pubAck(body);
        break;
    case kSubAck:
        out = subAck(body);
        break;
    case kPingResp:
        out = PingResp{};
        break;
    case kDisconnect:
        out = disconnect(body);
        break;
    default:
        break;
    }
    // The one place where the decoders' unchecked reads are judged. Bytes left over count as
    // malformed too, so a PINGRESP with a body is refused here.
    if (!body.good() || !body.atEnd())
        return std::nullopt;
    return out;
}

// Packets a broker sends a client, with the flags each must carry.
bool takenType(uint8_t first)
{
    switch (first >> 4) {
    case kPublish:
        // The flags of a PUBLISH carry meaning and are checked in publish(), once the body is
        // there.
        return true;
    case kConnAck:
    case kPubAck:
    case kSubAck:
    case kPingResp:
    case kDisconnect:
        return (first & 0x0F) == 0;
    default:
        return false;
    }
}

}  // namespace

Bytes connectPacket(const std::string& clientId, uint16_t keepAliveSeconds, uint32_t maximumPacketSize)
{
    Bytes rest;
    putString(rest, "MQTT");
    rest.push_back(5);     // the protocol's version
    rest.push_back(0x02);  // a clean start, no will, no name
    putShort(rest, keepAliveSeconds);
    // The identifier, then the size with its high byte first: 4608 is 0x1200 and goes out as 0x27
    // 0x00 0x00 0x12 0x00. The size must not be 0, which the protocol forbids.
    const Bytes properties{kMaximumPacketSize, static_cast<uint8_t>(maximumPacketSize >> 24),
                           static_cast<uint8_t>(maximumPacketSize >> 16), static_cast<uint8_t>(maximumPacketSize >> 8),
                           static_cast<uint8_t>(maximumPacketSize)};
    putLength(rest, static_cast<uint32_t>(properties.size()));
    rest.insert(rest.end(), properties.begin(), properties.end());
    putString(rest, clientId);
    return packet(kConnect << 4, rest);
}

Bytes subscribePacket(uint16_t packetId, const std::string& filter)
{
    Bytes rest;
    putShort(rest, packetId);
    rest.push_back(0);  // no properties
    putString(rest, filter);
    rest.push_back(0x01 | 0x04);  // QoS 1, no local
    // The protocol fixes the low bits of a SUBSCRIBE at 0x02, making its first byte 0x82; a broker
    // must refuse other flags.
    return packet(kSubscribe << 4 | 0x02, rest);
}

Bytes publishPacket(uint16_t packetId, const std::string& topic, const Bytes& payload)
{
    Bytes rest;
    putString(rest, topic);
    // The identifier and the QoS bits below must agree: with an identifier the first byte is 0x32,
    // without one 0x30. Otherwise the receiver would read the identifier as the properties'
    // length, or the reverse.
    if (packetId != 0)
        putShort(rest, packetId);
    rest.push_back(0);  // no properties
    rest.insert(rest.end(), payload.begin(), payload.end());
    return packet(static_cast<uint8_t>(kPublish << 4 | (packetId != 0 ? 0x02 : 0)), rest);
}

Bytes pubAckPacket(uint16_t packetId)
{
    Bytes rest;
    putShort(rest, packetId);  // success, said by leaving the reason out
    // For packet 7 this gives 0x40 0x02 0x00 0x07.
    return packet(kPubAck << 4, rest);
}

Bytes pingReqPacket() { return {kPingReq << 4, 0}; }

Bytes disconnectPacket() { return {kDisconnect << 4, 0}; }

bool operator==(const Publish& a, const Publish& b)
{
    return a.qos == b.qos && a.retain == b.retain && a.duplicate == b.duplicate && a.packetId == b.packetId
        && a.topic == b.topic && a.payload == b.payload;
}

PacketReader::PacketReader(std::size_t maximumPacketBytes) : maximum_(maximumPacketBytes) {}

std::size_t PacketReader::wanted() const
{
    if (ready_ || fault_ != Fault::None)
        return 0;
    // With the header whole and no packet ready, the body still lacks at least one byte, as
    // finish() runs the moment it is full; so 0 always means a packet waits or a fault has come.
    return headerWhole_ ? remaining_ - body_.size() : 1;
}

std::size_t PacketReader::feed(const uint8_t* data, std::size_t size)
{
    std::size_t taken = 0;
    // Stops at the end of a packet even if data goes on, so the caller must take() it and feed the
    // bytes from the returned count on.
    while (taken < size && wanted() > 0) {
        if (!headerWhole_) {
            headerByte(data[taken++]);
            continue;
        }
        const std::size_t n = std::min(size - taken, wanted());
        body_.insert(body_.end(), data + taken, data + taken + n);
        taken += n;
        if (body_.size() == remaining_)
            finish();
    }
    return taken;
}

void PacketReader::headerByte(uint8_t byte)
{
    header_.push_back(byte);
    if (header_.size() == 1) {
        // A type or flags a broker may not send are refused at the first byte, before any length
        // is read.
        if (!takenType(byte))
            fault_ = Fault::Malformed;
        return;
    }
    const std::size_t place = header_.size() - 2;  // of this byte in the remaining length
    remaining_ |= static_cast<std::size_t>(byte & 0x7F) << (7 * place);
    if (byte & 0x80) {
        // The length has four bytes at most, so a fourth that announces another is malformed.
        if (place == 3) {
            fault_ = Fault::Malformed;
            return;
        }
        // The next byte, not 0, makes the length at least this: past the bound, too large already.
        const std::size_t least = remaining_ + (std::size_t(1) << (7 * (place + 1)));
        // With a bound of 4608, the length bytes 0x80 0x80 already mean at least 16384, so the
        // fault comes without waiting for a third.
        if (header_.size() + 1 + least > maximum_)
            fault_ = Fault::TooLarge;
        return;
    }
    // A last byte of 0 adds nothing, so the length was not written in the fewest bytes; a lone 0
    // is a true empty body.
    if (place > 0 && byte == 0) {
        fault_ = Fault::Malformed;
        return;
    }
    // The bound covers the header too, and a packet of just that size is taken: 3 bytes of header
    // and 4605 of body fit 4608. Checked before the reserve below, so a broker's length cannot
    // claim more memory.
    if (header_.size() + remaining_ > maximum_) {
        fault_ = Fault::TooLarge;
        return;
    }
    headerWhole_ = true;
    body_.reserve(remaining_);
    // An empty body never reaches the part of feed() that finishes a packet, so it is finished
    // here; otherwise the reader would want 0 bytes with nothing ready.
    if (remaining_ == 0)
        finish();
}

void PacketReader::finish()
{
    ready_ = parse(header_[0], body_);
    if (!ready_)
        fault_ = Fault::Malformed;
}

std::optional<Packet> PacketReader::take()
{
    std::optional<Packet> out = std::move(ready_);
    // A moved-from optional still holds a value, so without the reset wanted() would stay 0 and
    // the same packet would seem ready again.
    ready_.reset();
    // The header and body are cleared only when a packet was handed out: a call in mid-packet
    // loses nothing, and a fault stays.
    if (out) {
        header_.clear();
        body_.clear();
        remaining_ = 0;
        headerWhole_ = false;
    }
    return out;
}

}  // namespace tromel::mqtt
