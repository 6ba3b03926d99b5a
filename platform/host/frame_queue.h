// Hands finished frames to the sinks that only look at them (the trace, the
// snapshots, the recorder's pipe) on a worker thread of their own, in order.
// The worker reads the scan-out's own pictures: the emulation waits only when
// it is about to draw into a picture the worker has not finished with, or
// when the few slots are all full.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"

namespace pc {

// A frame as the worker sees it, with the name of the program that was
// running, so that nothing of the Machine but the picture is shared.
struct QueuedFrame {
    Frame frame;  // rgb is the scan-out's picture, unchanged while handed on
    std::string_view program;
};

class FrameConsumer {
  public:
    virtual ~FrameConsumer() = default;
    // May throw StopRun to end the run; what is queued after it is dropped.
    virtual void frame(const QueuedFrame& frame) = 0;
    virtual void programEnded(std::string_view name, const ProgramResult& result) {
        (void)name;
        (void)result;
    }
};

class FrameQueue : public FrameSink {
  public:
    // The consumers are fed in the order given; they are not owned.
    explicit FrameQueue(std::vector<FrameConsumer*> consumers, size_t slots = framePictures);
    ~FrameQueue() override;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    // Waits until the frames whose picture the coming frame draws over have
    // been handed on.
    void frameStarting(Machine& machine, uint64_t number) override;
    // Queues the frame; its picture must stay as it is until frameStarting()
    // for the frame framePictures later. Throws the StopRun a consumer threw,
    // once it is known here.
    void frame(const Machine& machine, const Frame& frame) override;
    // Queued in order with the frames.
    void programEnded(std::string_view name, const ProgramResult& result);
    // Waits until everything queued has been handed on; the StopRun a
    // consumer threw, if one did (then nothing after it was handed on).
    std::optional<StopRun> drain();

  private:
    struct Item {
        bool programEnd = false;
        Frame frame;
        std::string program;
        ProgramResult result;
    };
    Item& claimSlot(std::unique_lock<std::mutex>& lock);
    void publish(std::unique_lock<std::mutex>& lock);
    void work();
    void handOn(Item& item);

    std::vector<FrameConsumer*> consumers_;
    std::vector<Item> items_;

    std::mutex mutex_;
    std::condition_variable changed_;
    size_t head_ = 0;    // next item for the worker
    size_t count_ = 0;   // items queued and not yet handed on
    bool busy_ = false;  // the worker is handing an item on
    bool closing_ = false;
    std::optional<StopRun> failure_;
    bool failureSeen_ = false;  // thrown to the emulation already
    std::thread worker_;
};

}  // namespace pc
