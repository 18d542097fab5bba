#include "platform/OffThread.h"

#include <mutex>
#include <thread>

namespace tromel {

// How workers reach the object that started them: only while it stands, for
// it shuts the door under the lock as it goes. What is already on its way is
// dropped by Qt with the object.
struct OffThreadDoor {
    explicit OffThreadDoor(OffThreadBase* owner) : owner_(owner) {}

    void send(std::function<void(OffThreadBase&)> call)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (owner_)
            QMetaObject::invokeMethod(
                owner_, [owner = owner_, call = std::move(call)] { call(*owner); }, Qt::QueuedConnection);
    }

    void shut()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        owner_ = nullptr;
    }

private:
    std::mutex mutex_;
    OffThreadBase* owner_;
};

void WorkControl::report(int done) const
{
    door_->send([job = shared_from_this(), done](OffThreadBase& owner) { owner.progressed(job, done); });
}

OffThreadBase::OffThreadBase(QObject* parent) : QObject(parent), door_(std::make_shared<OffThreadDoor>(this)) {}

OffThreadBase::~OffThreadBase()
{
    door_->shut();
    drop();
}

void OffThreadBase::launch(std::function<Delivery(const WorkControl&)> work, std::function<void(int)> progress)
{
    drop();
    job_ = std::make_shared<WorkControl>(door_);
    progress_ = std::move(progress);
    // Detached: the thread ends with its work, or with the program.
    std::thread([job = std::shared_ptr<const WorkControl>(job_), work = std::move(work)] {
        Delivery delivery = work(*job);
        job->door_->send([job, delivery = std::move(delivery)](OffThreadBase& owner) { owner.arrive(job, delivery); });
    }).detach();
}

void OffThreadBase::arrive(const std::shared_ptr<const WorkControl>& job, const Delivery& delivery)
{
    if (job != job_)  // dropped, or another started since
        return;
    job_.reset();
    progress_ = nullptr;
    delivery();
}

void OffThreadBase::progressed(const std::shared_ptr<const WorkControl>& job, int done)
{
    if (job == job_ && progress_)
        progress_(done);
}

void OffThreadBase::stop()
{
    if (job_)
        job_->stop_ = true;
}

void OffThreadBase::drop()
{
    stop();
    job_.reset();
    progress_ = nullptr;
}

}  // namespace tromel
