/*
 * Reads and writes invitation links. parse() goes from the outside in: scheme, fixed prefix, code,
 * then the parameters one by one, and the first thing out of place ends it with a Fault through
 * refused(). link() leaves out what parse() assumes by default, so the two must keep the same
 * defaults.
 */
#include "meeting/Invitation.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/PercentDecoded.h"

namespace tromel {

namespace {
constexpr std::string_view kScheme = "tromel:";
constexpr std::string_view kPrefix = "tromel://meet/";

// Only the text is folded, so the prefix must be given in lower case. The size is checked first
// because std::equal reads as many characters as the prefix has.
bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// The casts matter: the cctype functions are undefined for a negative char other than EOF, and a
// byte above 127 can be one.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
bool isAddressChar(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }

// A host name or IPv4 address, or an IPv6 address in brackets, then ":" and a port.
bool isServer(std::string_view server)
{
    // The last colon, since an IPv6 address has its own: "[::1]:8883" splits into "[::1]" and
    // "8883". Without brackets "::1:8883" leaves the host "::1", which isNameChar refuses.
    const std::size_t colon = server.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == server.size() || server.size() - colon - 1 > 5)
        return false;
    const std::string_view host = server.substr(0, colon), port = server.substr(colon + 1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // from_chars stops at the first non-digit without an error, so "88x" is caught by the
    // comparison of end; 0 and 65536 fail the range.
    if (error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535)
        return false;
    // An IPv6 address is at most 45 characters, so that the link written again stays within kMaxLength.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return host.size() <= 2 + 45 && std::all_of(host.begin() + 1, host.end() - 1, isAddressChar);
    return !host.empty() && host.size() <= 253 && host.front() != '-' && std::all_of(host.begin(), host.end(), isNameChar);
}

std::optional<Invitation> refused(Invitation::Fault why, Invitation::Fault* fault)
{
    if (fault)
        *fault = why;
    return std::nullopt;
}
}  // namespace

bool Invitation::looksLike(std::string_view text) { return startsWithFolded(text, kScheme); }

std::optional<Invitation> Invitation::parse(std::string_view link, Fault* fault)
{
    if (fault)
        *fault = Fault::None;
    if (!looksLike(link))
        return refused(Fault::NotOurs, fault);
    if (link.size() > kMaxLength || !startsWithFolded(link, kPrefix) || link.find('#') != std::string_view::npos)
        return refused(Fault::UnknownAddress, fault);
    std::string_view rest = link.substr(kPrefix.size());
    const std::size_t question = rest.find('?');
    std::string_view path = rest.substr(0, question);
    const std::string_view query = question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    // One closing slash is dropped, so "4829-1533-7104/" still gives the code, while a second
    // slash fails the check below. An empty path passes that check and is left to
    // MeetingCode::parse.
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (!std::all_of(path.begin(), path.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; }))
        return refused(Fault::BadCode, fault);
    const std::optional<MeetingCode> code = MeetingCode::parse(path);
    if (!code)
        return refused(Fault::BadCode, fault);

    Invitation out(*code);
    bool tlsGiven = false;
    // The position may equal the size, so an empty query or a trailing "&" yields one empty pair,
    // which has no "=" and is refused. In "server=a:1&" the first pair ends at 10, the position
    // becomes 11, which is the size, and the loop runs once more.
    for (std::size_t at = 0; question != std::string_view::npos && at <= query.size();) {
        const std::size_t amp = std::min(query.find('&', at), query.size());
        const std::string_view pair = query.substr(at, amp - at);
        at = amp + 1;
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        const std::optional<std::string> value =
            equals == std::string_view::npos ? std::nullopt : percentDecoded(pair.substr(equals + 1));
        if (!value)
            return refused(Fault::BadParameter, fault);
        // A second server or tls falls through to the last branch, as does a key in capitals or
        // with escapes.
        if (key == "server" && !out.server) {
            if (!isServer(*value))
                return refused(Fault::BadServer, fault);
            out.server = *value;
        } else if (key == "tls" && !tlsGiven && (*value == "0" || *value == "1")) {
            tlsGiven = true;
            out.tls = *value == "1";
        } else {
            return refused(Fault::BadParameter, fault);
        }
    }
    // The public servers speak TLS alone.
    if (tlsGiven && !out.server)
        return refused(Fault::BadParameter, fault);
    return out;
}

std::string Invitation::link() const
{
    std::string out = std::string(kPrefix) + code.shown();
    if (!server)
        return out;
    out += "?server=";
    for (char c : *server) {
        // Brackets are the host's own in a URL, not a parameter's: escaped, so that a chat keeps the link whole.
        if (c == '[')
            out += "%5B";
        else if (c == ']')
            out += "%5D";
        else
            out += c;
    }
    // parse() assumes TLS, so only its absence is written.
    if (!tls)
        out += "&tls=0";
    return out;
}

}  // namespace tromel
