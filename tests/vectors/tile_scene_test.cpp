// The tile scene: its timeline of offsets and wobble, the limits its tiles
// keep for the bit-plane fills, the near/far split, and one whole run on a
// Machine checked through the probe.
#include "vectors/tile_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/display.h"
#include "kit/quad.h"
#include "platform/machine.h"
#include "tests/support/probe.h"
#include "tests/vectors/planar_test_support.h"
#include "vectors/plane_spans.h"

namespace vectors {
namespace {

using vectors_test::planePixel;

// The offset and wobble that frame n (from 0) is drawn with.
struct FrameTimeline {
    std::vector<int16_t> offset;
    std::vector<int16_t> wobble;
};
FrameTimeline timelineOf735Frames() {
    TileScene scene;
    FrameTimeline t;
    for (int n = 0; n < tileSceneFrames; ++n) {
        t.offset.push_back(scene.sceneOffset);
        t.wobble.push_back(scene.wobble);
        stepTileTimeline(scene);
    }
    return t;
}

TEST(TileTimeline, SlidesInRestsAndSlidesOut) {
    const FrameTimeline t = timelineOf735Frames();
    EXPECT_EQ(t.offset[0], 320);
    EXPECT_EQ(t.offset[1], 318);
    EXPECT_EQ(t.offset[158], 4);
    for (int n = 159; n <= 599; ++n) {
        ASSERT_EQ(t.offset[static_cast<size_t>(n)], 2) << "frame " << n;
    }
    EXPECT_EQ(t.offset[600], 4);
    EXPECT_EQ(t.offset[734], 272);
}

TEST(TileTimeline, WobbleIsATriangleWaveOfPeriod56) {
    const FrameTimeline t = timelineOf735Frames();
    EXPECT_EQ(t.wobble[14], 14);
    EXPECT_EQ(t.wobble[42], -14);
    EXPECT_EQ(t.wobble[56], 0);
    for (size_t n = 0; n < t.wobble.size(); ++n) {
        const int phase = static_cast<int>(n % 56);
        const int expected = phase <= 14 ? phase : (phase <= 42 ? 28 - phase : phase - 56);
        ASSERT_EQ(t.wobble[n], expected) << "frame " << n;
    }
}

// Every frame's tiles, projected as the scene does, against the limits the
// fills rely on: corners in columns 72 to 246 and rows 15 to 186, every row
// between a tile's top and bottom corner recorded, at most 24 points a row,
// and three or four near tiles.
TEST(TileScene, TilesKeepTheFillsLimitsInEveryFrame) {
    const kit::SineTable sines;
    TileScene scene;
    int fourNear = 0;
    for (int n = 0; n < tileSceneFrames; ++n) {
        scene.tilePages.pageSlot = (n % 2 == 0) ? 0 : tilePageSlotB;
        kit::buildRotationMatrix(scene.tileMotion, sines);
        rotateTileCorners(scene);
        projectTiles(scene);
        markNearTiles(scene);
        int near = 0;
        for (size_t t = 0; t < 6; ++t) {
            const size_t e = tileEntry(scene.tilePages.pageSlot, t);
            near += scene.nearFlags[e];
            kit::SpanTable spans;
            int16_t rowStep = 0;
            int top = 1000;
            int bottom = -1000;
            for (size_t k = 0; k < 4; ++k) {
                const auto& c = scene.projectedTiles[k];
                const auto& d = scene.projectedTiles[(k + 1) % 4];
                ASSERT_GE(c.x[e], 72) << "frame " << n << " tile " << t;
                ASSERT_LE(c.x[e], 246) << "frame " << n << " tile " << t;
                ASSERT_GE(c.y[e], 15) << "frame " << n << " tile " << t;
                ASSERT_LE(c.y[e], 186) << "frame " << n << " tile " << t;
                top = std::min<int>(top, c.y[e]);
                bottom = std::max<int>(bottom, c.y[e]);
                scanPlaneEdge(spans, rowStep, c.x[e], c.y[e], d.x[e], d.y[e]);
            }
            for (int r = top; r <= bottom; ++r) {
                const auto row = static_cast<size_t>(r);
                ASSERT_GT(spans.hits[row], 0) << "frame " << n << " tile " << t << " row " << r;
                ASSERT_LE(spans.hits[row], 24) << "frame " << n << " tile " << t << " row " << r;
            }
        }
        ASSERT_TRUE(near == 3 || near == 4) << "frame " << n;
        fourNear += near == 4 ? 1 : 0;
        stepTileTimeline(scene);
    }
    EXPECT_LT(fourNear, tileSceneFrames / 4);
}

TEST(TileScene, WithoutWobbleTheCentreProjectsToTheScreenCentre) {
    TileScene scene;
    scene.rotatedTiles = {};
    projectTiles(scene);
    for (const ProjectedTileCorner& c : scene.projectedTiles) {
        for (size_t t = 0; t < 6; ++t) {
            EXPECT_EQ(c.x[t], 160);
            EXPECT_EQ(c.y[t], 100);
        }
    }
}

TEST(TileScene, WobbleMakesThePictureTallerAndNarrower) {
    TileScene flat;
    flat.rotatedTiles = {};
    // Tile 0's corners at rotated (+-100, +-100, 0).
    flat.rotatedTiles[0] = {-100, -100, 0, 0};
    flat.rotatedTiles[1] = {100, -100, 0, 0};
    flat.rotatedTiles[2] = {-100, 100, 0, 0};
    flat.rotatedTiles[3] = {100, 100, 0, 0};
    TileScene tall = flat;
    tall.wobble = 14;
    projectTiles(flat);
    projectTiles(tall);
    // Depth 3206: 256 * 100 / 3206 = 7; then scaled by 70/56 in y, 70/84 in x.
    EXPECT_EQ(flat.projectedTiles[1].x[0], 167);
    EXPECT_EQ(flat.projectedTiles[1].y[0], 93);
    EXPECT_EQ(tall.projectedTiles[1].x[0], 165);
    EXPECT_EQ(tall.projectedTiles[1].y[0], 92);
    EXPECT_EQ(tall.projectedTiles[2].y[0], 108);
}

TEST(TileScene, ATileWhoseDepthsAddUpToZeroIsNear) {
    TileScene scene;
    scene.tilePages.pageSlot = tilePageSlotB;
    scene.rotatedTiles = {};
    const std::array<std::array<int16_t, 4>, 6> depths{{
        {10, -10, 5, -5},  // 0: near
        {10, -10, 5, -4},  // +1: far
        {-1, 0, 0, 0},     // near
        {0, 0, 0, 1},      // far
        {-300, 100, 100, 99},
        {300, -100, -100, -99},
    }};
    for (size_t t = 0; t < 6; ++t) {
        for (size_t c = 0; c < 4; ++c) {
            scene.rotatedTiles[4 * t + c].z = depths[t][c];
        }
    }
    markNearTiles(scene);
    const std::array<uint16_t, 6> pageB{scene.nearFlags[6],  scene.nearFlags[7],
                                        scene.nearFlags[8],  scene.nearFlags[9],
                                        scene.nearFlags[10], scene.nearFlags[11]};
    EXPECT_EQ(pageB, (std::array<uint16_t, 6>{1, 0, 1, 0, 1, 0}));
    // Page A's flags are left as they were (1 at load).
    for (size_t t = 0; t < 6; ++t) {
        EXPECT_EQ(scene.nearFlags[t], 1);
    }
}

// Plane bits of a pixel of a page as a colour 0 to 15.
int colourAt(const pc::Machine& m, uint16_t page, int row, int x) {
    int colour = 0;
    for (int p = 0; p < 4; ++p) {
        colour |= planePixel(m, p, page, row, x) ? (1 << p) : 0;
    }
    return colour;
}

// The shown half of a page holds the two bands and nothing else.
bool onlyBands(const pc::Machine& m, uint16_t page) {
    for (int row = 0; row < 200; ++row) {
        for (int x = 0; x < 320; ++x) {
            if (colourAt(m, page, row, x) != (row < 100 ? 1 : 2)) {
                return false;
            }
        }
    }
    return true;
}

struct TileRun {
    pc::Machine m;
    TileScene scene;
    uint16_t sceneFrame = 999;
    kit::SineTable sines;
    uint64_t retracesBefore = 0;
    // Per finished frame: the start address latched and whether the shown
    // page held the bands alone; a page's colours seen anywhere in frame 300.
    std::vector<uint16_t> shown;
    std::vector<bool> bandsOnly;
    std::array<int, 16> coloursOfFrame300{};

