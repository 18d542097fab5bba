#pragma once
// The strong level thinking while the player thinks: from the player's turn
// on, a worker thinks out the answers to the player's likely replies, so that
// the answer to the reply played is often known when it comes. One worker at
// most, and none beside the turn's own thought: a start waits for the worker
// before to end, and so does the turn (running()). Told to stop when the
// player moves, the answers found stay to be looked up; forgotten when the
// position changes another way. A minute after its start the worker is told
// to stop, so that a board left alone is idle again.

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include <QObject>

#include "computer/TurnsAhead.h"

class QTimer;

namespace tromel {

template <typename Result>
class OffThread;

class ThinkingAhead : public QObject {
public:
    // What the worker runs: thinkAhead, or what a test puts in its place.
    using Think =
        std::function<void(const VGrid&, const HGrid&, const SeededUniform&, const TurnLimits&, TurnsAhead&)>;

    explicit ThinkingAhead(QObject* parent);

    // Thinks ahead in the position, the player to move, for the answers that
    // will draw from the generator; the answers of the position before are dropped.
    void start(const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits);
    // Tells the worker to stop; the answers it found stay.
    void stop();
    // Stops, and drops the answers found.
    void forget();
    // A worker runs, told to stop or not.
    bool running() const;
    // The answer in the position drawing from the generator, if it was thought out.
    std::optional<TurnsAhead::Turn> find(const VGrid& v, const HGrid& h, const SeededUniform& random) const;
    void setThink(Think think) { think_ = std::move(think); }

private:
    struct Start {
        VGrid v;
        HGrid h;
        SeededUniform random;
        TurnLimits limits;
    };
    void launch();

    Think think_;
    OffThread<std::monostate>* work_;
    QTimer* idle_;
    // Shared with the worker, which may add the answer it was on after it was told to stop.
    std::shared_ptr<TurnsAhead> answers_;
    // What waits for the worker before to end.
    std::optional<Start> next_;
};

}  // namespace tromel
