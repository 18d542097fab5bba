#pragma once
// What both sides derive from the meeting's code, and nothing else: the
// name of the meeting's topic on the broker and the key that authenticates
// the key exchange. The code is first stretched by Argon2id (interactive
// limits, about a tenth of a second and 64 MiB), so that the topic, which
// the broker and everyone on it can read, costs that much per guessed code;
// then a keyed hash with a fixed label per use parts the stretched secret.
// Slow: run it off the window's thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "meeting/MeetingCode.h"

namespace tromel {

struct MeetingSecrets {
    static constexpr std::size_t kTopicBytes = 16;
    static constexpr std::size_t kKeyBytes = 32;

    std::array<uint8_t, kTopicBytes> topicId{};
    std::array<uint8_t, kKeyBytes> authKey{};

    // The meeting's topic root, "tromel/<32 hex digits>".
    std::string topicRoot() const;

    // Empty when the memory for the stretch cannot be had.
    static std::optional<MeetingSecrets> derive(const MeetingCode& code);
};

}  // namespace tromel
