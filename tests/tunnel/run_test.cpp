// One whole run of the program through the runner, checked at chosen frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/program_run.h"
#include "tests/support/whole_run.h"
#include "tunnel/records.h"
#include "tunnel/tunnel.h"
#include "tunnel/tunnel_flow.h"

namespace tunnel {
namespace {

using Dac = std::array<uint8_t, 768>;
using pctest::Rgb;

constexpr int squareFrames = 1026;
constexpr int tunnelFrames = 473;
constexpr int showFrames = 1563;

bool inWindow(int x, int y) {
    return x >= 80 && x <= 239 && y >= 20 && y <= 179;
}
// The face-on square outside the window: its white outline one pixel around
// the window, on the purple page. 1 is the outline, 2 the page.
size_t squareColour(int x, int y) {
    const bool onRing = x >= 79 && x <= 240 && y >= 19 && y <= 180;
    return onRing ? 1 : 2;
}

// What the probe keeps of each frame, by the number of retraces begun: the
// state of the program after that many of its frames.
struct FrameFacts {
    Dac dac{};
    uint16_t startAddress = 0;
    uint16_t ringCounter = 0;
    uint16_t textureScroll = 0;
    int outsideMismatches = 0;     // pixels off the face-on square's picture
    int windowLit = 0;             // window pixels that are not black
    uint64_t windowSum = 0;        // sum of the window's red values
    std::vector<uint8_t> picture;  // kept for a few frames only
};

class TunnelRun : public pctest::WholeRun<TunnelRecords, FrameFacts> {
  protected:
    static void SetUpTestSuite() { runOnce<&runTunnelShow>("tunnel", &look); }

    static FrameFacts look(const pc::Machine& m, const pc::Frame& f) {
        FrameFacts facts;
        facts.dac = m.dac();
        facts.startAddress = m.latchedStartAddress();
        facts.ringCounter = records_->ringCounter;
        facts.textureScroll = textureScroll(*records_);
        const int n = static_cast<int>(m.retracesBegun());
        if (n >= squareFrames - 2 && n < squareFrames + tunnelFrames) {
            const std::array<Rgb, 3> expected = squarePalette();
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 320; ++x) {
                    const Rgb p = pctest::screenPixel(f, x, y);
                    if (inWindow(x, y)) {
                        facts.windowLit += p != Rgb{0, 0, 0} ? 1 : 0;
                        facts.windowSum += p[0];
                    } else if (p != expected[squareColour(x, y)]) {
                        ++facts.outsideMismatches;
                    }
                }
            }
        }
        if (keepPicture(n)) {
            facts.picture.assign(f.rgb, f.rgb + static_cast<size_t>(f.width * f.height * 3));
            width_ = f.width;
        }
        return facts;
    }
    static bool keepPicture(int n) {
        return n == 1 || n == 1226 || n == 1227 || n == 1532 || n == showFrames;
    }
    static const Dac& loadPalette() {
        static const Dac palette = tunnelPaletteAtLoad();
        return palette;
    }
    static std::array<Rgb, 3> squarePalette() {
        const Dac& load = loadPalette();
        return {pctest::entryRgb(load, 0), pctest::entryRgb(load, 130),
                pctest::entryRgb(load, 129)};
    }
    static Rgb pictureAt(int n, int x, int y) {
        const pc::Frame f{0, 0, width_, 400, facts_.at(n).picture.data()};
        return pctest::screenPixel(f, x, y);
    }

    static inline int width_ = 640;
};

TEST_F(TunnelRun, EndsWithCodeZeroAfter1563Retraces) {
    EXPECT_EQ(result_.exitCode, 0);
    EXPECT_EQ(result_.retraces, static_cast<uint64_t>(showFrames));
    for (int n = 0; n <= showFrames; ++n) {
        EXPECT_EQ(facts_.count(n), 1u) << "no frame after " << n << " retraces";
    }
}

TEST_F(TunnelRun, FirstFrameShowsTheClearedPageA) {
    const FrameFacts& first = facts_.at(1);
    EXPECT_EQ(first.startAddress, 0);
    EXPECT_EQ(first.dac, loadPalette());
    for (int y = 0; y < 200; y += 7) {
        for (int x = 0; x < 320; x += 5) {
            ASSERT_EQ(pictureAt(1, x, y), (Rgb{0, 0, 0}));
        }
    }
}

TEST_F(TunnelRun, OneRingPerSquareFrameUpToRing1009) {
    for (int n = 1; n <= squareFrames + tunnelFrames; ++n) {
        ASSERT_EQ(facts_.at(n).ringCounter, std::min(n, 1009) + 1) << n;
    }
}

