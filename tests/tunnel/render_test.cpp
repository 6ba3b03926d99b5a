#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "kit/display.h"
#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tunnel/records.h"
#include "tunnel/tunnel_render.h"

namespace vga = pc::vga;

namespace tunnel {
namespace {

constexpr uint8_t untouched = 0xEE;  // no shade colour comes near it

constexpr size_t cellIndex(int x, int y) {
    return static_cast<size_t>(y * windowSize + x);
}

// The video byte of window cell (x, y) on the page at drawOffset.
uint16_t cellByte(uint16_t drawOffset, int x, int y) {
    return static_cast<uint16_t>(drawOffset + 80 * (20 + y) + 20 + x / 4);
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::setUnchainedMode(m_);
        m_.out16(vga::sequencerIndexPort, 0x0F00 | vga::seqMapMask);  // Map Mask: all planes
        for (uint32_t o = 0; o < 65536; ++o) {
            m_.write8(static_cast<uint16_t>(o), untouched);
        }
        r_ = std::make_unique<TunnelRecords>();
        buildShadeTable(*r_);
    }
    void setScroll(uint16_t scroll) {
        r_->scrollU = static_cast<uint8_t>(scroll & 0xFF);
        r_->scrollV = static_cast<uint8_t>(scroll >> 8);
    }
    uint8_t pixel(int x, int y) const {
        return m_.planeByte(x % 4, cellByte(r_->tunnelPages.drawOffset, x, y));
    }
    pc::Machine m_;
    std::unique_ptr<TunnelRecords> r_;
};

// A texel at the expected offset brighter than all the others shows whether
// the renderer read it: with v >> 1 of 2 or more, 127 and 35 give different colours.
TEST_F(RenderTest, TexelOffsetCarriesAndWrapsIn16Bits) {
    struct Case {
        uint16_t scroll, word, texelOffset;
    };
    constexpr std::array<Case, 5> cases{{
        {0x000A, 0x05FA, 0x0604},  // angle carry into the next row
        {0x000A, 0xC8FA, 0xC904},
        {0xFF00, 0x8010, 0x7F10},  // depth wraps: row 128 - 1
        {0x2020, 0xF0F0, 0x1110},  // the whole sum wraps
        {0x00FF, 0xFFFF, 0x00FE},  // carry and wrap together
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "word " << c.word);
        r_->smokeTexture.fill(35);
        r_->smokeTexture[c.texelOffset] = 127;
        r_->tunnelTable.fill(0);
        r_->tunnelTable[cellIndex(37, 90)] = c.word;
        setScroll(c.scroll);
        r_->tunnelPages.drawOffset = kit::kitPageB;
        renderTunnel(m_, *r_);
        const int half = c.word >> 9;
        EXPECT_EQ(pixel(37, 90), 127 * half / 128);
        EXPECT_NE(127 * half / 128, 35 * half / 128);
    }
}

class RenderPageTest : public RenderTest, public ::testing::WithParamInterface<uint16_t> {};

// Each cell gets its own colour (texels all 127, so the colour is v >> 1 less
// one), and every byte of all four planes is checked.
TEST_P(RenderPageTest, WritesEveryWindowCellAndNothingElse) {
    const uint16_t page = GetParam();
    auto expected = [](int x, int y) { return (x + 3 * y) % 127; };
    r_->smokeTexture.fill(127);
    for (int y = 0; y < windowSize; ++y) {
        for (int x = 0; x < windowSize; ++x) {
            const int v = 2 * (expected(x, y) + 1);
            r_->tunnelTable[cellIndex(x, y)] = static_cast<uint16_t>(v << 8 | (x & 0xFF));
        }
    }
    setScroll(0x0307);
    r_->tunnelPages.drawOffset = page;
    renderTunnel(m_, *r_);

    std::array<int, 4> written{};
    for (int plane = 0; plane < 4; ++plane) {
        for (uint32_t o = 0; o < 65536; ++o) {
            const int rel = static_cast<int>(o) - page - 1620;
            const int y = rel / 80;
            const int byteInRow = rel % 80;
            const bool inWindow = rel >= 0 && y < windowSize && byteInRow < 40;
            const uint8_t got = m_.planeByte(plane, static_cast<uint16_t>(o));
            if (inWindow) {
                const int x = byteInRow * 4 + plane;
                ASSERT_EQ(got, expected(x, y)) << "cell " << x << ", " << y;
                ++written[static_cast<size_t>(plane)];
            } else {
                ASSERT_EQ(got, untouched) << "plane " << plane << " offset " << o;
            }
        }
    }
    EXPECT_EQ(written, (std::array<int, 4>{6400, 6400, 6400, 6400}));
    EXPECT_EQ(m_.seqReg(vga::seqMapMask), 0x08);  // the Map Mask is left at plane 3

    // Plane 1, store 2 of a row: cells 33, 37, 41, 45 (screen x 113 to 125).
    const uint16_t store = cellByte(page, 32, 60);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(m_.planeByte(1, static_cast<uint16_t>(store + m)), expected(33 + 4 * m, 60));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RenderPageTest, ::testing::Values(kit::kitPageA, kit::kitPageB));

}  // namespace
}  // namespace tunnel
