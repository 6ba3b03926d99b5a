/*
 * Checks how tunnel cells get darker with depth: first the table that scales a texel by depth,
 * then the cell colour worked out from a table word and the smoke texture. Each test gets fresh
 * records with the shade table already built. The helpers read one table entry, or plant a single
 * texel and ask for the colour of a cell pointing at it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "tunnel/records.h"
#include "tunnel/tunnel_render.h"

namespace tunnel {
namespace {

class ShadeTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        r_ = std::make_unique<TunnelRecords>();
        buildShadeTable(*r_);
    }
    uint8_t entry(int row, int column) const {
        return r_->shadeTable[static_cast<size_t>(row * 128 + column)];
    }
    // Colour of a cell of depth v whose texel (at offset word + 0) is `texel`.
    uint8_t colour(int v, uint8_t texel) {
        // The word is also the texture index, so depth 4 reads texel 0x0421. The low byte 0x21
        // keeps the word from being 0 at depth 0.
        const auto word = static_cast<uint16_t>(v << 8 | 0x21);
        r_->smokeTexture[word] = texel;
        return tunnelCellColour(*r_, word, 0);
    }
    std::unique_ptr<TunnelRecords> r_;
};

TEST_F(ShadeTableTest, EntriesScaleTexelByDepth) {
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(entry(i, 0), 0);
        if (i < 128) {
            EXPECT_EQ(entry(0, i), 0);
        }
    }
    // An entry is row * column / 256 rounded down: 4 * 64 = 256 just reaches 1, while 4 * 63 = 252
    // stays 0.
    EXPECT_EQ(entry(255, 127), 126);
    EXPECT_EQ(entry(4, 64), 1);
    EXPECT_EQ(entry(4, 63), 0);
    EXPECT_EQ(entry(2, 127), 0);
    EXPECT_EQ(entry(200, 100), 78);
}

TEST_F(ShadeTableTest, CellColourFollowsTheDepthCue) {
    struct Case {
        int v;
        uint8_t texel;
        uint8_t colour;
    };
    // Odd depths 3 and 7 give 0 and 2 with texel 127, as the products for depths 2 and 6 do; 7 *
    // 127 / 256 would be 3.
    constexpr std::array<Case, 10> cases{{{0, 127, 0},
                                          {2, 127, 0},
                                          {3, 127, 0},
                                          {4, 63, 0},
                                          {4, 64, 1},
                                          {6, 42, 0},
                                          {7, 127, 2},
                                          {8, 35, 1},
                                          {200, 100, 78},
                                          {249, 127, 123}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v " << c.v << " texel " << int{c.texel});
        EXPECT_EQ(colour(c.v, c.texel), c.colour);
    }
}

TEST_F(ShadeTableTest, EmptyWordIsBlackWhateverTheTexel) {
    for (int texel = 0; texel < 128; ++texel) {
        r_->smokeTexture[0] = static_cast<uint8_t>(texel);
        EXPECT_EQ(tunnelCellColour(*r_, 0, 0), 0);
    }
}

}  // namespace
}  // namespace tunnel
