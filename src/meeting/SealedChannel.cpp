#include "meeting/SealedChannel.h"

#include <algorithm>
#include <cassert>

#include <sodium.h>

namespace tromel {

namespace {
constexpr std::size_t kPlainBytes = 2 + SealedChannel::kContentBytes;  // the kind, the length, the content padded
static_assert(SealedChannel::kFrameBytes
              == SealedChannel::kHeaderBytes + kPlainBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(SealedChannel::kContentBytes < 256, "the length takes a byte");
static_assert(sizeof(SessionKeys::transmit) == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

void putCounter(uint8_t* out, uint64_t counter)
{
    for (int i = 7; i >= 0; --i, counter >>= 8)
        out[i] = static_cast<uint8_t>(counter);
}

uint64_t counterOf(const uint8_t* in)
{
    uint64_t counter = 0;
    for (int i = 0; i < 8; ++i)
        counter = counter << 8 | in[i];
    return counter;
}

// The counter at the front of an otherwise zero nonce: each key seals each counter once.
void nonceOf(unsigned char (&nonce)[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES], const uint8_t* counter)
{
    sodium_memzero(nonce, sizeof nonce);
    std::copy(counter, counter + 8, nonce);
}
}  // namespace

SealedChannel::SealedChannel(const SessionKeys& keys) : keys_(keys) {}

SealedChannel::~SealedChannel() { sodium_memzero(&keys_, sizeof keys_); }

Bytes SealedChannel::seal(Kind kind, const uint8_t* content, std::size_t length)
{
    assert(length <= kContentBytes);
    Bytes plain(kPlainBytes, 0);
    plain[0] = static_cast<uint8_t>(kind);
    plain[1] = static_cast<uint8_t>(length);
    std::copy(content, content + length, plain.begin() + 2);

    Bytes frame(kFrameBytes);
    frame[0] = 'S';
    putCounter(frame.data() + 1, sent_++);
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    nonceOf(nonce, frame.data() + 1);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(frame.data() + kHeaderBytes, &sealedLength, plain.data(), plain.size(),
                                               frame.data(), kHeaderBytes, nullptr, nonce, keys_.transmit.data());
    return frame;
}

std::optional<SealedChannel::Opened> SealedChannel::open(const Bytes& frame)
{
    if (!looksSealed(frame)) {
        ++drops_.unopened;
        return std::nullopt;
    }
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    nonceOf(nonce, frame.data() + 1);
    Bytes plain(kPlainBytes);
    unsigned long long plainLength = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, frame.data() + kHeaderBytes,
                                                   frame.size() - kHeaderBytes, frame.data(), kHeaderBytes, nonce,
                                                   keys_.receive.data())
        != 0) {
        ++drops_.unopened;
        return std::nullopt;
    }
    const uint64_t counter = counterOf(frame.data() + 1);
    if (counter != expected_) {
        ++(counter < expected_ ? drops_.replayed : drops_.early);
        return std::nullopt;
    }
    ++expected_;
    const Kind kind = static_cast<Kind>(plain[0]);
    const std::size_t length = plain[1];
    // A kind this version does not know, or content it cannot read, came from the other side in its place: passed over.
    if (kind != Kind::Data && kind != Kind::KeepAlive && kind != Kind::Bye)
        return std::nullopt;
    if (length > kContentBytes || std::any_of(plain.begin() + 2 + length, plain.end(), [](uint8_t b) { return b != 0; }))
        return std::nullopt;
    return Opened{kind, Bytes(plain.begin() + 2, plain.begin() + 2 + length)};
}

}  // namespace tromel
