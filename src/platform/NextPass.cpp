#include "platform/NextPass.h"

#include <QMetaObject>
#include <QObject>

namespace tromel {

NextPass::NextPass(QObject* owner, std::function<void()> work) : owner_(owner), work_(std::move(work)) {}

void NextPass::ask()
{
    if (asked_)
        return;
    asked_ = true;
    QMetaObject::invokeMethod(
        owner_,
        [this] {
            // Asked again from inside the work, it runs at the pass after.
            asked_ = false;
            work_();
        },
        Qt::QueuedConnection);
}

}  // namespace tromel
