#include "computer/ThinkingAhead.h"

#include <QTimer>

#include "platform/OffThread.h"

namespace tromel {

namespace {
// A board left this long without a move is taken for one left alone.
constexpr int kIdleMs = 60 * 1000;
}  // namespace

ThinkingAhead::ThinkingAhead(QObject* parent)
    : QObject(parent),
      think_(thinkAhead),
      work_(new OffThread<std::monostate>(this)),
      idle_(new QTimer(this)),
      answers_(std::make_shared<TurnsAhead>())
{
    idle_->setObjectName(QStringLiteral("thinkingAheadIdle"));
    idle_->setSingleShot(true);
    idle_->setInterval(kIdleMs);
    connect(idle_, &QTimer::timeout, this, [this] { work_->stop(); });
}

void ThinkingAhead::start(const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits)
{
    forget();
    next_ = Start{v, h, random, limits};
    if (!work_->running())
        launch();
}

void ThinkingAhead::launch()
{
    const Start start = *std::exchange(next_, std::nullopt);
    idle_->start();
    work_->start(
        [think = think_, start, answers = answers_](const WorkControl& control) {
            TurnLimits own = start.limits;
            own.cancel = control.stopFlag();
            think(start.v, start.h, start.random, own, *answers);
            return std::monostate{};
        },
        [this](std::monostate) {
            idle_->stop();
            if (next_)
                launch();
        });
}

void ThinkingAhead::stop()
{
    next_.reset();
    idle_->stop();
    // Stopped, not dropped: its end is heard, and only then may another worker start.
    work_->stop();
}

void ThinkingAhead::forget()
{
    stop();
    answers_ = std::make_shared<TurnsAhead>();
}

bool ThinkingAhead::running() const { return work_->running(); }

std::optional<TurnsAhead::Turn> ThinkingAhead::find(const VGrid& v, const HGrid& h,
                                                    const SeededUniform& random) const
{
    return answers_->find(v, h, random);
}

}  // namespace tromel
