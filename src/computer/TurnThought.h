#pragma once
// A computer's turn thought out off the window's thread, so that the board
// stays live while it thinks. The worker gets copies of the grids and of the
// program's generator and touches nothing else; the decision comes back on
// the window's thread with the generator as the thinking left it. A dropped
// thought is told to stop, and its decision never arrives.

#include <functional>
#include <vector>

#include <QObject>

#include "computer/Level.h"

namespace tromel {

template <typename Result>
class OffThread;

class TurnThought : public QObject {
public:
    struct Decision {
        std::vector<Edge> edges;
        SeededUniform random;
    };
    // What the worker runs: the level's turn in the position, drawing from
    // the generator, within the limits; their cancel flag is the thought's own.
    using Think = std::function<std::vector<Edge>(Level, const VGrid&, const HGrid&, const UniformSource&,
                                                  const TurnLimits&)>;

    explicit TurnThought(QObject* parent);

    // Starts thinking; `decided` runs on this object's thread once the worker is done.
    void start(Level level, const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits,
               std::function<void(const Decision&)> decided);
    void drop();
    bool running() const;
    void setThink(Think think) { think_ = std::move(think); }

private:
    Think think_;
    OffThread<Decision>* work_;
};

}  // namespace tromel
