// The rotozoomer on a Machine in the unchained layout, frame by frame over
// the 993 frames the first phase draws, against the net texture mapping.
#include "vectors/rotozoom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>

#include "kit/display.h"
#include "kit/quad.h"
#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "vectors/records.h"

namespace vga = pc::vga;

namespace vectors {
namespace {

// Draws rotozoom frames from a new VectorRecords and compares the video memory with a mapping
// worked out separately for each pixel. Every drawRotozoomFrame call advances the zoom and the
// angles kept in the records, so a test reaches a given frame only by drawing all those before it.
// The fixture fills the texture from patternTexel, and mappedTexel calls the same function with
// coordinates computed from the state the last call left. The remaining tests check that state
// directly, at the turns of the zoom and the wrap of the angle.
constexpr uint8_t untouched = 0xEE;
constexpr int frames = 993;

// A texture in which neighbouring texels differ, so a misplaced read shows.
uint8_t patternTexel(size_t column, size_t row) {
    // For columns and rows up to 255, one column further adds 31 to 63 and one row further 17 to
    // 49, so direct neighbours still differ after the cut to 8 bits.
    return static_cast<uint8_t>(column * 31 + row * 17 + ((column * row) >> 3));
}

class RotozoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::setUnchainedMode(m_);
        r_ = std::make_unique<VectorRecords>();
        for (size_t row = 0; row < textureAddressedRows; ++row) {
            for (size_t column = 0; column < textureRowBytes; ++column) {
                r_->rotozoomTexture[row * textureRowBytes + column] = patternTexel(column, row);
            }
        }
    }
    void fillVideoMemory() {
        // A word written to the index port carries the index in its low byte and the data in its
        // high byte. This opens all four planes, so one pass over the 64 KiB fills them together.
        m_.out16(vga::sequencerIndexPort, 0x0F00 | vga::seqMapMask);
        for (uint32_t o = 0; o < 65536; ++o) {
            m_.write8(static_cast<uint16_t>(o), untouched);
        }
    }
    // The texel the net mapping gives for screen pixel (x, y) in this frame.
    uint8_t mappedTexel(int x, int y) const {
        // The state must be that of the frame on screen, so this is valid only after its draw call
        // and before the next one.
        const RotozoomState& s = r_->rotozoom;
        // Coordinates have 18 fraction bits, so 262144 is one texel. Pixel (160, 100) adds nothing
        // to the centre. At scale 1002 with a cosine of 255, one pixel to the right moves 255510,
        // or about 0.97 texel. Masking with 0xFF wraps the texture every 256 texels, also for
        // negative coordinates.
        const int64_t u = rotozoomCentre + int64_t{s.scale} * (int64_t{s.cosP} * (x - 160) +
                                                               int64_t{s.cosQ} * (y - 100));
        const int64_t v = rotozoomCentre + int64_t{s.scale} * (int64_t{s.sinP} * (x - 160) +
                                                               int64_t{s.sinQ} * (y - 100));
        return patternTexel(static_cast<size_t>((u >> 18) & 0xFF),
                            static_cast<size_t>((v >> 18) & 0xFF));
    }
    // Four neighbouring pixels share an offset, one in each plane. Pixel (160, 100) is plane 0,
    // byte 40 of its row, offset 8040 from the page.
    uint8_t pixel(int x, int y) const {
        return m_.planeByte(x & 3,
                            static_cast<uint16_t>(r_->quad.pages.drawOffset + 80 * y + x / 4));
    }
    // Every window pixel against the mapping; every other byte of all planes untouched.
    void expectOnlyTheWindowMapped() {
        const uint16_t page = r_->quad.pages.drawOffset;
        int written = 0;
        for (int plane = 0; plane < 4; ++plane) {
            for (uint32_t o = 0; o < 65536; ++o) {
                const int rel = static_cast<int>(o) - page;
                const int y = rel / 80;
                // The window starts at byte 18 of a row, pixel 72, and is 45 bytes wide, so k runs
                // from 0 to 44 and x from 72 to 251. In plane 1, offset 1619 from the page gives
                // row 20, k = 1 and x = 77.
                const int k = rel % 80 - 18;
                const uint8_t got = m_.planeByte(plane, static_cast<uint16_t>(o));
                if (rel >= 0 && y >= 20 && y <= 180 && k >= 0 && k <= 44) {
                    const int x = 72 + 4 * k + plane;
                    ASSERT_EQ(got, mappedTexel(x, y)) << "pixel " << x << "," << y;
                    ++written;
                } else {
                    ASSERT_EQ(got, untouched) << "plane " << plane << " offset " << o;
                }
            }
        }
        // Shows that the window was compared in full: 161 rows of 45 bytes in four planes, 28980
        // pixels.
        EXPECT_EQ(written, 4 * 161 * 45);
    }

