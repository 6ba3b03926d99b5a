/*
 * Passes frames and program ends to the consumers through a ring of slots, emptied in order by one
 * worker thread. The producer's calls claim a slot, fill it and publish it, and block while the
 * ring is full. One mutex guards the ring and one condition variable signals its changes. A
 * consumer's exception is kept and surfaces on the producer's side, thrown once or returned by
 * drain().
 */
#include "platform/host/frame_queue.h"

#include <exception>
#include <utility>

namespace pc {

FrameQueue::FrameQueue(std::vector<FrameConsumer*> consumers, size_t slots)
    : consumers_(std::move(consumers)), items_(slots == 0 ? 1 : slots) {
    worker_ = std::thread([this] { work(); });
}

FrameQueue::~FrameQueue() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

// Needs the lock held. A failure also ends the wait and is thrown only the first time; callers
// return early once it has been seen. With 4 slots, head_ 3 and count_ 2, the free slot is 5 % 4 =
// 1.
FrameQueue::Item& FrameQueue::claimSlot(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return count_ < items_.size() || failure_; });
    if (failure_ && !failureSeen_) {
        failureSeen_ = true;
        throw *failure_;
    }
    return items_[(head_ + count_) % items_.size()];
}

void FrameQueue::publish(std::unique_lock<std::mutex>& lock) {
    ++count_;
    lock.unlock();
    changed_.notify_all();
}

void FrameQueue::frameStarting(Machine& machine, uint64_t number) {
    (void)machine;
    std::unique_lock lock(mutex_);
    // A slot stays counted until its consumers have returned, so a picture still being read holds
    // this back. When frame 10 starts, a queued frame 7 makes it wait (7 + 3 > 10 fails), while
    // frame 8 does not.
    changed_.wait(lock, [this, number] {
        for (size_t i = 0; i < count_; ++i) {
            const Item& item = items_[(head_ + i) % items_.size()];
            if (!item.programEnd) {
                // The oldest frame queued: the coming one draws over it if
                // it is framePictures back.
                return item.frame.number + framePictures > number;
            }
        }
        return true;
    });
}

void FrameQueue::frame(const Machine& machine, const Frame& frame) {
    std::unique_lock lock(mutex_);
    if (failure_ && failureSeen_) {
        return;  // the run is ending; nothing more is handed on
    }
    Item& item = claimSlot(lock);
    lock.unlock();
    // The slot is ours until it is published: the worker never reads past
    // head_ + count_.
    item.programEnd = false;
    item.frame = frame;
    item.program = machine.programName();
    lock.lock();
    publish(lock);
}

void FrameQueue::programEnded(std::string_view name, const ProgramResult& result) {
    std::unique_lock lock(mutex_);
    if (failure_ && failureSeen_) {
        return;
    }
    Item& item = claimSlot(lock);
    item.programEnd = true;
    item.program.assign(name);
    item.result = result;
    publish(lock);
}

std::optional<StopRun> FrameQueue::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return count_ == 0 && !busy_; });
    // Counts the failure as reported, so later frame() calls drop their frames instead of throwing
    // it.
    failureSeen_ = failure_.has_value();
    return failure_;
}

void FrameQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return count_ > 0 || closing_; });
        // Closing ends the thread only once the ring is empty, so queued items are still worked
        // off.
        if (count_ == 0) {
            return;
        }
        Item& item = items_[head_];
        // After a failure items are still taken off, unhandled, so that drain() and
        // frameStarting() do not wait forever.
        const bool skip = failure_.has_value();
        busy_ = true;
        lock.unlock();
        std::optional<StopRun> failed;
        if (!skip) {
            try {
                handOn(item);
            } catch (const StopRun& stop) {
                failed = stop;
            } catch (const std::exception& e) {
                failed = StopRun{1, std::string("the run failed: ") + e.what()};
            }
        }
        lock.lock();
        busy_ = false;
        if (failed) {
            failure_ = std::move(failed);
        }
        head_ = (head_ + 1) % items_.size();
        --count_;
        changed_.notify_all();
    }
}

void FrameQueue::handOn(Item& item) {
    if (item.programEnd) {
        for (FrameConsumer* c : consumers_) {
            c->programEnded(item.program, item.result);
        }
        return;
    }
    const QueuedFrame q{item.frame, item.program};
    for (FrameConsumer* c : consumers_) {
        c->frame(q);
    }
}

}  // namespace pc
