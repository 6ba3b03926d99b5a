// The display timing on the virtual clock: Input Status 1, retrace counting,
// the polling fast-forward, the start address latch, frame callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"
#include "tests/support/frame_capture.h"
#include "tests/support/probe.h"

namespace vga = pc::vga;

namespace {

constexpr uint64_t line = 800;
constexpr uint64_t frame = 449 * line;

// Reads 3DAh at dot t (one read, not part of a polling run).
uint8_t statusAt(pc::Machine& m, uint64_t t) {
    m.chargeLoopIteration(0);
    pctest::runClockTo(m, t);
    EXPECT_EQ(m.dots(), t);
    return m.in8(vga::inputStatus1Port);
}

TEST(InputStatus, Bit3IsSetExactlyOnLines412And413) {
    pc::Machine m;
    const struct {
        uint64_t dot;
        uint8_t bit3;
    } cases[] = {
        {411 * line + 799, 0},       {412 * line, 8},
        {413 * line + 799, 8},       {414 * line, 0},
        {frame + 412 * line - 1, 0}, {frame + 412 * line, 8},
        {frame + 414 * line - 1, 8}, {2 * frame + 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(statusAt(m, c.dot) & 8, c.bit3) << c.dot;
    }
}

TEST(InputStatus, Bit0IsDisplayDisabled) {
    pc::Machine m;
    EXPECT_EQ(statusAt(m, 10 * line + 639) & 1, 0);
    EXPECT_EQ(statusAt(m, 10 * line + 640) & 1, 1);
    EXPECT_EQ(statusAt(m, 399 * line + 5) & 1, 0);
    EXPECT_EQ(statusAt(m, 400 * line + 5) & 1, 1);
}

TEST(InputStatus, RetracesAreCountedAsTheyBegin) {
    pc::Machine m;
    pctest::runClockTo(m, 412 * line - 1);
    EXPECT_EQ(m.retracesBegun(), 0u);
    m.chargeLoopIteration(1);
    EXPECT_EQ(m.retracesBegun(), 1u);
    pctest::runClockTo(m, 10 * frame + 412 * line);
    EXPECT_EQ(m.retracesBegun(), 11u);
    EXPECT_EQ(m.framesFinished(), 11u);
}

// The retrace wait of the programs: out of a retrace, then into the next.
uint64_t waitForRetrace(pc::Machine& m, bool interleave) {
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0) {
        if (interleave) {
            m.chargeLoopIteration(0);
        }
    }
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) == 0) {
        if (interleave) {
            m.chargeLoopIteration(0);
        }
    }
    return m.dots();
}

TEST(InputStatus, FastForwardedPollingEndsWhereReadByReadPollingEnds) {
    for (const uint64_t start :
         {uint64_t{0}, 100 * line + 3, 412 * line + 17, 413 * line + 799, 414 * line, frame - 1}) {
        pc::Machine fast;
        pc::Machine slow;  // chargeLoopIteration(0) between reads stops the jump
        pctest::runClockTo(fast, start);
        pctest::runClockTo(slow, start);
        const uint64_t f1 = waitForRetrace(fast, false);
        const uint64_t s1 = waitForRetrace(slow, true);
        EXPECT_EQ(f1, s1) << start;
        EXPECT_EQ(waitForRetrace(fast, false), waitForRetrace(slow, true)) << start;
        EXPECT_EQ(fast.retracesBegun(), slow.retracesBegun()) << start;
        // The wait returns one read after the retrace began.
        EXPECT_EQ((f1 - 1) % frame, 412 * line) << start;
    }
}

TEST(InputStatus, AWaitStartedInsideARetraceWaitsForTheNextOne) {
    pc::Machine m;
    pctest::runClockTo(m, 412 * line + 100);
    waitForRetrace(m, false);
    EXPECT_EQ(m.retracesBegun(), 2u);
    EXPECT_EQ(m.dots(), frame + 412 * line + 1);
}

