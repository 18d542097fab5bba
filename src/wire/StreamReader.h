#pragma once
// Turns the deliveries of a stream link into whole messages, in the order
// sent. A link may join sends or split them anywhere; each message comes out
// exactly once. Bytes that begin no message (noise, a modem's own answers)
// are dropped, and so is a move whose coordinates lie outside the board.
// A "$T" text runs to the end of the delivery that holds its tag.

#include <string>
#include <string_view>

#include "wire/HeldQueue.h"
#include "wire/MoveText.h"

namespace tromel::net {

class StreamReader {
public:
    // Hands the messages that the delivery completes to the queue that holds
    // them, in order; what the full queue does not take is dropped.
    void feed(std::string_view delivery, HeldQueue& into);

    // The start of a message still waiting for its rest: at most three bytes.
    std::size_t buffered() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace tromel::net
