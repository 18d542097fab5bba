#pragma once
// The strong engine's account of a turn's limits: the nodes its searches
// spend, the clock and the cancel flag. A part of the turn gets a share of
// what is left, and what it spends counts against the whole turn too.

#include <atomic>
#include <chrono>
#include <limits>

#include "computer/TurnLimits.h"

namespace tromel::before::strong {

class Budget {
public:
    using Clock = std::chrono::steady_clock;

    explicit Budget(const TurnLimits& limits);

    // At most `fraction` of the nodes and of the time left now.
    Budget share(double fraction);

    // Counts n nodes; false once the budget is spent.
    bool spend(long n);
    bool over() const { return over_ || spent_ > limit_; }
    long spent() const { return spent_; }

private:
    Budget(long limit, Clock::time_point until, const std::atomic<bool>* cancel, Budget* whole);
    void look();

    static constexpr long kUnlimited = std::numeric_limits<long>::max();
    long limit_;
    Clock::time_point until_;
    const std::atomic<bool>* cancel_;
    Budget* whole_;
    long spent_ = 0;
    long nextLook_;
    bool over_ = false;
};

}  // namespace tromel::before::strong