TEST(StartAddress, IsLatchedWhenRetraceBegins) {
    // setStartAddress is four port writes: index, low byte, index, high byte.
    const struct {
        uint64_t writeDone;   // clock after the high byte write
        uint16_t firstLatch;  // latched as retrace 1 begins
    } cases[] = {
        {412 * line, 0x3E80},      // the last write just before retrace began
        {412 * line + 4, 0x0000},  // all four writes after: one more frame
        {412 * line + 1, 0x0080},  // low byte before, high byte after
        {413 * line, 0x0000},
    };
    for (const auto& c : cases) {
        pc::Machine m;
        pctest::runClockTo(m, c.writeDone - 4);
        pctest::setStartAddress(m, 0x3E80);
        ASSERT_EQ(m.dots(), c.writeDone);
        EXPECT_EQ(m.latchedStartAddress(), c.firstLatch) << c.writeDone;
        pctest::runClockTo(m, frame + 412 * line - 1);
        EXPECT_EQ(m.latchedStartAddress(), c.firstLatch) << c.writeDone;
        m.chargeLoopIteration(1);
        EXPECT_EQ(m.latchedStartAddress(), 0x3E80) << c.writeDone;
    }
}

TEST(StartAddress, TheNewPageShowsWholeInTheFrameAfterTheRetrace) {
    pc::Machine m;
    pctest::setUnchained320x200(m);
    pctest::setMapMask(m, 0x0F);
    for (uint16_t i = 0; i < 16000; ++i) {
        m.write8(static_cast<uint16_t>(0x3E80 + i), 5);
    }
    std::vector<pctest::CapturedFrame> frames;
    pc::ProbeSink sink(
        [&](const pc::Machine&, const pc::Frame& f) { frames.push_back(pctest::copyFrame(f)); });
    m.setSink(&sink);
    m.idleFrames(1);  // frame 1 is not drawn: there was no sink at its start
    // During frame 2's display: the change waits for the retrace of frame 2.
    pctest::runClockTo(m, frame + 200 * line);
    pctest::setStartAddress(m, 0x3E80);
    m.idleFrames(2);
    m.setSink(nullptr);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].number, 2u);
    const auto black = pctest::dacRgb(m, 0);
    const auto five = pctest::dacRgb(m, 5);
    EXPECT_EQ(frames[0].at(0, 0), black);
    EXPECT_EQ(frames[0].at(0, 399), black) << "no tearing: the old page to the end";
    EXPECT_EQ(frames[1].at(0, 0), five);
    EXPECT_EQ(frames[1].at(639, 399), five);
}

TEST(Clock, FrameCallbacksComeInOrderAtTheirDots) {
    struct Recorder : pc::FrameSink {
        std::vector<std::pair<uint64_t, uint64_t>> starts;
        std::vector<std::pair<uint64_t, uint64_t>> finishes;
        void frameStarting(pc::Machine& m, uint64_t n) override {
            starts.emplace_back(n, m.dots());
        }
        void frame(const pc::Machine&, const pc::Frame& f) override {
            finishes.emplace_back(f.number, f.dots);
        }
    } recorder;
    pc::Machine m;
    m.setSink(&recorder);
    m.idleFrames(3);
    ASSERT_EQ(recorder.starts.size(), 3u);
    ASSERT_EQ(recorder.finishes.size(), 3u);
    for (uint64_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(recorder.starts[n - 1], std::make_pair(n, (n - 1) * frame));
        EXPECT_EQ(recorder.finishes[n - 1], std::make_pair(n, (n - 1) * frame + 400 * line));
    }
    EXPECT_EQ(m.framesFinished(), 3u);
}

TEST(Clock, AStopRunFromTheSinkLeavesTheMachineRunnable) {
    struct Stopper : pc::FrameSink {
        void frame(const pc::Machine&, const pc::Frame& f) override {
            if (f.number == 2) {
                throw pc::StopRun{3, "enough"};
            }
        }
    } stopper;
    pc::Machine m;
    m.setSink(&stopper);
    EXPECT_THROW(m.idleFrames(5), pc::StopRun);
    EXPECT_EQ(m.framesFinished(), 2u);
    m.setSink(nullptr);
    m.idleFrames(1);
    EXPECT_EQ(m.framesFinished(), 3u);
}

}  // namespace
