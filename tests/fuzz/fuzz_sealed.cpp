// libFuzzer target of what a meeting's broker may bring: frames built from a
// meeting's genuine ones (sealed messages of any kind and of every length a
// frame holds, the guest's hello, the host's answer, a stranger's hello) and
// from the fuzzer's own bytes, each as it was sent, again, early, with bytes
// flipped, cut short or lengthened. Every sealed frame has one length; the
// channel hands on exactly the sender's next message, with its kind and
// content, and drops and counts everything else; the host answers only its
// guest's hello, always alike, and the guest takes only that answer, after
// which the two sides' keys agree.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <sodium.h>

#include "fuzz/Harness.h"
#include "meeting/Handshake.h"
#include "meeting/MeetingSecrets.h"
#include "meeting/SealedChannel.h"
#include "meeting/Sodium.h"

using namespace tromel;
using namespace tromel::fuzz;

namespace {

// Fresh for each input, so that no frame an earlier input made can pass for one of this.
struct Keys {
    MeetingSecrets meeting;   // the key a code gives; the topic plays no part here
    MeetingSecrets stranger;  // another meeting's
    SessionKeys guest;        // each side's transmit key is the other's receive key
    SessionKeys host;

    Keys()
    {
        check(sodiumReady());
        randombytes_buf(meeting.authKey.data(), meeting.authKey.size());
        randombytes_buf(stranger.authKey.data(), stranger.authKey.size());
        randombytes_buf(guest.transmit.data(), guest.transmit.size());
        randombytes_buf(guest.receive.data(), guest.receive.size());
        host.receive = guest.transmit;
        host.transmit = guest.receive;
    }
};

// The fuzzer's bytes read as the steps of a meeting; past their end, zeros.
class Script {
public:
    Script(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t number()
    {
        const uint8_t high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }
    Bytes take(std::size_t n)
    {
        n = std::min(n, size_ - std::min(at_, size_));
        const Bytes out(data_ + at_, data_ + at_ + n);
        at_ += n;
        return out;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A frame as it was, or with bytes flipped, cut short or lengthened.
Bytes altered(Bytes frame, Script& script)
{
    switch (script.byte() % 4) {
    case 1:
        for (int flips = 1 + script.byte() % 4; flips > 0 && !frame.empty(); --flips) {
            const std::size_t at = script.number() % frame.size();
            const uint8_t mask = script.byte();
            frame[at] ^= mask ? mask : 0x80;
        }
        break;
    case 2:
        frame.resize(frame.empty() ? 0 : script.number() % frame.size());
        break;
    case 3: {
        const Bytes more = script.take(1 + script.byte());
        frame.insert(frame.end(), more.begin(), more.end());
        frame.push_back(script.byte());
        break;
    }
    default:
        break;
    }
    return frame;
}

bool known(SealedChannel::Kind kind)
{
    return kind == SealedChannel::Kind::Data || kind == SealedChannel::Kind::KeepAlive
        || kind == SealedChannel::Kind::Bye;
}

uint64_t dropped(const SealedChannel::Drops& d) { return d.unopened + d.replayed + d.early; }

// The guest's messages to the host, and what the host has opened of them.
class Channel {
public:
    explicit Channel(const Keys& keys) : sender_(keys.guest), receiver_(keys.host) {}

    void seal(Script& script)
    {
        static constexpr SealedChannel::Kind kKinds[] = {SealedChannel::Kind::Data, SealedChannel::Kind::KeepAlive,
                                                         SealedChannel::Kind::Bye};
        const uint8_t k = script.byte();
        // Now and then a kind of a later version, which the host passes over.
        const SealedChannel::Kind kind = k < 0xf0 ? kKinds[k % 3] : static_cast<SealedChannel::Kind>(k);
        const std::size_t length = script.number() % (SealedChannel::kContentBytes + 1);
        Bytes content = script.take(length);
        // What the input does not spell is filled in, so that long messages need no long input.
        for (std::size_t i = content.size(); i < length; ++i)
            content.push_back(static_cast<uint8_t>(i * 31 + length));
        Bytes frame = sender_.seal(kind, content.data(), content.size());
        check(frame.size() == SealedChannel::kFrameBytes);
        sent_.push_back({kind, std::move(content), std::move(frame)});
    }

    const Bytes* someSent(Script& script) const
    {
        return sent_.empty() ? nullptr : &sent_[script.number() % sent_.size()].frame;
    }

    void deliver(const Bytes& frame)
    {
        const SealedChannel::Drops before = receiver_.drops();
        const std::optional<SealedChannel::Opened> opened = receiver_.open(frame);
        const SealedChannel::Drops& after = receiver_.drops();
        if (next_ < sent_.size() && frame == sent_[next_].frame) {
            // The next message, unchanged: handed on as sent, unless of a kind unknown here.
            const Sent& s = sent_[next_++];
            check(opened.has_value() == known(s.kind));
            check(!opened || (opened->kind == s.kind && opened->content == s.content));
            check(dropped(after) == dropped(before));
            return;
        }
        check(!opened);
        check(dropped(after) == dropped(before) + 1);
        // One sent before or after the next, unchanged: counted as what it is.
        for (std::size_t i = 0; i < sent_.size(); ++i)
            if (frame == sent_[i].frame)
                check(i < next_ ? after.replayed == before.replayed + 1 : after.early == before.early + 1);
    }

private:
    struct Sent {
        SealedChannel::Kind kind;
        Bytes content;
        Bytes frame;
    };

    SealedChannel sender_;
    SealedChannel receiver_;
    std::vector<Sent> sent_;
    std::size_t next_ = 0;
};

// A host and its guest meeting; made only by the inputs that greet, for their key pairs' cost.
class Greeting {
public:
    explicit Greeting(const Keys& keys)
        : host_(keys.meeting, Handshake::Role::Host), guest_(keys.meeting, Handshake::Role::Guest),
          stranger_(keys.stranger, Handshake::Role::Guest)
    {
    }

    // A frame for either side: the guest's hello, a stranger's, the host's answer, or the fuzzer's bytes.
    Bytes frame(Script& script) const
    {
        switch (script.byte() % 4) {
        case 0:
            return altered(guest_.hello(), script);
        case 1:
            return altered(stranger_.hello(), script);
        case 2:
            return altered(answer_.value_or(Bytes(Handshake::kFrameBytes, 'H')), script);
        default:
            return script.take(script.byte() % 128);
        }
    }

    void toHost(const Bytes& frame)
    {
        const std::optional<Bytes> answer = host_.answer(frame);
        check(answer.has_value() == (frame == guest_.hello()));
        if (!answer)
            return;
        check(!answer_ || *answer == *answer_);
        answer_ = answer;
        check(host_.keys().has_value());
    }

    void toGuest(const Bytes& frame)
    {
        const bool first = !guest_.keys();
        const bool taken = guest_.accept(frame);
        check(taken == (first && answer_ && frame == *answer_));
        if (!taken)
            return;
        check(guest_.keys()->transmit == host_.keys()->receive && guest_.keys()->receive == host_.keys()->transmit);
    }

private:
    Handshake host_;
    Handshake guest_;
    Handshake stranger_;
    std::optional<Bytes> answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Script script(data, size);
    const Keys keys;
    Channel channel(keys);
    std::unique_ptr<Greeting> greeting;
    while (!script.done()) {
        switch (script.byte() % 5) {
        case 0:
            channel.seal(script);
            break;
        case 1:
            if (const Bytes* sent = channel.someSent(script))
                channel.deliver(altered(*sent, script));
            break;
        case 2:
            channel.deliver(script.take(script.number() % 8192));
            break;
        default:
            if (!greeting)
                greeting = std::make_unique<Greeting>(keys);
            if (script.byte() % 2)
                greeting->toHost(greeting->frame(script));
            else
                greeting->toGuest(greeting->frame(script));
            break;
        }
    }
    return 0;
}
