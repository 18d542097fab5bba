#include "computer/TurnThought.h"

#include "platform/OffThread.h"

namespace tromel {

TurnThought::TurnThought(QObject* parent)
    : QObject(parent), think_(computerTurn), work_(new OffThread<Decision>(this))
{
}

void TurnThought::start(Level level, const VGrid& v, const HGrid& h, const SeededUniform& random,
                        const TurnLimits& limits, std::function<void(const Decision&)> decided)
{
    // Everything the worker reads is its own: the copies and the flag it shares with us.
    work_->start(
        [think = think_, level, v, h, random, limits](const WorkControl& control) {
            TurnLimits own = limits;
            own.cancel = control.stopFlag();
            Decision decision{{}, random};
            decision.edges = think(level, v, h, [&decision] { return decision.random.next(); }, own);
            return decision;
        },
        [decided = std::move(decided)](Decision decision) { decided(decision); });
}

// The worker runs to its end on its own copies; nobody waits for it or hears of it.
void TurnThought::drop() { work_->drop(); }

bool TurnThought::running() const { return work_->running(); }

}  // namespace tromel
