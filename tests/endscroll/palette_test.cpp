// The end scroller's palettes at load, written out entry by entry: the blue
// background, the light grey text that hides the shadow, and the shadow that
// darkens the blue beneath it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "endscroll/records.h"

namespace endscroll {
namespace {

using Rgb = std::array<uint8_t, 3>;

// The range from first to last is inclusive, so a single entry has first equal to last. The rgb
// values are compared with the stored bytes as they are, and shownAs only goes into the failure
// message.
struct Entry {
    int first, last;  // the entries that share the colour
    Rgb rgb;
    const char* shownAs;
};

TEST(EndScrollerPalettes, ScrollerPaletteAtLoad) {
    // Rows are in the order of the palette's entries, not of the screen's colours: colours 0 to 7
    // use the entries of the same number, while colour c from 8 up uses entry c + 8, so colour 12
    // is checked at entry 20.
    const Entry table[] = {
        {0, 0, {0, 0, 0}, "colour 0: the gap of the assemble-in"},
        {1, 1, {0, 0, 0}, "colour 1"},
        {2, 2, {0, 0, 20}, "colour 2: background field"},
        {3, 3, {0, 0, 28}, "colour 3: background figure"},
        {4, 4, {54, 54, 54}, "colour 4: text over colour 0"},
        {5, 5, {56, 56, 56}, "colour 5: text over colour 1"},
        {6, 6, {58, 58, 58}, "colour 6: text over the field"},
        {7, 7, {63, 63, 63}, "colour 7: text over the figure"},
        {8, 15, {0, 0, 0}, "never shown in mode 0Dh"},
        {16, 16, {0, 0, 8}, "colour 8: shadow over colour 0"},
        {17, 17, {0, 0, 10}, "colour 9: shadow over colour 1"},
        {18, 18, {0, 0, 13}, "colour 10: shadow over the field"},
        {19, 19, {0, 0, 16}, "colour 11: shadow over the figure"},
        {20, 20, {54, 54, 54}, "colour 12: text over shadow over colour 0"},
        {21, 21, {56, 56, 56}, "colour 13: text over shadow over colour 1"},
        {22, 22, {58, 58, 58}, "colour 14: text over shadow over the field"},
        {23, 23, {63, 63, 63}, "colour 15: text over shadow over the figure"},
    };
    const auto records = std::make_unique<EndScrollRecords>();
    // 24 entries of three bytes. This has to stop the test on failure, because the loop below
    // indexes up to byte 23 * 3 + 2 = 71.
    ASSERT_EQ(records->scrollerPalette.size(), 72u);
    int next = 0;
    for (const Entry& e : table) {
        ASSERT_EQ(e.first, next) << "the table covers entries 0 to 23 without a gap";
        for (int entry = e.first; entry <= e.last; ++entry) {
            // Components lie together, red first: the blue of entry 19 is byte 19 * 3 + 2 = 59,
            // expected to be 16.
            for (size_t c = 0; c < 3; ++c) {
                EXPECT_EQ(records->scrollerPalette[static_cast<size_t>(entry) * 3 + c], e.rgb[c])
                    << "entry " << entry << " (" << e.shownAs << ") component " << c;
            }
        }
        // After the row for entries 8 to 15 the next row must start at 16, so an overlap fails as
        // well as a gap.
        next = e.last + 1;
    }
    // The check inside the loop cannot notice rows missing from the end of the table; this one
    // does.
    EXPECT_EQ(next, 24);
}

TEST(EndScrollerPalettes, BlackPalette24IsAllBlack) {
    const auto records = std::make_unique<EndScrollRecords>();
    ASSERT_EQ(records->blackPalette24.size(), 72u);
    for (size_t i = 0; i < records->blackPalette24.size(); ++i) {
        EXPECT_EQ(records->blackPalette24[i], 0) << "byte " << i;
    }
}

}  // namespace
}  // namespace endscroll
