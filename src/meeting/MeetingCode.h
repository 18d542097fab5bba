#pragma once
// The code one player tells the other: twelve decimal digits drawn from the
// system's secure random source, shown as three groups of four. It is the
// meeting's only secret, so it is never logged; each wait draws a new one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tromel {

class MeetingCode {
public:
    static constexpr int kDigits = 12;

    // A uniformly drawn code.
    static MeetingCode fresh();
    // Twelve digits, with or without dashes and spaces between them; nothing else.
    static std::optional<MeetingCode> parse(std::string_view typed);

    // "482915337104": what the keys are derived from.
    std::string digits() const;
    // "4829-1533-7104": what the player reads out.
    std::string shown() const;

    bool operator==(const MeetingCode& other) const { return value_ == other.value_; }

private:
    explicit MeetingCode(uint64_t value) : value_(value) {}
    uint64_t value_;
};

}  // namespace tromel
