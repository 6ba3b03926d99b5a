// The built-in pictures and palettes keep what the show relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "indexed_png.h"
#include "layouts.h"
#include "picshow/pictures.h"
#include "picture_pixels.h"

namespace picshow {
namespace {

TEST(PicshowAssets, PaletteTopsOutAtFortyThree) {
    // The fade-in is complete after 43 fade steps, not before.
    EXPECT_EQ(*std::max_element(PicturePalette.begin(), PicturePalette.end()), 43);
}

TEST(PicshowAssets, HandOverPaletteDiffersInEntry254Alone) {
    for (size_t i = 0; i < HandOverPalette.size(); ++i) {
        if (i / 3 == 254) {
            EXPECT_EQ(HandOverPalette[i], 63) << i;
        } else {
            EXPECT_EQ(HandOverPalette[i], PicturePalette[i]) << i;
        }
    }
}

TEST(PicshowAssets, SecondPictureNeverUsesColour254) {
    for (const PlanarPicture& half : SecondPicture) {
        EXPECT_EQ(std::count(half.begin(), half.end(), 254), 0);
    }
}

// What the build made of the PNG files is what the files hold.
TEST(PicshowAssets, BuiltDataMatchesTheSourcePictures) {
    const std::string dir = PICSHOW_ASSET_DIR;
    const assetconv::PngFile first = assetconv::readPng(dir + "/first_picture.png");
    const assetconv::PngFile second = assetconv::readPng(dir + "/second_picture.png");
    ASSERT_EQ(first.image.width, 320);
    ASSERT_EQ(first.image.height, 400);
    // Both files carry the pictures' palette, so each looks in a viewer as
    // on the screen (the second never uses entry 254, the hand-over's white).
    for (const assetconv::PngFile* file : {&first, &second}) {
        const std::vector<uint8_t> palette = assetconv::sixBitPalette(file->image, 256);
        EXPECT_TRUE(std::equal(palette.begin(), palette.end(), PicturePalette.begin(),
                               PicturePalette.end()));
    }
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 320; ++x) {
            const size_t at = static_cast<size_t>(y * 320 + x);
            ASSERT_EQ(test::pixelOf(FirstPicture, x, y), first.image.pixels[at]) << x << "," << y;
            ASSERT_EQ(test::pixelOf(SecondPicture, x, y), second.image.pixels[at]) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace picshow
