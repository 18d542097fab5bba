#pragma once
// The texts from the other side that wait for one box, in the order received.
// Bounded: from the first text that no longer fits on, texts are dropped, and
// the cut is remembered so that the box can say so. Each text counts one byte
// more, for the line between it and the next, so that empty texts are bounded too.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tromel::net {

class TextJoin {
public:
    // More than the longest text one delivery can hold, and more than any screen shows.
    static constexpr std::size_t kMaxBytes = 16384;

    struct Joined {
        std::vector<std::string> texts;
        bool cut = false;  // texts, or the end of one, were dropped
    };

    void add(std::string_view text);
    bool empty() const { return texts_.empty() && !cut_; }
    std::size_t bytes() const { return bytes_; }
    // Everything joined so far; the join starts empty again.
    Joined take();

private:
    std::vector<std::string> texts_;
    std::size_t bytes_ = 0;
    bool cut_ = false;
};

}  // namespace tromel::net
