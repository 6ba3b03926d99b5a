// The falling blocks on a Machine: the set-up's pages, the 599 draws of the
// generator, and the 100 moves with what each drawing leaves on the page.
#include "vectors/falling_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "kit/display.h"
#include "kit/quad.h"
#include "kit/types.h"
#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "vectors/records.h"

namespace vga = pc::vga;

namespace vectors {
namespace {

constexpr int moves = 100;

class FallingBlocksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        r_ = std::make_unique<VectorRecords>();
        // The first phase's two pages, left full: the set-up must clear them.
        kit::setUnchainedMode(m_);
        m_.out16(vga::sequencerIndexPort, 0x0F00 | vga::seqMapMask);
        for (uint32_t o = 0; o < 32000; ++o) {
            m_.write8(static_cast<uint16_t>(o), 0x5A);
        }
        setUpFallingBlocks(m_, *r_);
        initFallingBlocks(*r_);
    }
    // Colour of shown pixel (x, y) of the page: one bit from each plane.
    int colour(uint16_t page, int x, int y) const {
        const auto at = static_cast<uint16_t>(page + 80 * y + x / 8);
        int c = 0;
        for (int plane = 0; plane < 4; ++plane) {
            c |= ((m_.planeByte(plane, at) >> (7 - x % 8)) & 1) << plane;
        }
        return c;
    }
    // Shown pixels of the page's rows [first, last] that a block covers.
    int blockPixels(uint16_t page, int first, int last) const {
        int n = 0;
        for (int y = first; y <= last; ++y) {
            for (int b = 0; b < 40; ++b) {
                n += __builtin_popcount(m_.planeByte(2, static_cast<uint16_t>(page + 80 * y + b)));
            }
        }
        return n;
    }
    // One frame of the second phase's first step, drawing into `page`.
    void frame(uint16_t page) {
        r_->quad.pages.drawOffset = page;
        clearBlockLayer(m_, *r_);
        moveFallingBlocks(*r_);
        drawFallingBlocks(m_, *r_);
    }

    pc::Machine m_;
    std::unique_ptr<VectorRecords> r_;
};

TEST_F(FallingBlocksTest, SetUpLeavesBothPagesBlackOverTheBands) {
    EXPECT_EQ(m_.crtcReg(vga::crtcOffset), 0x28);
    EXPECT_EQ(m_.seqReg(vga::seqMapMask), 0x04);
    const kit::Palette24 palette = fallingBlocksPaletteAtLoad();
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), m_.dac().begin()));
    for (const uint16_t page : {blockPageA, blockPageB}) {
        for (int y = 0; y < 200; ++y) {
            for (int b = 0; b < 80; ++b) {
                const auto at = static_cast<uint16_t>(page + 80 * y + b);
                const bool shown = b < 40;
                ASSERT_EQ(m_.planeByte(0, at), shown && y < 100 ? 0xFF : 0) << y << "," << b;
                ASSERT_EQ(m_.planeByte(1, at), shown && y >= 100 ? 0xFF : 0) << y << "," << b;
                ASSERT_EQ(m_.planeByte(2, at), 0xFF) << y << "," << b;
                ASSERT_EQ(m_.planeByte(3, at), 0) << y << "," << b;
            }
        }
    }
    // Colours 5 and 6 (block over a band) show black.
    for (const size_t c : {size_t{5}, size_t{6}}) {
        EXPECT_EQ(palette[c * 3] + palette[c * 3 + 1] + palette[c * 3 + 2], 0);
    }
    // The margin above page A and the rest of plane 3 are cleared.
    for (uint16_t o = 0; o < blockPageA; ++o) {
        ASSERT_EQ(m_.planeByte(2, o), 0) << o;
    }
    for (uint32_t o = 0; o < 32000; ++o) {
        ASSERT_EQ(m_.planeByte(3, static_cast<uint16_t>(o)), 0) << o;
    }
}

TEST_F(FallingBlocksTest, SetUpTwiceGivesTheSameScreen) {
    std::array<std::vector<uint8_t>, 4> first;
    for (int p = 0; p < 4; ++p) {
        for (uint32_t o = 0; o < 65536; ++o) {
            first[static_cast<size_t>(p)].push_back(m_.planeByte(p, static_cast<uint16_t>(o)));
        }
    }
    setUpFallingBlocks(m_, *r_);
    for (int p = 0; p < 4; ++p) {
        for (uint32_t o = 0; o < 65536; ++o) {
            ASSERT_EQ(m_.planeByte(p, static_cast<uint16_t>(o)), first[static_cast<size_t>(p)][o]);
        }
    }
}

TEST_F(FallingBlocksTest, InitTakes599DrawsFromTheSeeds) {
    EXPECT_EQ(r_->randomState.s1, 11061);
    EXPECT_EQ(r_->randomState.s2, 40543);
    kit::RandomState fresh;
    for (int i = 0; i < 599; ++i) {
        kit::stepRandom(fresh);
    }
    EXPECT_EQ(fresh.s1, r_->randomState.s1);
    EXPECT_EQ(fresh.s2, r_->randomState.s2);

    const FallingBlocks& b = r_->blocks;
    constexpr std::array<int16_t, 8> expectedVy{-62, -75, -83, -92, -56, -97, -96, -44};
    constexpr std::array<int16_t, 8> expectedVx{-1, 0, -1, -1, -1, 1, -1, 1};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(b.vy[i], expectedVy[i]) << i;
        EXPECT_EQ(b.vx[i], expectedVx[i]) << i;
    }
    EXPECT_EQ(std::count(b.vx.begin(), b.vx.end(), -1), 121);
    EXPECT_EQ(std::count(b.vx.begin(), b.vx.end(), 1), 63);
    EXPECT_EQ(std::count(b.vx.begin(), b.vx.end(), 0), 56);
    for (size_t i = 0; i < blockCount; ++i) {
        ASSERT_GE(b.vy[i], -100);
        ASSERT_LE(b.vy[i], -37);
        ASSERT_EQ(b.x[i], 16 * static_cast<int>(i % 20));
        ASSERT_EQ(b.y[i], 16 * static_cast<int>(i / 20));
    }
}

