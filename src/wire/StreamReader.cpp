/*
 * Buffers deliveries and cuts them into messages at each '$', keeping an unfinished one for the
 * next feed.
 */
#include "wire/StreamReader.h"

#include <algorithm>
#include <utility>

namespace tromel::net {

void StreamReader::feed(std::string_view delivery, HeldQueue& into)
{
    buffer_.append(delivery);
    const std::string_view bytes(buffer_);
    std::size_t at = 0;
    while ((at = bytes.find('$', at)) != std::string_view::npos) {
        Token token = readToken(bytes.substr(at));
        if (token.kind == TokenKind::CutShort)
            break;
        if (token.kind == TokenKind::Message)
            into.push(std::move(token.message));
        at += token.length;
    }
    // With no '$' left, at is npos and the whole buffer goes; a cut-short message stays from its
    // '$' on.
    buffer_.erase(0, std::min(at, buffer_.size()));
}

}  // namespace tromel::net