    TileRun() {
        vectors_test::setUpWideRows(m);
        retracesBefore = m.retracesBegun();
        pc::ProbeSink probe([this](const pc::Machine& machine, const pc::Frame&) {
            const uint16_t start = machine.latchedStartAddress();
            shown.push_back(start);
            const size_t n = shown.size();
            // Sampled: the whole check is slow, the frames that matter are few.
            if (n <= 8 || n % 97 == 0 || n >= 720) {
                bandsOnly.push_back(onlyBands(machine, start));
            } else {
                bandsOnly.push_back(false);
            }
            if (n == 300) {
                for (int row = 0; row < 200; ++row) {
                    for (int x = 0; x < 320; ++x) {
                        ++coloursOfFrame300[static_cast<size_t>(colourAt(machine, start, row, x))];
                    }
                }
            }
        });
        m.setSink(&probe);
        runTileScene(m, scene, sceneFrame, sines);
        m.setSink(nullptr);
    }
};

class TileSceneRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = std::make_unique<TileRun>(); }
    static void TearDownTestSuite() { run_.reset(); }
    static std::unique_ptr<TileRun> run_;
};
std::unique_ptr<TileRun> TileSceneRun::run_;

TEST_F(TileSceneRun, RunsTwoSetUpRetracesAnd735Frames) {
    const TileRun& r = *run_;
    EXPECT_EQ(r.sceneFrame, 735);
    EXPECT_EQ(r.m.retracesBegun() - r.retracesBefore, 2u + 735u);
    EXPECT_EQ(r.scene.tileClock, 735);
    // Page A, with the drawing of frame 733, is shown at the end; page B
    // holds frame 734's drawing at offset 272: the bands alone.
    EXPECT_EQ(r.scene.tilePages.drawOffset, kit::kitPageB);
    EXPECT_EQ(r.scene.tilePages.pageToggle, 1);
    EXPECT_EQ(r.m.latchedStartAddress(), kit::kitPageA);
    EXPECT_TRUE(onlyBands(r.m, kit::kitPageB));
    EXPECT_TRUE(onlyBands(r.m, kit::kitPageA));
}