TEST_F(TunnelRun, FaceOnSquareFramesTheWindowFromFrame1025On) {
    const std::array<Rgb, 3> colours = squarePalette();
    EXPECT_EQ(colours[1], (Rgb{255, 255, 255}));
    EXPECT_EQ(colours[2], (Rgb{81, 0, 60}));
    // 1025 and 1026 show the two pages drawn face-on; tunnel frame 1 shows
    // page A again with its window still black.
    for (int n : {1025, 1026, 1027}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(facts_.at(n).outsideMismatches, 0);
        EXPECT_EQ(facts_.at(n).windowLit, 0);
    }
    EXPECT_EQ(facts_.at(1025).startAddress, 0);
    EXPECT_EQ(facts_.at(1026).startAddress, 0x3E80);
    EXPECT_EQ(facts_.at(1027).startAddress, 0);
    // Frame 1024 showed the page of frame 1023, not yet face-on.
    EXPECT_GT(facts_.at(1024).outsideMismatches, 0);
}

TEST_F(TunnelRun, TunnelStaysInsideTheWindowAndStreams) {
    for (int n = squareFrames; n < squareFrames + tunnelFrames; ++n) {
        ASSERT_EQ(facts_.at(n).outsideMismatches, 0) << n;
    }
    // The first tunnel picture shows from tunnel frame 2 on.
    EXPECT_GT(facts_.at(1028).windowLit, 0);
    EXPECT_NE(facts_.at(1226).picture, facts_.at(1227).picture);
    // Fade-in, full greys, fade-out.
    EXPECT_LT(facts_.at(1040).windowSum, facts_.at(1080).windowSum);
    EXPECT_LE(facts_.at(1080).windowSum, facts_.at(1226).windowSum);
    EXPECT_GT(facts_.at(1226).windowSum, 4 * facts_.at(1499).windowSum);
}

TEST_F(TunnelRun, TextureTurnsOnceAndMovesFourRowsPerTunnelFrame) {
    // Tunnel frame k + 1 draws with the scroll that frame k left.
    for (int k = 0; k <= tunnelFrames; ++k) {
        const int u = k % 256;
        const int v = (256 - (4 * k) % 256) % 256;
        ASSERT_EQ(facts_.at(squareFrames + k).textureScroll, v << 8 | u) << k;
    }
    EXPECT_EQ(facts_.at(squareFrames + 1).textureScroll, 252 << 8 | 1);
}

TEST_F(TunnelRun, PaletteThroughTheTunnelPhase) {
    const Dac& load = loadPalette();
    for (int n = 1; n <= squareFrames; ++n) {
        ASSERT_EQ(facts_.at(n).dac, load) << n;
    }
    auto grey = [](const Dac& dac, int e) { return dac[static_cast<size_t>(e) * 3]; };
    const Dac& after63 = facts_.at(squareFrames + 63).dac;
    for (int e = 1; e <= 126; ++e) {
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(after63[static_cast<size_t>(e * 3 + c)], (e - 1) / 2) << e;
        }
    }
    for (int n = squareFrames + 63; n <= squareFrames + 419; ++n) {
        ASSERT_EQ(facts_.at(n).dac, after63) << n;
    }
    const Dac& after473 = facts_.at(squareFrames + 473).dac;
    EXPECT_EQ(grey(after473, 126), 8);
    EXPECT_EQ(grey(after473, 111), 1);
    EXPECT_EQ(grey(after473, 110), 0);
    for (size_t i = 0; i < 768; ++i) {
        if (i < 3 || i >= 127 * 3) {
            EXPECT_EQ(after473[i], load[i]) << "byte " << i;
        }
    }
}

TEST_F(TunnelRun, EndingGoesUpToWhiteAndDownToGreyOne) {
    const int last = squareFrames + tunnelFrames;
    const Dac& stored = facts_.at(last).dac;
    EXPECT_EQ(facts_.at(last + 1).dac, stored);
    for (size_t i = 0; i < 768; ++i) {
        ASSERT_EQ(facts_.at(last + 32).dac[i], stored[i] == 0 ? 62 : 63) << i;
    }
    // The shown page stays: the last tunnel flip showed page A.
    for (int n = last; n <= showFrames; ++n) {
        ASSERT_EQ(facts_.at(n).startAddress, 0) << n;
    }
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 320; x += 3) {
            ASSERT_EQ(pictureAt(last + 33, x, y), (Rgb{255, 255, 255}));
            ASSERT_EQ(pictureAt(showFrames, x, y), (Rgb{4, 4, 4}));
        }
    }
    Dac ones{};
    ones.fill(1);
    EXPECT_EQ(facts_.at(showFrames).dac, ones);
}

// The program's own entry, as the launcher starts it.
TEST(TunnelProgram, RunsToDosTerminateWithCodeZero) {
    pc::Machine m;
    const pc::ProgramResult result = pc::runProgram(m, "tunnel", &runTunnel);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.retraces, static_cast<uint64_t>(showFrames));
}

}  // namespace
}  // namespace tunnel
