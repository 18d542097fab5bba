#pragma once
// Every message of a meeting after the handshake, sealed with
// XChaCha20-Poly1305 under the session key of its direction. The frame is
// 'S', an eight-byte counter, then the sealed kind, the content's length, the
// content and zeros after it up to kContentBytes, so that every frame has
// kFrameBytes and one on the wire does not tell a move from a pass or a
// heartbeat. The counter is the nonce and is authenticated with the rest.
// Each side's counter starts at zero and goes up by one a message, so the
// receiver takes exactly the next one: what does not open (a third client, a
// wrong code, a changed byte, another length), what comes again and what
// comes early are dropped and counted, never handed on.

#include <cstdint>
#include <optional>

#include "meeting/Handshake.h"

namespace tromel {

class SealedChannel {
public:
    enum class Kind : uint8_t { Data = 'D', KeepAlive = 'K', Bye = 'B' };
    static constexpr std::size_t kHeaderBytes = 1 + 8;
    static constexpr std::size_t kFrameBytes = 128;
    // What one frame carries: the rest after the header, the kind, the length and the tag.
    static constexpr std::size_t kContentBytes = kFrameBytes - kHeaderBytes - 2 - 16;

    struct Drops {
        uint64_t unopened = 0;
        uint64_t replayed = 0;
        uint64_t early = 0;
    };
    struct Opened {
        Kind kind;
        Bytes content;
    };

    explicit SealedChannel(const SessionKeys& keys);
    ~SealedChannel();
    SealedChannel(const SealedChannel&) = delete;
    SealedChannel& operator=(const SealedChannel&) = delete;

    // At most kContentBytes of content.
    Bytes seal(Kind kind, const uint8_t* content, std::size_t length);
    // The next message of the other side, or nothing (and the drop counted).
    std::optional<Opened> open(const Bytes& frame);

    static bool looksSealed(const Bytes& frame) { return frame.size() == kFrameBytes && frame[0] == 'S'; }
    const Drops& drops() const { return drops_; }

private:
    SessionKeys keys_;
    uint64_t sent_ = 0;
    uint64_t expected_ = 0;
    Drops drops_;
};

}  // namespace tromel
