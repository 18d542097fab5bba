#pragma once
// The two sides agree session keys by an ephemeral key exchange (crypto_kx)
// whose public keys are authenticated with the key derived from the meeting's
// code. Who does not know the code cannot answer or be answered; who learns
// the code later, from a recording of the topic, learns no session key, since
// the exchange's secret keys never leave the two programs and die with them.
//
// The guest says hello: 'G', its public key, and a tag over both. The host
// answers: 'H', its public key, and a tag over its key and the guest's. The
// host answers one guest only; the same hello again gets the same answer
// (the first may have been lost), another guest's hello none.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "meeting/MeetingSecrets.h"

namespace tromel {

using Bytes = std::vector<uint8_t>;

struct SessionKeys {
    std::array<uint8_t, 32> receive{};
    std::array<uint8_t, 32> transmit{};
};

class Handshake {
public:
    enum class Role { Host, Guest };
    static constexpr std::size_t kPublicKeyBytes = 32;
    static constexpr std::size_t kTagBytes = 32;
    static constexpr std::size_t kFrameBytes = 1 + kPublicKeyBytes + kTagBytes;

    Handshake(const MeetingSecrets& secrets, Role role);
    ~Handshake();
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;

    // The guest's hello.
    Bytes hello() const;
    // The host's answer to an authentic hello of the first guest (or of the same
    // one again); empty otherwise. After the first, keys() holds.
    std::optional<Bytes> answer(const Bytes& hello);
    // The guest takes an authentic answer to its hello; after it, keys() holds.
    bool accept(const Bytes& answer);

    const std::optional<SessionKeys>& keys() const { return keys_; }
    // This side's ephemeral public key, which an offer in the lobby announces.
    const std::array<uint8_t, kPublicKeyBytes>& publicKey() const { return publicKey_; }
    // The public key a frame of the other side carries.
    static const uint8_t* publicKeyOf(const Bytes& frame) { return frame.data() + 1; }

private:
    Bytes frame(uint8_t kind, const uint8_t* otherPublicKey) const;
    bool authentic(const Bytes& frame, uint8_t kind, const uint8_t* otherPublicKey) const;

    Role role_;
    std::array<uint8_t, 32> authKey_{};
    std::array<uint8_t, kPublicKeyBytes> publicKey_{};
    std::array<uint8_t, 32> secretKey_{};
    std::optional<std::array<uint8_t, kPublicKeyBytes>> peer_;
    std::optional<SessionKeys> keys_;
};

}  // namespace tromel
