// The queue between the emulation and the sinks that only look at frames:
// everything arrives in order, each frame with its own picture although the
// scan-out draws over its pictures in turn, and a failing sink ends the run
// as it would have without the queue.
#include "platform/host/frame_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"

namespace {

// A 2x1 picture whose bytes all hold `value`.
struct Picture {
    explicit Picture(uint8_t value) : rgb(6, value) {}
    pc::Frame frame(uint64_t number, bool sameAsLast = false) const {
        return {number, number * 10, 2, 1, rgb.data(), sameAsLast};
    }
    std::vector<uint8_t> rgb;
};

// Draws as the scan-out does: frame n into picture n mod framePictures,
// after telling the queue that frame n begins.
struct FakeScanOut {
    void draw(pc::FrameQueue& queue, pc::Machine& m, uint64_t n, uint8_t value,
              bool sameAsLast = false) {
        queue.frameStarting(m, n);
        std::vector<uint8_t>& rgb = pictures[n % pc::framePictures];
        rgb.assign(6, value);
        queue.frame(m, {n, n * 10, 2, 1, rgb.data(), sameAsLast});
    }
    std::array<std::vector<uint8_t>, pc::framePictures> pictures;
};

// Notes what it was handed: "FRAME:PROGRAM:BYTE" or "end:PROGRAM:CODE".
class Recorder : public pc::FrameConsumer {
  public:
    explicit Recorder(uint64_t failAt = 0, bool slow = false) : failAt_(failAt), slow_(slow) {}
    void frame(const pc::QueuedFrame& q) override {
        if (slow_) {
            // Long enough for an emulation that did not wait to draw over
            // the picture before it is read.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (q.frame.number == failAt_) {
            throw pc::StopRun{1, "cannot write frame " + std::to_string(failAt_)};
        }
        seen.push_back(std::to_string(q.frame.number) + ":" + std::string(q.program) + ":" +
                       std::to_string(q.frame.rgb[5]));
    }
    void programEnded(std::string_view name, const pc::ProgramResult& r) override {
        seen.push_back("end:" + std::string(name) + ":" + std::to_string(r.exitCode));
    }
    std::vector<std::string> seen;

  private:
    uint64_t failAt_;
    bool slow_;
};

TEST(FrameQueue, HandsOnEverythingInOrderThroughOneSlot) {
    pc::Machine m;
    Recorder a;
    Recorder b;
    pc::FrameQueue queue({&a, &b}, 1);
    FakeScanOut scanOut;
    std::vector<std::string> want;
    m.setProgramName("tunnel");
    int shown = 0;
    for (uint64_t n = 1; n <= 200; ++n) {
        // A new picture every fifth frame, the frames between repeating it.
        const bool repeat = n % 5 != 1;
        if (!repeat) {
            shown = static_cast<int>(n % 250);
        }
        scanOut.draw(queue, m, n, static_cast<uint8_t>(shown), repeat);
        want.push_back(std::to_string(n) + ":" + m.programName() + ":" + std::to_string(shown));
        if (n == 100) {
            queue.programEnded("tunnel", {3, 100});
            want.push_back("end:tunnel:3");
            m.setProgramName("picshow");
        }
    }
    EXPECT_FALSE(queue.drain());
    EXPECT_EQ(a.seen, want);
    EXPECT_EQ(b.seen, want);
}

TEST(FrameQueue, TheEmulationWaitsBeforeDrawingOverAPictureStillQueued) {
    pc::Machine m;
    Recorder slow(0, true);
    pc::FrameQueue queue({&slow});
    FakeScanOut scanOut;
    std::vector<std::string> want;
    for (uint64_t n = 1; n <= 30; ++n) {
        scanOut.draw(queue, m, n, static_cast<uint8_t>(n));
        want.push_back(std::to_string(n) + ":-:" + std::to_string(n));
    }
    EXPECT_FALSE(queue.drain());
    EXPECT_EQ(slow.seen, want);
}

TEST(FrameQueue, AFailureStopsTheHandOverAndReachesTheEmulation) {
    pc::Machine m;
    Recorder first;
    Recorder failing(3);
    pc::FrameQueue queue({&first, &failing}, 2);
    Picture p(5);
    std::optional<pc::StopRun> thrown;
    for (uint64_t n = 1; n <= 50 && !thrown; ++n) {
        try {
            queue.frame(m, p.frame(n));
        } catch (const pc::StopRun& stop) {
            thrown = stop;
        }
    }
    queue.programEnded("-", {0, 0});
    const std::optional<pc::StopRun> failed = queue.drain();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->exitCode, 1);
    EXPECT_EQ(failed->message, "cannot write frame 3");
    // Frame 3 reached the consumers before the failing one, as a fan-out
    // would have handed it on; nothing after it reached any.
    EXPECT_EQ(first.seen, (std::vector<std::string>{"1:-:5", "2:-:5", "3:-:5"}));
    EXPECT_EQ(failing.seen, (std::vector<std::string>{"1:-:5", "2:-:5"}));
    // With two slots the emulation learns of it within a few frames.
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->message, failed->message);
}

}  // namespace
