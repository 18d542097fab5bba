#include "wire/TextJoin.h"

#include <utility>

namespace tromel::net {

void TextJoin::add(std::string_view text)
{
    // Once a text is dropped, the next would read as following its predecessor.
    if (cut_)
        return;
    const std::size_t room = kMaxBytes - bytes_;
    if (text.size() < room) {
        texts_.emplace_back(text);
        bytes_ += text.size() + 1;
        return;
    }
    cut_ = true;
    // A first text too long for any box keeps its start.
    if (texts_.empty()) {
        texts_.emplace_back(text.substr(0, room - 1));
        bytes_ = kMaxBytes;
    }
}

TextJoin::Joined TextJoin::take()
{
    Joined joined{std::move(texts_), cut_};
    texts_.clear();
    bytes_ = 0;
    cut_ = false;
    return joined;
}

}  // namespace tromel::net
