// The rotozoomer's texture and palette: what the program relies on them for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "indexed_png.h"
#include "layouts.h"
#include "vectors/assets/rotozoom_texture.h"
#include "vectors/records.h"

namespace vectors {
namespace {

// The colours are written out again on purpose, apart from texgen's table,
// so that a change to either shows here.
TEST(RotozoomAssets, PaletteIsBlackBut33To47) {
    constexpr std::array<std::array<uint8_t, 3>, 15> colours{{
        {63, 63, 63},
        {39, 29, 27},
        {5, 23, 40},
        {20, 20, 26},
        {63, 13, 34},
        {63, 31, 44},
        {53, 37, 31},
        {60, 44, 38},
        {63, 46, 41},
        {63, 24, 37},
        {13, 21, 35},
        {62, 39, 39},
        {63, 30, 29},
        {31, 31, 33},
        {54, 54, 57},
    }};
    for (size_t e = 0; e < 256; ++e) {
        for (size_t c = 0; c < 3; ++c) {
            const uint8_t expected = e >= 33 && e <= 47 ? colours[e - 33][c] : 0;
            ASSERT_EQ(RotozoomPalette[e * 3 + c], expected) << "entry " << e;
        }
    }
}

TEST(RotozoomAssets, TextureUsesColourZeroAnd33To47Only) {
    ASSERT_EQ(RotozoomTexture.size(), 256u * 200u);
    std::set<uint8_t> used(RotozoomTexture.begin(), RotozoomTexture.end());
    for (const uint8_t c : used) {
        EXPECT_TRUE(c == 0 || (c >= 33 && c <= 47)) << int{c};
    }
    // A picture, not a flat field: most of the colours appear.
    EXPECT_GE(used.size(), 12u);
}

TEST(RotozoomAssets, StoreRowsBelowThePictureAreColourZero) {
    const auto r = std::make_unique<VectorRecords>();
    const TextureStore& store = r->rotozoomTexture;
    EXPECT_TRUE(std::equal(RotozoomTexture.begin(), RotozoomTexture.end(), store.begin()));
    EXPECT_TRUE(
        std::all_of(store.begin() + 200 * 256, store.end(), [](uint8_t c) { return c == 0; }));
}

TEST(RotozoomAssets, ClosestZoomShowsMoreThanOneColour) {
    // Frame 1 shows only texels (99..100, 99..100), each some 170 pixels wide.
    std::set<uint8_t> centre;
    for (size_t row = 99; row <= 100; ++row) {
        for (size_t column = 99; column <= 100; ++column) {
            centre.insert(RotozoomTexture[row * 256 + column]);
        }
    }
    EXPECT_GE(centre.size(), 2u);
    EXPECT_EQ(centre.count(0), 0u);
}

// What the build made of the PNG is what the file holds, palette included.
TEST(RotozoomAssets, BuiltDataMatchesTheSourcePicture) {
    const assetconv::PngFile png =
        assetconv::readPng(std::string(VECTORS_ASSET_DIR) + "/rotozoom_texture.png");
    ASSERT_EQ(png.image.width, 256);
    ASSERT_EQ(png.image.height, 200);
    EXPECT_TRUE(
        std::equal(png.image.pixels.begin(), png.image.pixels.end(), RotozoomTexture.begin()));
    const std::vector<uint8_t> palette = assetconv::sixBitPalette(png.image, 256);
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), RotozoomPalette.begin()));
}

}  // namespace
}  // namespace vectors
