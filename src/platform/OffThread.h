#pragma once
// Work run off the window's thread: the computer's thought, the hint, the
// review, the meeting's stretch and the broker's name looked up. Each piece
// runs on a thread of its own that nobody waits for, neither the window nor
// the program's end, which a long search or a name's look-up would otherwise
// hold up. The work reads only what it was handed and a flag that asks it to
// stop, and may say how far it is; its result and its reports come back on
// this object's thread, and only while this object stands and still wants
// them. One piece at a time: a start drops the piece before.

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <QObject>

namespace tromel {

struct OffThreadDoor;

// What a piece of work sees of the object that started it.
class WorkControl : public std::enable_shared_from_this<WorkControl> {
public:
    explicit WorkControl(std::shared_ptr<OffThreadDoor> door) : door_(std::move(door)) {}

    // The work should end soon; what it returns then may not be wanted.
    bool stopAsked() const { return stop_.load(std::memory_order_relaxed); }
    // The same, for work that watches a flag of its own kind.
    const std::atomic<bool>* stopFlag() const { return &stop_; }
    // How far the work is: heard on the starter's thread, in the order told, before the result.
    void report(int done) const;

private:
    friend class OffThreadBase;
    std::atomic<bool> stop_{false};
    const std::shared_ptr<OffThreadDoor> door_;
};

class OffThreadBase : public QObject {
public:
    // From the start until the result has come or the work is dropped.
    bool running() const { return job_ != nullptr; }
    // Asks the work to stop early; what it returns is still heard.
    void stop();
    // Asks the work to stop and hears nothing more of it.
    void drop();

protected:
    explicit OffThreadBase(QObject* parent);
    ~OffThreadBase() override;

    using Delivery = std::function<void()>;
    // Runs work on a thread of its own; the delivery it returns runs on this
    // object's thread, unless the work was dropped meanwhile.
    void launch(std::function<Delivery(const WorkControl&)> work, std::function<void(int)> progress);

private:
    void arrive(const std::shared_ptr<const WorkControl>& job, const Delivery& delivery);
    void progressed(const std::shared_ptr<const WorkControl>& job, int done);

    friend class WorkControl;
    const std::shared_ptr<OffThreadDoor> door_;
    std::shared_ptr<WorkControl> job_;
    std::function<void(int)> progress_;
};

template <typename Result>
class OffThread : public OffThreadBase {
public:
    explicit OffThread(QObject* parent) : OffThreadBase(parent) {}

    // work(const WorkControl&) returns the Result; it and what it holds must
    // be safe to use on another thread. done(Result) and progress(int) run
    // on this object's thread.
    template <typename Work>
    void start(Work work, std::function<void(Result)> done, std::function<void(int)> progress = nullptr)
    {
        done_ = std::move(done);
        launch(
            // The worker only carries the pointer; the delivery uses it here, where this object stands.
            [this, work = std::move(work)](const WorkControl& control) mutable -> Delivery {
                return [this, result = work(control)]() mutable { std::exchange(done_, nullptr)(std::move(result)); };
            },
            std::move(progress));
    }

private:
    std::function<void(Result)> done_;
};

}  // namespace tromel
