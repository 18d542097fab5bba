#pragma once
// A turn's edges drawn one at a time, a beat apart, so that the player can
// follow a capture: the first at once, each next one a beat later, and the
// turn's end right after the last. At its beat each next edge passes a gate,
// which lets it through at once or later; the beats go on from there.

#include <functional>
#include <vector>

#include <QObject>

#include "board/Edge.h"

class QTimer;

namespace tromel {

class PacedTurn : public QObject {
public:
    static constexpr int kBeatMs = 250;

    explicit PacedTurn(QObject* parent);

    // Runs what it is given once the next edge may be drawn, or never if the turn is dropped.
    using Gate = std::function<void(std::function<void()>)>;

    void start(std::vector<Edge> edges, Gate gate, std::function<void(const Edge&)> draw, std::function<void()> done);
    // The edges not yet drawn are dropped, and the end does not come.
    void drop();

private:
    bool edgesLeft() const { return next_ < edges_.size(); }
    void beat();
    void drawNext();

    QTimer* beat_;
    std::vector<Edge> edges_;
    size_t next_ = 0;
    Gate gate_;
    std::function<void(const Edge&)> draw_;
    std::function<void()> done_;
};

}  // namespace tromel
