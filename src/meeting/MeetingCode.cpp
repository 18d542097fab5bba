#include "meeting/MeetingCode.h"

#include <sodium.h>

#include "meeting/Sodium.h"

namespace tromel {

namespace {
constexpr uint64_t kCodes = 1'000'000'000'000ULL;  // 10^12
}  // namespace

MeetingCode MeetingCode::fresh()
{
    // Draws past the last whole multiple of 10^12 are drawn again, so that every code is equally likely.
    constexpr uint64_t kLimit = UINT64_MAX - UINT64_MAX % kCodes;
    sodiumReady();
    uint64_t drawn = 0;
    do
        randombytes_buf(&drawn, sizeof drawn);
    while (drawn >= kLimit);
    return MeetingCode(drawn % kCodes);
}

std::optional<MeetingCode> MeetingCode::parse(std::string_view typed)
{
    uint64_t value = 0;
    int digits = 0;
    for (char c : typed) {
        if (c == '-' || c == ' ' || c == '\t')
            continue;
        if (c < '0' || c > '9' || ++digits > kDigits)
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (digits != kDigits)
        return std::nullopt;
    return MeetingCode(value);
}

std::string MeetingCode::digits() const
{
    std::string out(kDigits, '0');
    uint64_t v = value_;
    for (int i = kDigits - 1; i >= 0; --i, v /= 10)
        out[static_cast<size_t>(i)] = static_cast<char>('0' + v % 10);
    return out;
}

std::string MeetingCode::shown() const
{
    const std::string d = digits();
    return d.substr(0, 4) + '-' + d.substr(4, 4) + '-' + d.substr(8, 4);
}

}  // namespace tromel
