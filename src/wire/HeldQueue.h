#pragma once
// Received messages that wait to be applied, in the order received. Bounded
// in count and in the bytes of the texts: it holds more than a whole round of
// a peer that plays by the rules, and the rest of a flood is dropped.

#include <cstddef>
#include <deque>

#include "wire/MoveText.h"

namespace tromel::net {

class HeldQueue {
public:
    static constexpr std::size_t kMax = 8192;
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    // False when the queue is full and the message is dropped.
    bool push(Message message);
    // The oldest message, taken out; the queue must not be empty.
    Message pop();
    bool empty() const { return messages_.empty(); }
    std::size_t size() const { return messages_.size(); }
    std::size_t textBytes() const { return textBytes_; }

private:
    std::deque<Message> messages_;
    std::size_t textBytes_ = 0;
};

}  // namespace tromel::net
