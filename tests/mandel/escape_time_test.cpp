// The escape-time count and the zoom bounce on their own, without a Machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "mandel/mandel.h"
#include "mandel/records.h"

namespace mandel {
namespace {

struct SampleCase {
    const char* what;
    int32_t cReal, cImag, zoomScale;
    uint8_t colour;
    int32_t lastReal, lastImag;  // z after the last step taken
};

// Worked by hand from the recurrence; the second case turns on the floor of
// -1603584 >> 14 (-98, where a truncating divide gives -97).
const SampleCase samples[] = {
    {"top left at 256: 50000 exactly does not stop it", -200, -100, 256, 1, 268, 525},
    {"top left at 116", -200, -100, 116, 2, -437, -69},
    {"(-100, -40) at 256 through (31, 85) and (-198, 42)", -100, -40, 256, 3, 485, -300},
    {"(0, -4) at 256 never escapes", 0, -4, 256, 40, 0, -4},
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.what;
}

class EscapeSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(EscapeSamples, ColourAndLastStep) {
    const SampleCase& c = GetParam();
    MandelState s;
    s.cReal = c.cReal;
    s.cImag = c.cImag;
    s.zoomScale = c.zoomScale;
    EXPECT_EQ(countEscapeIterations(s), c.colour) << c.what;
    if (c.colour < 40) {
        EXPECT_EQ(s.zReal, c.lastReal) << c.what;
        EXPECT_EQ(s.zImag, c.lastImag) << c.what;
        EXPECT_EQ(s.zRealSquared, c.lastReal * c.lastReal) << c.what;
        EXPECT_EQ(s.zImagSquared, c.lastImag * c.lastImag) << c.what;
    }
    EXPECT_EQ(s.cReal, c.cReal) << "the sample stays as given";
    EXPECT_EQ(s.cImag, c.cImag);
    EXPECT_EQ(s.zoomScale, c.zoomScale);
}

INSTANTIATE_TEST_SUITE_P(Samples, EscapeSamples, ::testing::ValuesIn(samples));

// The scales the loop draws with, frame after frame, from the load values.
std::vector<int32_t> drawnScales(size_t frames) {
    MandelState s;
    std::vector<int32_t> drawn;
    for (size_t i = 0; i < frames; ++i) {
        drawn.push_back(s.zoomScale);
        bounceZoom(s);
    }
    return drawn;
}

TEST(EscapeTime, ZeroMinusFourNeverEscapesAtAnyDrawnScale) {
    for (const int32_t scale : drawnScales(58)) {
        MandelState s;
        s.cReal = 0;
        s.cImag = -4;
        s.zoomScale = scale;
        EXPECT_EQ(countEscapeIterations(s), 40) << "scale " << scale;
    }
}

// Every sample of the grid at every drawn scale: colours 1 to 40 only, and z
// stays well inside 32 bits (below 1000 after any step while the test passed).
TEST(EscapeTime, WholeGridGivesColoursOneToFortyAtEveryScale) {
    for (const int32_t scale : drawnScales(58)) {
        bool sawOne = false;
        bool sawForty = false;
        for (int32_t y = 0; y < 100; y += 4) {
            for (int32_t x = 0; x < 320; x += 4) {
                MandelState s;
                s.cReal = x - 200;
                s.cImag = y - 100;
                s.zoomScale = scale;
                const uint8_t n = countEscapeIterations(s);
                ASSERT_GE(n, 1) << x << "," << y << " at " << scale;
                ASSERT_LE(n, 40) << x << "," << y << " at " << scale;
                ASSERT_LT(std::abs(s.zReal), 1000) << x << "," << y << " at " << scale;
                ASSERT_LT(std::abs(s.zImag), 1000) << x << "," << y << " at " << scale;
                sawOne = sawOne || n == 1;
                sawForty = sawForty || n == 40;
            }
        }
        EXPECT_TRUE(sawOne && sawForty) << "scale " << scale << " shows ground and set";
    }
}

TEST(ZoomBounce, DrawsFrom256DownTo116UpTo261AndRepeatsEvery58) {
    const std::vector<int32_t> drawn = drawnScales(3 * 58 + 1);
    EXPECT_EQ(drawn[0], 256);
    EXPECT_EQ(drawn[1], 251);
    EXPECT_EQ(drawn[28], 116) << "the lowest, where the step turns to +5";
    EXPECT_EQ(drawn[29], 121);
    EXPECT_EQ(drawn[57], 261) << "the highest, where it turns back";
    EXPECT_EQ(drawn[58], 256);
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 116);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 261);
    for (size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_EQ(std::abs(drawn[i] - drawn[i - 1]), 5) << i;
        if (i >= 58) {
            EXPECT_EQ(drawn[i], drawn[i - 58]) << i;
        }
    }
    // 58 is the first period, not a multiple of a shorter one.
    for (size_t period = 1; period < 58; ++period) {
        EXPECT_FALSE(
            std::equal(drawn.begin() + static_cast<ptrdiff_t>(period), drawn.end(), drawn.begin()))
            << period;
    }
}

}  // namespace
}  // namespace mandel