TEST_F(TileSceneRun, PagesAlternateAndTheFirstDrawingsShowOnlyTheBands) {
    const TileRun& r = *run_;
    // A frame reaches the probe after the retrace that ends it: 737 retraces,
    // the last frame still being shown when the scene returns.
    ASSERT_EQ(r.shown.size(), 736u);
    // Set-up: the falling blocks' second page, then page A while B is made.
    EXPECT_EQ(r.shown[0], 0x5DC0);
    EXPECT_EQ(r.shown[1], kit::kitPageA);
    for (size_t i = 2; i < r.shown.size(); ++i) {
        ASSERT_EQ(r.shown[i], (i % 2 == 0) ? kit::kitPageA : kit::kitPageB) << "frame " << i;
    }
    // From the third frame on, frame i shows the drawing of scene frame
    // i - 3. The set-up's page and the drawings of the first scene frames
    // (offsets 320 down to 310) hold the bands alone ...
    for (size_t i = 2; i < 8; ++i) {
        EXPECT_TRUE(r.bandsOnly[i]) << "frame " << i;
    }
    // ... and so do the drawings of scene frame 722 and later.
    for (size_t i = 725; i < r.shown.size(); ++i) {
        EXPECT_TRUE(r.bandsOnly[i]) << "frame " << i;
    }
    // In between the disc and the tiles are on the screen.
    for (size_t i = 96; i < 700; i += 97) {
        EXPECT_FALSE(r.bandsOnly[i]) << "frame " << i;
    }
}

