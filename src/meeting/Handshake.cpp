/*
 * Runs both ends of the key exchange with libsodium. The constructor makes a fresh key pair; the
 * guest sends hello(), the host passes it to answer() and sends back the result, and the guest
 * hands that to accept(). frame() builds the bytes and authentic() checks them, so the two must
 * agree on what the tag covers.
 */
#include "meeting/Handshake.h"

#include <algorithm>

#include <sodium.h>

#include "meeting/Sodium.h"

namespace tromel {

namespace {
constexpr uint8_t kHello = 'G';
constexpr uint8_t kAnswer = 'H';
// libsodium gets these arrays as bare pointers and relies on their length, so a size that differs
// must stop the build.
static_assert(Handshake::kPublicKeyBytes == crypto_kx_PUBLICKEYBYTES);
static_assert(Handshake::kTagBytes == crypto_auth_BYTES);
static_assert(sizeof(SessionKeys::receive) == crypto_kx_SESSIONKEYBYTES);
}  // namespace

Handshake::Handshake(const MeetingSecrets& secrets, Role role) : role_(role), authKey_(secrets.authKey)
{
    sodiumReady();
    crypto_kx_keypair(publicKey_.data(), secretKey_.data());
}

Handshake::~Handshake()
{
    // sodium_memzero is not optimised away, as a plain memset just before destruction may be.
    sodium_memzero(secretKey_.data(), secretKey_.size());
    sodium_memzero(authKey_.data(), authKey_.size());
    if (keys_)
        sodium_memzero(&*keys_, sizeof *keys_);
}

// kind, own public key, then the tag over kind, own key and the other's key (none in a hello).
Bytes Handshake::frame(uint8_t kind, const uint8_t* otherPublicKey) const
{
    Bytes out;
    out.reserve(kFrameBytes + kPublicKeyBytes);
    out.push_back(kind);
    out.insert(out.end(), publicKey_.begin(), publicKey_.end());
    Bytes signedPart = out;
    if (otherPublicKey)
        signedPart.insert(signedPart.end(), otherPublicKey, otherPublicKey + kPublicKeyBytes);
    // Makes room for the tag: 1 + 32 + 32 = 65 bytes, the tag starting at offset 33. The tagged
    // part is 33 bytes in a hello and 65 in an answer.
    out.resize(kFrameBytes);
    crypto_auth(out.data() + 1 + kPublicKeyBytes, signedPart.data(), signedPart.size(), authKey_.data());
    return out;
}

bool Handshake::authentic(const Bytes& frame, uint8_t kind, const uint8_t* otherPublicKey) const
{
    if (frame.size() != kFrameBytes || frame[0] != kind)
        return false;
    Bytes signedPart(frame.begin(), frame.begin() + 1 + kPublicKeyBytes);
    if (otherPublicKey)
        signedPart.insert(signedPart.end(), otherPublicKey, otherPublicKey + kPublicKeyBytes);
    return crypto_auth_verify(frame.data() + 1 + kPublicKeyBytes, signedPart.data(), signedPart.size(),
                              authKey_.data())
        == 0;
}

Bytes Handshake::hello() const { return frame(kHello, nullptr); }

std::optional<Bytes> Handshake::answer(const Bytes& hello)
{
    if (role_ != Role::Host || !authentic(hello, kHello, nullptr))
        return std::nullopt;
    const uint8_t* guestKey = hello.data() + 1;
    // The first guest's hello repeated passes here and gets the same bytes again, since neither
    // the key pair nor the tag changes.
    if (peer_ && !std::equal(peer_->begin(), peer_->end(), guestKey))
        return std::nullopt;
    if (!peer_) {
        SessionKeys keys;
        if (crypto_kx_server_session_keys(keys.receive.data(), keys.transmit.data(), publicKey_.data(),
                                          secretKey_.data(), guestKey)
            != 0)
            return std::nullopt;
        // Set only after the key exchange succeeds, so that a refused public key does not take the
        // one place.
        peer_.emplace();
        std::copy(guestKey, guestKey + kPublicKeyBytes, peer_->begin());
        keys_ = keys;
        sodium_memzero(&keys, sizeof keys);
    }
    return frame(kAnswer, peer_->data());
}

bool Handshake::accept(const Bytes& answer)
{
    // The tag covers this guest's own public key, so an answer made for another guest fails. With
    // keys_ set a second answer is refused, and the keys stay as they are.
    if (role_ != Role::Guest || keys_ || !authentic(answer, kAnswer, publicKey_.data()))
        return false;
    SessionKeys keys;
    if (crypto_kx_client_session_keys(keys.receive.data(), keys.transmit.data(), publicKey_.data(),
                                      secretKey_.data(), answer.data() + 1)
        != 0)
        return false;
    keys_ = keys;
    sodium_memzero(&keys, sizeof keys);
    return true;
}

}  // namespace tromel
