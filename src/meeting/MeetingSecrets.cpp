/*
 * Turns the twelve digits of a code into a topic name and a key by one slow hash and two quick
 * ones. derive() runs the same steps on both sides with nothing random in them, so equal codes
 * give equal results, and topicRoot() spells the topic for the broker.
 */
#include "meeting/MeetingSecrets.h"

#include <sodium.h>

#include "meeting/Sodium.h"

namespace tromel {

namespace {
// Fixed labels keep these keys apart from any other use of the same code and from each other.
constexpr char kSaltLabel[] = "tromel meeting salt v1";
constexpr char kTopicLabel[] = "tromel meeting topic v1";
constexpr char kAuthLabel[] = "tromel meeting handshake key v1";

static_assert(MeetingSecrets::kKeyBytes == crypto_auth_KEYBYTES);

template <std::size_t N>
void keyedHash(std::array<uint8_t, N>& out, const char* label, std::size_t labelLength,
               const unsigned char* key, std::size_t keyLength)
{
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(label), labelLength, key,
                       keyLength);
}
}  // namespace

std::string MeetingSecrets::topicRoot() const
{
    // Two hex digits a byte and the closing zero: 16 bytes take 33 characters.
    char hex[kTopicBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, topicId.data(), topicId.size());
    return std::string("tromel/") + hex;
}

std::optional<MeetingSecrets> MeetingSecrets::derive(const MeetingCode& code)
{
    if (!sodiumReady())
        return std::nullopt;
    // The salt comes from a fixed label because the two sides share nothing but the code; a random
    // one would give them different topics.
    unsigned char salt[crypto_pwhash_SALTBYTES];
    crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(kSaltLabel), sizeof kSaltLabel - 1,
                       nullptr, 0);
    const std::string digits = code.digits();
    unsigned char stretched[32];
    if (crypto_pwhash(stretched, sizeof stretched, digits.data(), digits.size(), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return std::nullopt;
    MeetingSecrets out;
    keyedHash(out.topicId, kTopicLabel, sizeof kTopicLabel - 1, stretched, sizeof stretched);
    keyedHash(out.authKey, kAuthLabel, sizeof kAuthLabel - 1, stretched, sizeof stretched);
    // Both results can be worked out again from this, so it does not stay on the stack.
    sodium_memzero(stretched, sizeof stretched);
    return out;
}

}  // namespace tromel
