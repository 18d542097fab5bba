/*
 * Makes offers, turns them into bytes and back, and derives a meeting from an offer's name. read()
 * and bytes() share one layout of fixed size, 1 + 16 + 32 = 49 bytes, and must change together.
 */
#include "meeting/LobbyOffer.h"

#include <algorithm>

#include <sodium.h>

#include "meeting/Sodium.h"

namespace tromel {

namespace {
constexpr uint8_t kOffer = 'O';
constexpr char kAuthLabel[] = "tromel lobby handshake key v1";
}  // namespace

std::array<uint8_t, LobbyOffer::kNameBytes> LobbyOffer::freshName()
{
    sodiumReady();
    std::array<uint8_t, kNameBytes> out{};
    randombytes_buf(out.data(), out.size());
    return out;
}

std::optional<LobbyOffer> LobbyOffer::read(const Bytes& payload)
{
    if (payload.size() != kBytes || payload[0] != kOffer)
        return std::nullopt;
    LobbyOffer out;
    std::copy_n(payload.begin() + 1, kNameBytes, out.name.begin());
    std::copy_n(payload.begin() + 1 + kNameBytes, Handshake::kPublicKeyBytes, out.publicKey.begin());
    return out;
}

Bytes LobbyOffer::bytes() const
{
    Bytes out;
    out.reserve(kBytes);
    out.push_back(kOffer);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), publicKey.begin(), publicKey.end());
    return out;
}

MeetingSecrets LobbyOffer::secrets(const std::array<uint8_t, kNameBytes>& name)
{
    sodiumReady();
    MeetingSecrets out;
    out.topicId = name;
    // The name is the hash's key and the label its message, without the closing zero. Nothing else
    // goes in, so host and guest reach the same handshake key from the name alone; sides with
    // different labels would refuse each other's frames.
    crypto_generichash(out.authKey.data(), out.authKey.size(), reinterpret_cast<const unsigned char*>(kAuthLabel),
                       sizeof kAuthLabel - 1, name.data(), name.size());
    return out;
}

}  // namespace tromel
