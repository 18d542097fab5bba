#pragma once
// What one side of a meeting received, held against what its partner sent.
// A move is known by its edge, which a round draws once; a pass by the first
// pass still missing at or after the first message still missing. Whatever
// arrives a second time is a duplicate, whatever arrives after a message sent
// later than it is out of order, and what never arrives is lost.

#include <cstddef>
#include <vector>

#include "wire/MoveText.h"

namespace tromel::meetload {

enum class Arrival { InOrder, OutOfOrder, Duplicate, Unexpected };

class Arrivals {
public:
    explicit Arrivals(std::vector<net::Message> expected);

    Arrival arrive(const net::Message& message);

    std::size_t delivered() const { return delivered_; }
    std::size_t lost() const { return expected_.size() - delivered_; }
    std::size_t duplicated() const { return duplicated_; }
    std::size_t outOfOrder() const { return outOfOrder_; }
    // Messages the partner never sent: a text, an edge it does not draw, a pass too many.
    std::size_t unexpected() const { return unexpected_; }
    // Every expected message has arrived.
    bool complete() const { return next_ == expected_.size(); }

private:
    // Where the message stands among the expected ones; the size for none.
    std::size_t place(const net::Message& message) const;

    std::vector<net::Message> expected_;
    std::vector<bool> arrived_;
    std::size_t next_ = 0;      // the first expected message not arrived
    std::size_t furthest_ = 0;  // just past the latest-sent message arrived
    std::size_t delivered_ = 0;
    std::size_t duplicated_ = 0;
    std::size_t outOfOrder_ = 0;
    std::size_t unexpected_ = 0;
};

}  // namespace tromel::meetload