TEST_F(FallingBlocksTest, NextRandomReturnsTheSumOfTheNewWords) {
    kit::RandomState state;
    const uint16_t v = nextRandom(state);
    // s1: (13451 + A137h) rotated left by 2; s2 from the new s1.
    EXPECT_EQ(state.s1, 0x570B);
    EXPECT_EQ(state.s2, 0x1D1B);
    EXPECT_EQ(v, 29734);  // the first vertical speed: -100 + (29734 AND 63) = -62
}

TEST_F(FallingBlocksTest, FirstDrawingAlreadyShowsTheBackground) {
    frame(blockPageA);
    // Between the block rows and below the last of them nothing is covered.
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(blockPixels(blockPageA, 16 * r + 11, 16 * r + 12), 0) << "under block row " << r;
    }
    EXPECT_EQ(blockPixels(blockPageA, 187, 199), 0);
    EXPECT_EQ(colour(blockPageA, 5, 11), 1);     // upper band
    EXPECT_EQ(colour(blockPageA, 100, 190), 2);  // lower band
    EXPECT_EQ(colour(blockPageA, 8, 40), 5);     // inside a block over the upper band
    // The other page is untouched by the frame: still wholly black.
    EXPECT_EQ(blockPixels(blockPageB, 0, 199), 200 * 320);
}

TEST_F(FallingBlocksTest, EveryBlockLeavesThePageFromMove78On) {
    for (int move = 1; move <= moves; ++move) {
        const uint16_t page = move % 2 == 1 ? blockPageA : blockPageB;
        frame(page);
        const int covered = blockPixels(page, 0, 199);
        if (move <= 77) {
            ASSERT_GT(covered, 0) << "move " << move;
        } else {
            ASSERT_EQ(covered, 0) << "move " << move;
        }
        const FallingBlocks& b = r_->blocks;
        ASSERT_GE(*std::min_element(b.y.begin(), b.y.end()), -39) << "move " << move;
        if (move == 31) {
            EXPECT_GT(*std::max_element(b.y.begin(), b.y.end()), 199);
        }
        if (move == 30) {
            EXPECT_LE(*std::max_element(b.y.begin(), b.y.end()), 199);
        }
    }
    const FallingBlocks& b = r_->blocks;
    EXPECT_EQ(*std::min_element(b.y.begin(), b.y.end()), 429);
    EXPECT_EQ(*std::max_element(b.y.begin(), b.y.end()), 795);
    EXPECT_EQ(*std::min_element(b.x.begin(), b.x.end()), -100);
    EXPECT_EQ(*std::max_element(b.x.begin(), b.x.end()), 404);
    // The bands never change.
    for (const uint16_t page : {blockPageA, blockPageB}) {
        EXPECT_EQ(colour(page, 0, 0), 1);
        EXPECT_EQ(colour(page, 319, 99), 1);
        EXPECT_EQ(colour(page, 0, 100), 2);
        EXPECT_EQ(colour(page, 319, 199), 2);
    }
}

// One block placed by hand: where its mask bytes land, with the skip tests.
TEST_F(FallingBlocksTest, BlocksAtTheEdgesLandInTheMargins) {
    struct Case {
        int16_t x, y;
        bool drawn;
        int shownPixels;  // in the page's shown rows and columns
    };
    constexpr std::array<Case, 7> cases{{
        {-15, 50, true, 12},  // column 0 shows; the rest ends the row above
        {-16, 50, false, 0},  // skipped
        {319, 50, true, 12},  // column 319; the rest in the hidden half
        {320, 50, false, 0},  // skipped
        {3, 200, true, 0},    // wholly below the page
        {3, 201, false, 0},   // skipped
        {3, -39, true, 0},    // in the margin above the page
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        SetUp();
        r_->quad.pages.drawOffset = blockPageA;
        clearBlockLayer(m_, *r_);
        FallingBlocks& b = r_->blocks;
        b.x.fill(-1000);  // all others skipped
        b.x[0] = c.x;
        b.y[0] = c.y;
        drawFallingBlocks(m_, *r_);
        EXPECT_EQ(blockPixels(blockPageA, 0, 199), c.shownPixels);
        // Plane 2 over the whole of video memory: 16 x 12 bits when drawn.
        int all = 0;
        for (uint32_t o = 0; o < 65536; ++o) {
            all += __builtin_popcount(m_.planeByte(2, static_cast<uint16_t>(o)));
        }
        // Page B still holds its set-up plane 2 (16000 bytes of FFh).
        EXPECT_EQ(all - 16000 * 8, c.drawn ? 16 * 12 : 0);
    }
}

TEST_F(FallingBlocksTest, MasksAreSixteenBitRuns) {
    for (size_t s = 0; s < BlockMasks.size(); ++s) {
        const uint32_t run = uint32_t{BlockMasks[s][0]} << 24 | uint32_t{BlockMasks[s][1]} << 16 |
                             uint32_t{BlockMasks[s][2]} << 8 | BlockMasks[s][3];
        EXPECT_EQ(run, 0xFFFF0000u >> s) << s;
    }
}

}  // namespace
}  // namespace vectors
