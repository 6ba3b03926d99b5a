// The sliding square: its frames in plane 2 of the draw page, and its two
// slides as the timeline runs them, watched through the probe.
#include "vectors/sliding_square.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "kit/display.h"
#include "kit/quad.h"
#include "platform/machine.h"
#include "tests/support/probe.h"
#include "tests/vectors/planar_test_support.h"
#include "vectors/plane_spans.h"
#include "vectors/square_timeline.h"

namespace vectors {
namespace {

using vectors_test::PixelRun;
using vectors_test::planeCopy;
using vectors_test::setRuns;

// The corners of the draw page's slot, in face order.
std::array<std::array<int, 2>, 4> cornersOf(const SquareScene& s) {
    // The corner table holds coordinates for both page slots, so the entry must come from the slot
    // that was current when the square was projected.
    const size_t e = kit::cornerEntry(s.squarePages.pageSlot);
    std::array<std::array<int, 2>, 4> c{};
    for (size_t k = 0; k < 4; ++k) {
        c[k] = {s.projectedSquare.corner[k].x[e], s.projectedSquare.corner[k].y[e]};
    }
    return c;
}

// Whether any plane-2 bit of a page lies in the shown columns.
bool squareShown(const pc::Machine& m, uint16_t page) {
    // Rows are 80 bytes apart, but only their first 40 bytes, columns 0 to 319, are on screen. A
    // square lying wholly in columns 320 to 639 counts as hidden.
    for (int row = 0; row < 200; ++row) {
        for (int i = 0; i < 40; ++i) {
            if (m.planeByte(2, static_cast<uint16_t>(page + 80 * row + i)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Unlike squareShown, this also sees the hidden half of the rows. With no pixel set in any row it
// returns 640, one past the last column.
int leftmostColumn(const pc::Machine& m, uint16_t page) {
    int left = 640;
    for (int row = 0; row < 200; ++row) {
        const std::vector<PixelRun> runs = setRuns(m, 2, page, row);
        if (!runs.empty()) {
            left = std::min(left, runs.front().first);
        }
    }
    return left;
}

struct SquareOnPage {
    pc::Machine m;
    SquareScene square;
    kit::SineTable sines;
    SquareOnPage() { vectors_test::setUpWideRows(m); }
    // The step is zeroed along with the angle because a frame turns the square by its step before
    // drawing; a step left from load would tilt it.
    void drawUpright(int16_t offset) {
        square.squareMotion.angleB = 0;
        square.squareMotion.stepB = 0;
        square.squareOffset = offset;
        drawSquareFrame(m, square, sines);
    }
};

TEST(SlidingSquare, UprightItCovers86To234AndRows26To174) {
    for (const int16_t offset : {int16_t{0}, int16_t{2}}) {
        SCOPED_TRACE(::testing::Message() << "offset " << offset);
        SquareOnPage s;
        s.drawUpright(offset);
        using Corners = std::array<std::array<int, 2>, 4>;
        // The corners are the same for both offsets, while the drawn runs below move with it:
        // offset 2 gives columns 88 to 236. The offset is thus applied when filling, not when
        // projecting.
        EXPECT_EQ(cornersOf(s.square), (Corners{{{86, 26}, {234, 26}, {234, 174}, {86, 174}}}));
        // One depth for all four corners means one scale, so the projected sides are equal: 234 -
        // 86 and 174 - 26 are both 148.
        for (const kit::Vertex& v : s.square.rotatedSquare) {
            EXPECT_EQ(v.z, 595);
        }
        for (int row = 0; row < 200; ++row) {
            const std::vector<PixelRun> expected =
                row >= 26 && row <= 174 ? std::vector<PixelRun>{{86 + offset, 234 + offset}}
                                        : std::vector<PixelRun>{};
            ASSERT_EQ(setRuns(s.m, 2, kit::kitPageA, row), expected) << "row " << row;
        }
        // Read and written through plane 2, the face record's plane.
        EXPECT_EQ(s.m.seqReg(kit::vga::seqMapMask), 0x04);
        EXPECT_EQ(s.m.gcReg(kit::vga::gcReadMapSelect), 2);
        // The span table must be all zero again after a frame, or the next frame's edges would be
        // merged with rows recorded by this one.
        EXPECT_TRUE(s.square.squareSpans.hits == decltype(s.square.squareSpans.hits){});
        EXPECT_TRUE(s.square.squareSpans.left == decltype(s.square.squareSpans.left){});
        EXPECT_TRUE(s.square.squareSpans.right == decltype(s.square.squareSpans.right){});
    }
}

TEST(SlidingSquare, TheFirstFrameFromLoadIsTurnedTo318AndWhollyHidden) {
    SquareOnPage s;
    drawSquareFrame(s.m, s.square, s.sines);
    EXPECT_EQ(s.square.squareMotion.angleB, 318);
    EXPECT_FALSE(squareShown(s.m, kit::kitPageA));
    // Screen columns end at 319, so the square starts well inside the hidden half of the rows.
    EXPECT_GE(leftmostColumn(s.m, kit::kitPageA), 374);
}

TEST(SlidingSquare, AtFortyFiveDegreesTheTipsAreCutAtThePageEdges) {
    SquareOnPage s;
    s.square.squareMotion.angleB = 128;
    s.square.squareMotion.stepB = 0;
    s.square.squareOffset = 0;
    drawSquareFrame(s.m, s.square, s.sines);
    const auto c = cornersOf(s.square);
    int top = 1000;
    int bottom = -1000;
    for (const auto& p : c) {
        top = std::min(top, p[1]);
        bottom = std::max(bottom, p[1]);
    }
    // Confirms that the tips really leave the page at this angle; otherwise the row checks below
    // would not exercise the cut.
    EXPECT_LT(top, 0);
    EXPECT_GT(bottom, 199);
    // Rows 0 and 199 are drawn, narrow, and nothing goes beyond the page.
    EXPECT_EQ(setRuns(s.m, 2, kit::kitPageA, 0).size(), 1u);
    EXPECT_EQ(setRuns(s.m, 2, kit::kitPageA, 199).size(), 1u);
    EXPECT_TRUE(setRuns(s.m, 2, kit::kitPageA, 200).empty());
    EXPECT_TRUE(setRuns(s.m, 2, kit::kitPageA, -1).empty());
    // Half a side is 74, so half the diagonal is about 74 * 1.414 = 105, and the widest row
    // reaches from 160 - 105 = 55 to 160 + 105 = 265.
    EXPECT_EQ(setRuns(s.m, 2, kit::kitPageA, 100), (std::vector<PixelRun>{{55, 265}}));
}

TEST(SlidingSquare, AFrameWritesOnlyPlaneTwoOfTheDrawPage) {
    SquareOnPage s;
    // Each plane gets its own pattern, 0x11, 0x22, 0x33 and 0x44, so a byte copied from one plane
    // to another would show.
    for (int p = 0; p < 4; ++p) {
        vectors_test::patternPlane(s.m, p, static_cast<uint8_t>(0x11 * (p + 1)));
    }
    std::array<std::vector<uint8_t>, 4> before;
    for (int p = 0; p < 4; ++p) {
        before[p] = planeCopy(s.m, p);
    }
    // These two go together: drawOffset selects the video memory drawn to, pageSlot the corner
    // entries written.
    s.square.squarePages.drawOffset = kit::kitPageB;
    s.square.squarePages.pageSlot = kit::kitPageSlotB;
    s.square.squareOffset = 100;
    drawSquareFrame(s.m, s.square, s.sines);
    for (const int p : {0, 1, 3}) {
        EXPECT_EQ(planeCopy(s.m, p), before[p]) << "plane " << p;
    }
    const std::vector<uint8_t> plane2 = planeCopy(s.m, 2);
    // The index is wider than 16 bits because a uint16_t would wrap before reaching 0x10000 and
    // the loop would never end.
    for (uint32_t i = 0; i < 0x10000; ++i) {
        if (i < kit::kitPageB || i >= kit::kitPageB + 16000u) {
            ASSERT_EQ(plane2[i], before[2][i]) << "byte " << i;
        }
    }
    // The other slot of the corner table is untouched too.
    for (const kit::ProjectedCorner& corner : s.square.projectedSquare.corner) {
        EXPECT_EQ(corner.x[0], 0);
        EXPECT_EQ(corner.y[0], 0);
    }
    // Plane 2 held 0x33 everywhere, which sets pixels from column 2 on. A leftmost column above
    // 100 shows that the frame also removed the page's old contents.
    EXPECT_GT(leftmostColumn(s.m, kit::kitPageB), 100);
}

// Every angle of both slides keeps the corners in columns 55 to 265 and rows
// -5 to 205, and every row that a frame fills has a recorded span.
TEST(SlidingSquare, EveryAngleOfTheSlidesKeepsTheFillsLimits) {
    const kit::SineTable sines;
    std::vector<uint16_t> angles;
    // One angle per slide frame: 318 down to 0 by 2 gives 160, and the loop below, 3 to 420 by 3,
    // gives 140.
    for (int a = 318; a >= 0; a -= 2) {
        angles.push_back(static_cast<uint16_t>(a));
    }
    for (int a = 3; a <= 420; a += 3) {
        angles.push_back(static_cast<uint16_t>(a));
    }
    for (const uint16_t angle : angles) {
        // A fresh scene for each angle starts with no hits, so a row recorded at an earlier angle
        // cannot hide a missing one.
        SquareScene s;
        s.squareMotion.angleB = angle;
        s.squareMotion.stepB = 0;
        // The steps are called singly, each using the result of the one before, because
        // drawSquareFrame leaves the span table zeroed and the hits are needed below.
        kit::buildRotationMatrix(s.squareMotion, sines);
        kit::rotateVertices(s.squareVertices.data(), 4, s.squareMotion, s.rotatedSquare.data());
        projectSquare(s);
        int top = 1000;
        int bottom = -1000;
        for (const auto& p : cornersOf(s)) {
            ASSERT_GE(p[0], 55) << "angle " << angle;
            ASSERT_LE(p[0], 265) << "angle " << angle;
            ASSERT_GE(p[1], -5) << "angle " << angle;
            ASSERT_LE(p[1], 205) << "angle " << angle;
            top = std::min(top, p[1]);
            bottom = std::max(bottom, p[1]);
        }
        const auto c = cornersOf(s);
        for (size_t k = 0; k < 4; ++k) {
            // The modulo closes the outline: corner 3 is joined back to corner 0.
            const auto& d = c[(k + 1) % 4];
            scanPlaneEdge(s.squareSpans, s.rowStep, static_cast<int16_t>(c[k][0]),
                          static_cast<int16_t>(c[k][1]), static_cast<int16_t>(d[0]),
                          static_cast<int16_t>(d[1]));
        }
        // Corners may lie at rows -5 to 205. Without the clamp a negative row would become a huge
        // index in the cast.
        for (int r = std::max(top, 0); r <= std::min(bottom, 199); ++r) {
            ASSERT_GT(s.squareSpans.hits[static_cast<size_t>(r)], 0)
                << "angle " << angle << " row " << r;
        }
    }
}

// The two slides on a page pair whose bands are drawn, as the timeline runs
// them: for each finished frame, whether the page on screen shows square.
struct SlideRun {
    pc::Machine m;
    SquareScene square;
    kit::SineTable sines;
    std::vector<bool> inShown;
    std::vector<uint16_t> shownPage;
    uint64_t inRetraces = 0;
    uint64_t outRetraces = 0;
    std::vector<uint8_t> pageAPlane2AfterIn;

    SlideRun() {
        vectors_test::setUpWideRows(m);
        // The latched start address tells which page the finished frame showed, as opposed to the
        // one being drawn. Both vectors grow together, so one index describes one frame.
        pc::ProbeSink probe([this](const pc::Machine& machine, const pc::Frame&) {
            const uint16_t page = machine.latchedStartAddress();
            shownPage.push_back(page);
            inShown.push_back(squareShown(machine, page));
        });
        // The probe goes in before the set-up, whose wait supplies entry 0; the frame numbers in
        // the tests count on it.
        m.setSink(&probe);
        setUpSquareScene(m, square);
        uint64_t before = m.retracesBegun();
        slideSquareIn(m, square, sines);
        inRetraces = m.retracesBegun() - before;
        // Copied at once, since the slide out draws over page A.
        pageAPlane2AfterIn = planeCopy(m, 2);
        before = m.retracesBegun();
        slideSquareOut(m, square, sines);
        outRetraces = m.retracesBegun() - before;
        // The probe is local to this constructor while the machine lives on, so the pointer must
        // not stay behind.
        m.setSink(nullptr);
    }
};

// Both slides run once for the whole suite. The tests only read the shared result, so their order
// does not matter.
class SquareSlides : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = new SlideRun(); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static SlideRun* run_;
};
SlideRun* SquareSlides::run_ = nullptr;

TEST_F(SquareSlides, InTakes160FramesAndRestsUprightAtOffset2OnPageA) {
    const SlideRun& r = *run_;
    EXPECT_EQ(r.inRetraces, 160u);
    // What page A held when the slide in ended: the upright square at 88..236.
    for (int row = 0; row < 200; ++row) {
        const bool in = row >= 26 && row <= 174;
        const uint16_t at = static_cast<uint16_t>(80 * row + 11);  // columns 88..95
        ASSERT_EQ(r.pageAPlane2AfterIn[at], in ? 0xFF : 0x00) << "row " << row;
        ASSERT_EQ(r.pageAPlane2AfterIn[static_cast<uint16_t>(80 * row + 10)], 0) << row;
        // Byte 29 covers columns 232 to 239. The square ends at 236, which leaves the upper five
        // bits set: 0xF8.
        ASSERT_EQ(r.pageAPlane2AfterIn[static_cast<uint16_t>(80 * row + 29)], in ? 0xF8 : 0) << row;
    }
}

TEST_F(SquareSlides, FirstSquarePixelsAreDrawnInFrame41AndLastInFrame132) {
    const SlideRun& r = *run_;
    // Finished frame 1 is the set-up's wait; finished frame k + 2 shows the
    // drawing of slide frame k (entry k + 1 here).
    ASSERT_EQ(r.inShown.size(), 300u);
    for (size_t k = 1; k <= 159; ++k) {
        ASSERT_EQ(r.shownPage[k + 1], k % 2 == 1 ? kit::kitPageB : kit::kitPageA) << k;
        ASSERT_EQ(r.inShown[k + 1], k >= 41) << "slide-in frame " << k;
    }
    // The slide out: the drawing of its frame j is in finished frame 162 + j.
    for (size_t j = 1; j <= 138; ++j) {
        ASSERT_EQ(r.inShown[161 + j], j <= 132) << "slide-out frame " << j;
    }
}

TEST_F(SquareSlides, OutTakes140FramesTurningTo420AndEndsHiddenOnPageA) {
    const SlideRun& r = *run_;
    EXPECT_EQ(r.outRetraces, 140u);
    // From upright, 140 frames of 3 make 420.
    EXPECT_EQ(r.square.squareMotion.angleB, 420);
    EXPECT_EQ(r.square.squareMotion.stepB, 3);
    EXPECT_EQ(r.square.squareOffset, 280);
    EXPECT_EQ(r.square.squareCounter, 140);
    EXPECT_EQ(r.square.squarePages.drawOffset, kit::kitPageA);
    EXPECT_FALSE(squareShown(r.m, kit::kitPageA));
    EXPECT_FALSE(squareShown(r.m, kit::kitPageB));
}

}  // namespace
}  // namespace vectors
