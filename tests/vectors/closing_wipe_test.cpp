// The closing wipe on its own, and the second phase from the falling blocks
// to the DOS exit as one run through the runner.
#include "vectors/closing_wipe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/display.h"
#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/probe.h"
#include "tests/vectors/planar_test_support.h"
#include "tests/vectors/second_phase_harness.h"

namespace vectors {
namespace {

using vectors_test::planeCopy;

bool rowClear(const pc::Machine& m, int row) {
    for (int plane = 0; plane < 2; ++plane) {
        for (int i = 0; i < 80; ++i) {
            if (m.planeByte(plane, static_cast<uint16_t>(80 * row + i)) != 0) {
                return false;
            }
        }
    }
    return true;
}

struct WipeRun {
    pc::Machine m;
    std::vector<std::array<bool, 200>> cleared;  // per finished frame, row by row
    std::array<std::vector<uint8_t>, 4> before;
    uint64_t retraces = 0;
    WipeRun() {
        vectors_test::setUpWideRows(m);
        for (int p = 0; p < 4; ++p) {
            vectors_test::patternPlane(m, p, static_cast<uint8_t>(0x81 + p));
            before[p] = planeCopy(m, p);
        }
        // Every byte of planes 0 and 1 non-zero, so a cleared row is seen.
        kit::vga::setMapMask(m, 0x03);
        for (uint32_t i = 0; i < 0x10000; ++i) {
            m.write8(static_cast<uint16_t>(i), static_cast<uint8_t>(0x80 | i));
        }
        for (int p = 0; p < 2; ++p) {
            before[p] = planeCopy(m, p);
        }
        kit::setStartAddress(m, 0x3E80);
        pc::ProbeSink probe([this](const pc::Machine& machine, const pc::Frame&) {
            std::array<bool, 200> rows{};
            for (int r = 0; r < 200; ++r) {
                rows[static_cast<size_t>(r)] = rowClear(machine, r);
            }
            cleared.push_back(rows);
        });
        m.setSink(&probe);
        const uint64_t start = m.retracesBegun();
        runClosingWipe(m);
        retraces = m.retracesBegun() - start;
        m.idleFrames(2);
        m.setSink(nullptr);
    }
};

TEST(ClosingWipe, TakesFiftyOneFramesAndClearsPlanesZeroAndOneOfPageA) {
    const WipeRun w;
    EXPECT_EQ(w.retraces, static_cast<uint64_t>(wipeFrames));
    EXPECT_EQ(w.m.latchedStartAddress(), 0);
    EXPECT_EQ(w.m.seqReg(kit::vga::seqMapMask), 0x03);
    for (int p = 0; p < 4; ++p) {
        const std::vector<uint8_t> now = planeCopy(w.m, p);
        for (uint32_t i = 0; i < 0x10000; ++i) {
            // Page A and the first two rows of page B, planes 0 and 1.
            const bool wiped = p < 2 && i < 16160;
            ASSERT_EQ(now[i], wiped ? 0 : w.before[p][i]) << "plane " << p << " byte " << i;
        }
    }
}

TEST(ClosingWipe, ReachesTheBottomOneFrameBeforeTheTop) {
    const WipeRun w;
    const auto firstFrameWith = [&w](int row) {
        for (size_t f = 0; f < w.cleared.size(); ++f) {
            if (w.cleared[f][static_cast<size_t>(row)]) {
                return static_cast<int>(f);
            }
        }
        return -1;
    };
    const int middle = firstFrameWith(100);
    ASSERT_GE(middle, 0);
    EXPECT_EQ(firstFrameWith(101), middle);
    EXPECT_EQ(firstFrameWith(98), middle + 1);
    EXPECT_EQ(firstFrameWith(99), middle + 1);
    EXPECT_EQ(firstFrameWith(102), middle + 1);
    EXPECT_EQ(firstFrameWith(198), middle + 49);
    EXPECT_EQ(firstFrameWith(199), middle + 49);
    EXPECT_EQ(firstFrameWith(1), middle + 50);
    EXPECT_EQ(firstFrameWith(0), middle + 50);
    // Once cleared a row stays clear, and the pairs move two rows a frame.
    for (int r = 0; r < 200; ++r) {
        const int f = firstFrameWith(r);
        const int expected = r >= 100 ? (r - 100) / 2 : (101 - r) / 2;
        EXPECT_EQ(f, middle + expected) << "row " << r;
        for (size_t g = static_cast<size_t>(f); g < w.cleared.size(); ++g) {
            ASSERT_TRUE(w.cleared[g][static_cast<size_t>(r)]) << "row " << r;
        }
    }
}

// ---- the second phase from the falling blocks on -----------------------

struct PhaseRun {
    pc::Machine m;
    pc::ProgramResult result;
    uint64_t framesSeen = 0;
    std::vector<uint8_t> lastFrame;
    PhaseRun() {
        m.pushKey(0x3920);
        pc::ProbeSink probe([this](const pc::Machine&, const pc::Frame& f) {
            ++framesSeen;
            lastFrame.assign(f.rgb, f.rgb + static_cast<size_t>(f.width * f.height * 3));
        });
        m.setSink(&probe);
        result = pc::runProgram(m, "vectors", &vectors_test::runSecondPhaseHarness);
        m.idleFrames(1);
        m.setSink(nullptr);
    }
};

TEST(SecondPhaseRun, EndsWithExitCode0AndABlackScreenInMode0Dh) {
    PhaseRun r;
    EXPECT_EQ(r.result.exitCode, 0);
    // 100 block frames, 737 tile frames, the square scene's retrace, 160 +
    // 140 square frames, 51 wipe frames, and about 15 s of dot cloud between.
    const uint64_t paced = 100 + 737 + 1 + 160 + 140 + 51;
    EXPECT_GT(r.result.retraces, paced + 700);
    EXPECT_LT(r.result.retraces, paced + 1750);
    ASSERT_EQ(r.lastFrame.size(), 640u * 400u * 3u);
    for (size_t i = 0; i < r.lastFrame.size(); ++i) {
        ASSERT_EQ(r.lastFrame[i], 0) << "byte " << i;
    }
    EXPECT_EQ(r.m.crtcReg(kit::vga::crtcOffset), 0x28);
    EXPECT_EQ(r.m.latchedStartAddress(), 0);
    // Planes 2 and 3 hold nothing in the shown columns of page A.
    for (int row = 0; row < 200; ++row) {
        for (int i = 0; i < 40; ++i) {
            const auto at = static_cast<uint16_t>(80 * row + i);
            ASSERT_EQ(r.m.planeByte(2, at) | r.m.planeByte(3, at), 0) << "row " << row;
        }
    }
    // The key pressed before the run is still waiting.
    EXPECT_EQ(r.m.biosKeyWaiting(), std::optional<uint16_t>{0x3920});
}

}  // namespace
}  // namespace vectors
