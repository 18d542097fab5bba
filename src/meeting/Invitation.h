#pragma once
// An invitation by link, what a player sends a friend to click:
// "tromel://meet/4829-1533-7104", with "?server=HOST:PORT" when the host
// waits on a server of its own (and "&tls=0" when that one speaks no TLS);
// without a server the code says which public server it is on. Plain C++:
// the command line reads it before any window.
//
// A link is read strictly, as one of ours or nothing: another address under
// the scheme, a code that is not twelve digits, a server that is not a name
// or an address and a port, a parameter unknown or given twice, a fragment.

#include <optional>
#include <string>
#include <string_view>

#include "meeting/MeetingCode.h"

namespace tromel {

struct Invitation {
    enum class Fault { None, NotOurs, UnknownAddress, BadCode, BadServer, BadParameter };
    static constexpr std::size_t kMaxLength = 512;

    explicit Invitation(MeetingCode c) : code(c) {}

    MeetingCode code;
    // "host:port", an IPv6 address in brackets; none: the public servers.
    std::optional<std::string> server;
    bool tls = true;

    // Whether a command-line argument is meant as a link: it begins with the scheme "tromel:", in any case.
    static bool looksLike(std::string_view text);
    // The invitation a link holds, or nothing and why.
    static std::optional<Invitation> parse(std::string_view link, Fault* fault = nullptr);
    std::string link() const;
};

}  // namespace tromel
