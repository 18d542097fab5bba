#pragma once
// Work run once at the next pass of the event loop, however often it is
// asked for before then: many changes, one repaint; many readable signals,
// one read. Dropped if its object goes first.

#include <functional>

class QObject;

namespace tromel {

class NextPass {
public:
    // The work runs in the context of the object that owns this.
    NextPass(QObject* owner, std::function<void()> work);

    void ask();

private:
    QObject* owner_;
    std::function<void()> work_;
    bool asked_ = false;
};

}  // namespace tromel
