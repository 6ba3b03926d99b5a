// Pictures into PlaneImages: the bit order, the background's inverted bits,
// the font's ink, and the GlyphTable's cells in the fontPlane.
#include "endscroll/plane_image.h"

#include <gtest/gtest.h>

#include <memory>

#include "endscroll/assets.h"
#include "endscroll/text_window.h"
#include "screen_model.h"

namespace endscroll {
namespace {

// Bit 7 is the leftmost pixel of a byte, so callers pass 7 - x % 8. The shift binds tighter than
// the mask, which leaves just the wanted bit.
bool imageBit(const PlaneImage& image, size_t byte, int bit) {
    return (image[byte] >> bit & 1) != 0;
}

TEST(PlaneImage, OnePixelLandsOnItsByteAndBit) {
    struct Case {
        int x, y;
        size_t byte;
        int bit;
    };
    // A row takes 40 bytes. Pixel 13,2 is in byte 2 * 40 + 13 / 8 = 81, and 13 % 8 = 5 puts it on
    // bit 7 - 5 = 2. The first and last cases are the two ends of the image.
    const Case cases[] = {
        {0, 0, 0, 7}, {7, 0, 0, 0}, {8, 1, 41, 7}, {13, 2, 81, 2}, {319, 199, 7999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
        // A new picture for each case, so that the pixel set by the case before does not linger.
        auto picture = std::make_unique<kit::LinearPicture>();
        (*picture)[static_cast<size_t>(c.y * 320 + c.x)] = 1;
        PlaneImage image{};
        image.fill(0xA5);  // every byte is written, none kept
        convertToPlaneImage(*picture, &fontInkBit, image);
        for (size_t i = 0; i < image.size(); ++i) {
            // The pixel's byte must hold its one bit and nothing else, and every other byte must
            // be 0, so a stray or mirrored bit fails too.
            const auto expected = static_cast<uint8_t>(i == c.byte ? 1u << c.bit : 0u);
            ASSERT_EQ(image[i], expected) << "byte " << i;
        }
    }
}

TEST(PlaneImage, BackgroundValuesGetTheInverseOfTheirLowTwoBits) {
    // Colour p0 + 2 p1 of a pixel of value v is 3 - (v mod 4).
    const int expected[] = {3, 2, 1, 0, 3, 2, 1, 0};
    // Value 6, for example, has low bits 2 and gives colour 3 - 2 = 1: plane 0 set, plane 1 clear.
    // Values 4 to 7 repeat the colours of 0 to 3, which shows that bit 2 is ignored.
    for (int v = 0; v < 8; ++v) {
        const auto pixel = static_cast<uint8_t>(v);
        const int colour =
            (backgroundPlane0Bit(pixel) ? 1 : 0) + (backgroundPlane1Bit(pixel) ? 2 : 0);
        EXPECT_EQ(colour, expected[v]) << "value " << v;
    }
}

TEST(PlaneImage, AnyFontValueButZeroIsInk) {
    EXPECT_FALSE(fontInkBit(0));
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int v = 1; v < 256; ++v) {
        ASSERT_TRUE(fontInkBit(static_cast<uint8_t>(v))) << v;
    }
}

TEST(PlaneImage, BuiltBackgroundPlanesShowColoursThreeAndTwo) {
    auto r = std::make_unique<EndScrollRecords>();
    buildBackgroundPlanes(*r);
    int figure = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const size_t byte = static_cast<size_t>(40 * y + x / 8);
            const int bit = 7 - x % 8;
            const int colour = (imageBit(r->backgroundPlane0, byte, bit) ? 1 : 0) +
                               (imageBit(r->backgroundPlane1, byte, bit) ? 2 : 0);
            const uint8_t value = BackgroundPicture[static_cast<size_t>(320 * y + x)];
            // Computed from the picture itself: a pixel of value 0 must have both plane bits set,
            // any other value only plane 1's.
            ASSERT_EQ(colour, value == 0 ? 3 : 2) << x << "," << y;
            figure += value == 0 ? 1 : 0;
        }
    }
    // Without a single pixel of value 0, the loop would pass while never having tested colour 3.
    EXPECT_GT(figure, 0);
}

TEST(PlaneImage, BuiltFontPlaneHoldsTheFontsInk) {
    auto r = std::make_unique<EndScrollRecords>();
    buildFontPlane(*r);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool ink = imageBit(r->fontPlane, static_cast<size_t>(40 * y + x / 8), 7 - x % 8);
            ASSERT_EQ(ink, FontPicture[static_cast<size_t>(320 * y + x)] != 0) << x << "," << y;
        }
    }
}

TEST(GlyphTable, OffsetsOfCellsTwentyToARow) {
    struct Case {
        int code;
        uint16_t offset;
    };
    // With k = code - 30, the offset is 1280 * (k / 20) + 2 * (k % 20): a cell is 2 bytes wide,
    // and a row of cells is 32 pixel rows of 40 bytes. The codes sit at both ends of the cell
    // rows, where a wrong row length would show.
    const Case cases[] = {
        {30, 0},    {32, 4},                      // the space is cell 2
        {49, 38},   {50, 1280}, {65, 1280 + 30},  // 'A': row 1, column 15
        {70, 2560}, {89, 2598}, {90, 3840},      {109, 3878},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlyphTable[static_cast<size_t>(c.code - 30)], c.offset) << "code " << c.code;
    }
}

TEST(GlyphTable, EveryEntryPointsAtItsCodesCellOfTheFontPicture) {
    auto r = std::make_unique<EndScrollRecords>();
    buildFontPlane(*r);
    // Codes 30 to 109 make 80 cells, four rows of twenty.
    for (int code = 30; code < 110; ++code) {
        const uint16_t g = GlyphTable[static_cast<size_t>(code - 30)];
        for (int row = 0; row < 32; ++row) {
            const size_t at = g + static_cast<size_t>(40 * row);
            // Joins the cell row's two bytes with the left one high, so pixel x of the cell is bit
            // 15 - x.
            const int bits = r->fontPlane[at] << 8 | r->fontPlane[at + 1];
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ((bits >> (15 - x) & 1) != 0,
                          test::glyphInk(static_cast<uint8_t>(code), x, row))
                    << "code " << code << " pixel " << x << "," << row;
            }
        }
    }
}

TEST(GlyphTable, CodesOutsideTheTableShowTheSpace) {
    // 29 and 110 are the nearest codes on either side of the table. Offset 4 is the cell of code
    // 32: (32 - 30) * 2.
    for (int code : {0, 29, 110, 255}) {
        EXPECT_EQ(glyphOffset(static_cast<uint8_t>(code)), 4) << code;
    }
    // A code inside the table still gets its own cell, so the fallback does not swallow valid
    // codes.
    EXPECT_EQ(glyphOffset('A'), 1280 + 30);
}

}  // namespace
}  // namespace endscroll
