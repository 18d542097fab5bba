/*
 * Reads a typed code into a number and writes the number out again, so that parse() takes back
 * whatever shown() gives.
 */
#include "meeting/MeetingCode.h"

namespace tromel {

std::optional<MeetingCode> MeetingCode::parse(std::string_view typed)
{
    uint64_t value = 0;
    int digits = 0;
    for (char c : typed) {
        if (c == '-' || c == ' ' || c == '\t')
            continue;
        // Counting here stops at the thirteenth digit, so value stays below 10^12 and cannot
        // overflow.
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
    // Filled from the right: the number 42 gives 000000000042.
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