TEST_F(TileSceneRun, ColoursMixOnlyAsThePaletteExpects) {
    const std::array<int, 16>& seen = run_->coloursOfFrame300;
    // Both bands are there, and so is the disc over each band.
    for (const int c : {1, 2, 5, 6}) {
        EXPECT_GT(seen[static_cast<size_t>(c)], 0) << "colour " << c;
    }
    // Planes 0 and 1 never meet.
    for (const int c : {3, 7, 11, 15}) {
        EXPECT_EQ(seen[static_cast<size_t>(c)], 0) << "colour " << c;
    }
    // A near tile and a far one are seen somewhere in the frame.
    EXPECT_GT(seen[8] + seen[9] + seen[10] + seen[12] + seen[13] + seen[14], 0);
    EXPECT_GT(seen[0] + seen[4] + seen[8] + seen[12], 0);
    // The disc: 141 + 2w rows of about 140 pixels, far more than any tile.
    EXPECT_GT(seen[4] + seen[5] + seen[6] + seen[12] + seen[13] + seen[14], 10000);
}

TEST(TileSetUp, BothPagesStartWithTheBandsAlone) {
    pc::Machine m;
    vectors_test::setUpWideRows(m);
    // Leftovers from before, in every plane and both halves of the rows.
    kit::vga::setMapMask(m, 0x0F);
    for (uint32_t i = 0; i < 0x10000; ++i) {
        m.write8(static_cast<uint16_t>(i), 0x5A);
    }
    TileScene scene;
    setUpTileScene(m, scene);
    for (const uint16_t page : {kit::kitPageA, kit::kitPageB}) {
        EXPECT_TRUE(onlyBands(m, page)) << page;
        for (int p = 0; p < 4; ++p) {
            // The hidden half is zero too: the page was cleared whole.
            EXPECT_EQ(m.planeByte(p, static_cast<uint16_t>(page + 80 * 150 + 60)), 0);
        }
    }
    // Outside the two pages nothing changed.
    EXPECT_EQ(m.planeByte(3, 32000), 0x5A);
    EXPECT_EQ(m.crtcReg(kit::vga::crtcStartLow), 0);
    EXPECT_EQ(m.crtcReg(kit::vga::crtcStartHigh), 0);
    for (size_t i = 0; i < 72; ++i) {
        EXPECT_EQ(m.dac()[i], scene.tilePalette[i]) << i;
    }
}

TEST(TileRefresh, RedrawsTheShownHalfAndLeavesTheHiddenHalf) {
    pc::Machine m;
    vectors_test::setUpWideRows(m);
    kit::vga::setMapMask(m, 0x0F);
    for (uint32_t i = 0; i < 16000; ++i) {
        m.write8(static_cast<uint16_t>(kit::kitPageB + i), 0xA5);
    }
    TileScene scene;
    scene.tilePages.drawOffset = kit::kitPageB;
    refreshTileBackground(m, scene);
    // Plane 0 below row 100 and plane 1 above it are left as they were.
    EXPECT_FALSE(onlyBands(m, kit::kitPageB));
    for (int row = 0; row < 200; ++row) {
        for (int p = 0; p < 4; ++p) {
            const uint8_t shown =
                m.planeByte(p, static_cast<uint16_t>(kit::kitPageB + 80 * row + 7));
            const uint8_t hidden =
                m.planeByte(p, static_cast<uint16_t>(kit::kitPageB + 80 * row + 47));
            uint8_t expected = 0;
            if (p == 0) {
                expected = row < 100 ? 0xFF : 0xA5;
            } else if (p == 1) {
                expected = row >= 100 ? 0xFF : 0xA5;
            }
            ASSERT_EQ(shown, expected) << "plane " << p << " row " << row;
            ASSERT_EQ(hidden, 0xA5) << "plane " << p << " row " << row;
        }
    }
}

}  // namespace
}  // namespace vectors
