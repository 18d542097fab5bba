#include "computer/PacedTurn.h"

#include <utility>

#include <QTimer>

namespace tromel {

PacedTurn::PacedTurn(QObject* parent) : QObject(parent), beat_(new QTimer(this))
{
    beat_->setObjectName(QStringLiteral("pace"));
    beat_->setInterval(kBeatMs);
    connect(beat_, &QTimer::timeout, this, &PacedTurn::beat);
}

void PacedTurn::start(std::vector<Edge> edges, Gate gate, std::function<void(const Edge&)> draw,
                      std::function<void()> done)
{
    edges_ = std::move(edges);
    next_ = 0;
    gate_ = std::move(gate);
    draw_ = std::move(draw);
    done_ = std::move(done);
    beat_->start();
    drawNext();
}

void PacedTurn::beat()
{
    // No beat while the edge waits at the gate.
    beat_->stop();
    gate_([this] {
        beat_->start();
        drawNext();
    });
}

void PacedTurn::drawNext()
{
    if (edgesLeft())
        draw_(edges_[next_++]);
    if (edgesLeft() || !done_)  // more to come, or dropped while it drew
        return;
    beat_->stop();
    edges_.clear();
    next_ = 0;
    // Taken out first: the end may start the next turn.
    const std::function<void()> done = std::exchange(done_, nullptr);
    done();
}

void PacedTurn::drop()
{
    beat_->stop();
    edges_.clear();
    next_ = 0;
    done_ = nullptr;
}

}  // namespace tromel
