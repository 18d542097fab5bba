// Drawing a code, the part of MeetingCode that takes libsodium.

#include "meeting/MeetingCode.h"

#include <sodium.h>

#include "meeting/Sodium.h"

namespace tromel {

namespace {
constexpr uint64_t kCodes = 1'000'000'000'000ULL;  // 10^12
}  // namespace

MeetingCode MeetingCode::fresh(int server, int servers)
{
    // Draws past the last whole multiple of the span are drawn again, so that
    // every code of the server is equally likely.
    const uint64_t span = kCodes / static_cast<uint64_t>(servers);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    sodiumReady();
    uint64_t drawn = 0;
    do
        randombytes_buf(&drawn, sizeof drawn);
    while (drawn >= limit);
    return MeetingCode(drawn % span * static_cast<uint64_t>(servers) + static_cast<uint64_t>(server));
}

}  // namespace tromel
