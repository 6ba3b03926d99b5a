// One frame of the window on a Machine in mode 13h: where each sample goes,
// the mirror, what is left alone, and what a frame costs on the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "mandel/mandel.h"
#include "mandel/records.h"
#include "platform/machine.h"
#include "tests/mandel/chained_screen.h"

namespace mandel {
namespace {

using test::screenPixel;

constexpr uint8_t untouched = 0xEE;  // no colour the window can write

// Mode 13h with every pixel set to untouched.
void prepareScreen(pc::Machine& m) {
    initChainedMode(m);
    for (uint32_t a = 0; a < 64000; ++a) {
        m.write8(static_cast<uint16_t>(a), untouched);
    }
}

class WindowAtScale : public ::testing::TestWithParam<int32_t> {};

TEST_P(WindowAtScale, UpperHalfHoldsTheSamplesAndLowerHalfMirrorsIt) {
    const int32_t scale = GetParam();
    pc::Machine m;
    prepareScreen(m);
    MandelState s;
    s.zoomScale = scale;
    drawMandelbrotWindow(m, s);
    EXPECT_EQ(s.zoomScale, scale) << "drawing leaves the scale to the bounce";

    for (int k = 0; k < 25; ++k) {
        for (int j = 0; j < 80; ++j) {
            const int x = test::windowLeft + j;
            const uint8_t expected = test::sampleColour(j, k, scale);
            ASSERT_EQ(screenPixel(m, x, test::windowTop + k), expected) << j << "," << k;
            ASSERT_EQ(screenPixel(m, x, test::windowBottom - k), expected) << j << "," << k;
        }
    }
    // The middle two rows both show cImag -4; no row shows cImag 0.
    for (int x = test::windowLeft; x <= test::windowRight; ++x) {
        EXPECT_EQ(screenPixel(m, x, 168), screenPixel(m, x, 169)) << x;
    }
    EXPECT_EQ(screenPixel(m, test::windowLeft + 50, 168), 40) << "(0, -4) is inside the set";

    int outsideTouched = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            outsideTouched += !test::inWindow(x, y) && screenPixel(m, x, y) != untouched;
        }
    }
    EXPECT_EQ(outsideTouched, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowAtScale, ::testing::Values(256, 116, 261, 186));

TEST(Window, TopLeftPixelsTakeColourOneAt256AndTwoAt116) {
    for (const auto& [scale, colour] : {std::pair{256, 1}, std::pair{116, 2}}) {
        pc::Machine m;
        prepareScreen(m);
        MandelState s;
        s.zoomScale = scale;
        drawMandelbrotWindow(m, s);
        EXPECT_EQ(screenPixel(m, 5, 144), colour) << scale;
        EXPECT_EQ(screenPixel(m, 5, 193), colour) << scale << ", its mirror";
    }
}

// The loop is unpaced: each frame pays for its steps on the clock, and over
// a whole bounce every frame lands between 15 and 40 frames a second of
// emulated time, so the bounce looks like a real-time one.
TEST(Window, EveryFrameOfABounceTakes15To40FramesASecondOfEmulatedTime) {
    constexpr double dotsPerSecond = 25'175'000.0;
    pc::Machine m;
    initChainedMode(m);
    MandelState s;
    double slowest = 1e9;
    double fastest = 0;
    const uint64_t start = m.dots();
    for (int frame = 0; frame < 58; ++frame) {
        const uint64_t before = m.dots();
        drawMandelbrotWindow(m, s);
        bounceZoom(s);
        (void)m.biosKeyWaiting();
        const double perSecond = dotsPerSecond / static_cast<double>(m.dots() - before);
        slowest = std::min(slowest, perSecond);
        fastest = std::max(fastest, perSecond);
    }
    const double average = 58 * dotsPerSecond / static_cast<double>(m.dots() - start);
    EXPECT_GE(slowest, 15.0);
    EXPECT_LE(fastest, 40.0);
    RecordProperty("framesPerSecondAverage", std::to_string(average));
    std::printf("pace: %.1f to %.1f frames a second, %.1f on average\n", slowest, fastest, average);
}

}  // namespace
}  // namespace mandel
