#include "before/Budget.h"

#include <algorithm>

namespace tromel::before::strong {

namespace {
// Nodes between two looks at the clock and the flag: tens of microseconds.
constexpr long kLookEvery = 256;
}  // namespace

Budget::Budget(const TurnLimits& limits)
    : Budget(limits.nodes > 0 ? limits.nodes : kUnlimited,
             limits.deadline.count() > 0 ? Clock::now() + limits.deadline : Clock::time_point::max(), limits.cancel,
             nullptr)
{
}

Budget::Budget(long limit, Clock::time_point until, const std::atomic<bool>* cancel, Budget* whole)
    : limit_(limit), until_(until), cancel_(cancel), whole_(whole), nextLook_(kLookEvery)
{
}

Budget Budget::share(double fraction)
{
    const long nodes = limit_ == kUnlimited ? kUnlimited : std::max(0L, long(fraction * double(limit_ - spent_)));
    Clock::time_point until = until_;
    if (until_ != Clock::time_point::max()) {
        const Clock::time_point now = Clock::now();
        until = now + std::chrono::duration_cast<Clock::duration>(std::max(Clock::duration::zero(), until_ - now) * fraction);
    }
    Budget part(nodes, until, cancel_, this);
    part.over_ = over();
    return part;
}

bool Budget::spend(long n)
{
    for (Budget* b = this; b; b = b->whole_) {
        b->spent_ += n;
        if (b->spent_ >= b->nextLook_)
            b->look();
    }
    return !over();
}

void Budget::look()
{
    nextLook_ = spent_ + kLookEvery;
    if ((cancel_ && cancel_->load(std::memory_order_relaxed)) || (until_ != Clock::time_point::max() && Clock::now() >= until_))
        over_ = true;
}

}  // namespace tromel::before::strong