    pc::Machine m_;
    std::unique_ptr<VectorRecords> r_;
};

TEST_F(RotozoomTest, ScreenCentreShowsTexel100x100InEveryFrame) {
    const uint8_t centre = patternTexel(100, 100);
    for (int frame = 1; frame <= frames; ++frame) {
        // The page has to be chosen before the call, since the frame is drawn at drawOffset. Odd
        // frames go to page B, even ones to page A.
        r_->quad.pages.drawOffset = frame % 2 == 1 ? kit::kitPageB : kit::kitPageA;
        drawRotozoomFrame(m_, *r_);
        // Byte 22 of plane 0 in window row 80.
        ASSERT_EQ(
            m_.planeByte(0, static_cast<uint16_t>(r_->quad.pages.drawOffset + 1618 + 80 * 80 + 22)),
            centre)
            << "frame " << frame;
        ASSERT_EQ(pixel(160, 100), mappedTexel(160, 100));
        // Bit 3 alone means that plane 3 was the last one written.
        ASSERT_EQ(m_.seqReg(vga::seqMapMask), 0x08) << "frame " << frame;
    }
}

TEST_F(RotozoomTest, WholeWindowFollowsTheMappingAndNothingElseIsWritten) {
    // Frames 1, 499 (the turn of the zoom), 512 (angle 0) and 993, on both pages.
    for (int frame = 1; frame <= frames; ++frame) {
        const bool checked = frame == 1 || frame == 499 || frame == 512 || frame == frames;
        r_->quad.pages.drawOffset = frame % 2 == 1 ? kit::kitPageB : kit::kitPageA;
        // Earlier frames have left their windows on both pages, so the memory is refilled right
        // before a checked frame. The unchecked frames are still drawn, because each call moves
        // the zoom and angles on.
        if (checked) {
            fillVideoMemory();
        }
        drawRotozoomFrame(m_, *r_);
        if (checked) {
            SCOPED_TRACE(frame);
            expectOnlyTheWindowMapped();
        }
    }
}

// At scale 6 a pixel moves at most about 6 * 255 = 1530 of the 262144 units in a texel. The 91
// pixels from the centre to the right edge cover roughly half a texel, so the window never gets
// beyond the texels that meet at the centre.
TEST_F(RotozoomTest, FirstFrameShowsOnlyTheFourCentreTexels) {
    drawRotozoomFrame(m_, *r_);
    const RotozoomState& s = r_->rotozoom;
    EXPECT_EQ(s.scale, 6);
    EXPECT_EQ(s.angleP, 2);
    EXPECT_EQ(s.angleQ, 258);
    const std::set<uint8_t> centre{patternTexel(99, 99), patternTexel(100, 99),
                                   patternTexel(99, 100), patternTexel(100, 100)};
    // The four values are 89, 132, 118 and 162. If two were equal, a missing texel could go
    // unnoticed in the comparison below.
    ASSERT_EQ(centre.size(), 4u);
    std::set<uint8_t> seen;
    for (int y = 20; y <= 180; ++y) {
        for (int x = 72; x <= 251; ++x) {
            seen.insert(pixel(x, y));
        }
    }
    EXPECT_EQ(seen, centre);
}

