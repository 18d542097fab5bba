#pragma once
// The code one player tells the other: twelve decimal digits drawn from the
// system's secure random source, shown as three groups of four. It is the
// meeting's only secret, so it is never logged; each wait draws a new one.
//
// A host on one of a list of servers the guest knows as well (the public
// ones) draws a code whose value modulo the list's length is that server's
// place in it, so that the code alone takes the guest there; every code of
// twelve digits stays a code, and a host elsewhere draws from all of them.
//
// Reading and showing a code is plain C++ (the rules core, where the command
// line reads invitations); drawing one takes libsodium (tromel_meeting).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tromel {

class MeetingCode {
public:
    static constexpr int kDigits = 12;

    // A uniformly drawn code whose value modulo `servers` is `server`.
    static MeetingCode fresh(int server = 0, int servers = 1);
    // Twelve digits, with or without dashes and spaces between them; nothing else.
    static std::optional<MeetingCode> parse(std::string_view typed);

    // "482915337104": what the keys are derived from.
    std::string digits() const;
    // "4829-1533-7104": what the player reads out.
    std::string shown() const;
    // The place in a list of `servers` that the code takes its guest to.
    int server(int servers) const { return static_cast<int>(value_ % static_cast<uint64_t>(servers)); }

    bool operator==(const MeetingCode& other) const { return value_ == other.value_; }

private:
    explicit MeetingCode(uint64_t value) : value_(value) {}
    uint64_t value_;
};

}  // namespace tromel
