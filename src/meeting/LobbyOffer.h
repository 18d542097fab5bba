#pragma once
// An offer in the lobby of random opponents: a player who waits for whoever
// comes announces it on the lobby's topic, and a player who looks takes one.
// It is 'O', sixteen random bytes naming the offer's meeting and the
// waiting side's ephemeral public key; no code. The meeting's topic and its
// handshake key come from the offer's name, which everyone on the lobby
// hears: the handshake and the sealing are those of a meeting by code, but
// they authenticate nobody. Whoever answers first is the opponent, and the
// broker could stand between the two unseen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "meeting/Handshake.h"
#include "meeting/MeetingSecrets.h"

namespace tromel {

struct LobbyOffer {
    static constexpr std::size_t kNameBytes = MeetingSecrets::kTopicBytes;
    static constexpr std::size_t kBytes = 1 + kNameBytes + Handshake::kPublicKeyBytes;
    static constexpr const char* kTopic = "tromel/lobby";

    std::array<uint8_t, kNameBytes> name{};
    std::array<uint8_t, Handshake::kPublicKeyBytes> publicKey{};

    // A random name.
    static std::array<uint8_t, kNameBytes> freshName();
    static std::optional<LobbyOffer> read(const Bytes& payload);
    Bytes bytes() const;
    // The offer's meeting: its topic root and the handshake's key, from the name alone.
    static MeetingSecrets secrets(const std::array<uint8_t, kNameBytes>& name);
};

}  // namespace tromel