// The angle grows by 2 a frame and wraps at 1024, so frame 512 brings it to 0. A quarter turn
// further on, the cosine comes out as -1 instead of 0, so each row shifts u by -scale, here -976.
TEST_F(RotozoomTest, AngleZeroUsesTheTablesMinusOneForCosQ) {
    for (int frame = 1; frame <= 512; ++frame) {
        drawRotozoomFrame(m_, *r_);
    }
    const RotozoomState& s = r_->rotozoom;
    EXPECT_EQ(s.angleP, 0);
    EXPECT_EQ(s.angleQ, 256);
    EXPECT_EQ(s.sinP, 0);
    EXPECT_EQ(s.cosP, 255);
    EXPECT_EQ(s.sinQ, 255);
    EXPECT_EQ(s.cosQ, -1);
    EXPECT_EQ(s.lineStepU, -s.scale);
}

TEST_F(RotozoomTest, ZoomTurnsInFrame499AndAnglesTurnOnce512Frames) {
    struct After {
        int frame;
        int32_t scale, scaleStep;
        uint16_t angleP;
    };
    // Entries must be in frame order, as the loop waits for one before looking at the next. While
    // growing, the scale is 4 + 2 * frame: 1000 after frame 498, 1002 after 499. The step stored
    // there is already the one for the next frame, hence -2 beside 1002.
    constexpr std::array<After, 6> after{{
        {1, 6, 2, 2},
        {498, 1000, 2, 996},
        {499, 1002, -2, 998},
        {500, 1000, -2, 1000},
        {512, 976, -2, 0},
        {993, 14, -2, 962},
    }};
    size_t next = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        drawRotozoomFrame(m_, *r_);
        const RotozoomState& s = r_->rotozoom;
        ASSERT_EQ(s.angleQ, (s.angleP + 256) % 1024) << frame;
        if (next < after.size() && after[next].frame == frame) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(s.scale, after[next].scale);
            EXPECT_EQ(s.scaleStep, after[next].scaleStep);
            EXPECT_EQ(s.angleP, after[next].angleP);
            ++next;
        }
    }
    // Fails if an entry's frame was never reached, which would otherwise skip its checks silently.
    EXPECT_EQ(next, after.size());
}

TEST_F(RotozoomTest, ZoomBouncesOffTheBottomToo) {
    // Past the first phase's calls: 4 in frame 998, and back up from there.
    for (int frame = 1; frame <= 999; ++frame) {
        // From 1002 in frame 499, another 499 steps of -2 end at 4 in frame 998. The step has
        // turned to 2 by then, so frame 999 gives 6.
        drawRotozoomFrame(m_, *r_);
        if (frame == 998) {
            EXPECT_EQ(r_->rotozoom.scale, 4);
            EXPECT_EQ(r_->rotozoom.scaleStep, 2);
        }
    }
    EXPECT_EQ(r_->rotozoom.scale, 6);
}

TEST_F(RotozoomTest, RowStartsEndAsPlaneThreesAdvancedBy161Rows) {
    for (int frame = 1; frame <= 300; ++frame) {
        drawRotozoomFrame(m_, *r_);
    }
    const RotozoomState& s = r_->rotozoom;
    // Neighbouring bytes of a plane are four pixels apart, so a byte step is four pixel steps.
    EXPECT_EQ(s.byteStepU, 4 * s.scale * s.cosP);
    EXPECT_EQ(s.byteStepV, 4 * s.scale * s.sinP);
    EXPECT_EQ(s.lineStepU, s.scale * s.cosQ);
    EXPECT_EQ(s.lineStepV, s.scale * s.sinQ);
    // The window's first byte lies 22 bytes left of the centre, but the row start is 23 back,
    // which fits a byte step added before each texel is read. Row 20 is 80 rows above the centre,
    // plane 3 starts three pixels to the right, and the 161 drawn rows have each added a line
    // step.
    EXPECT_EQ(s.lineStartU, rotozoomCentre - 23 * s.byteStepU - 80 * s.lineStepU +
                                3 * (s.scale * s.cosP) + 161 * s.lineStepU);
    EXPECT_EQ(s.lineStartV, rotozoomCentre - 23 * s.byteStepV - 80 * s.lineStepV +
                                3 * (s.scale * s.sinP) + 161 * s.lineStepV);
    EXPECT_EQ(m_.seqReg(vga::seqMapMask), 0x08);
}

}  // namespace
}  // namespace vectors
