// The part's built-in data: its palette as tabled, the backdrop's colours
// and source picture, and the byte layout of the closing message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "indexed_png.h"
#include "layouts.h"
#include "mandel/assets/backdrop.h"
#include "mandel/assets/closing_message.h"
#include "mandel/mandel_palette.h"

namespace mandel {
namespace {

// Pins the built-in data to values written out here, so that a change in the tables or in the
// asset build shows up. The palette is checked in two parts that together cover its 256 entries,
// the backdrop first by the colours it uses and then pixel by pixel against its source PNG, and
// the closing message by its exact line breaks and ending. The tests only read constant data and
// do not depend on each other.
struct Entry {
    int entry, r, g, b;
};

// The palette is a flat run of three bytes per entry, with c as 0, 1 or 2 for red, green or blue.
// The green of entry 41 is byte 41 * 3 + 1 = 124.
int component(int entry, int c) {
    return MandelPalette[static_cast<size_t>(entry * 3 + c)];
}

TEST(MandelPaletteTable, EscapeRampBlacksAndGreys) {
    // These rows hold entries 0 to 40 and 241 to 255, with components on the DAC's 6-bit scale of
    // 0 to 63.
    const Entry table[] = {
        {0, 0, 0, 0},      {1, 21, 0, 17},    {2, 23, 0, 17},    {3, 26, 0, 18},
        {4, 29, 0, 18},    {5, 31, 0, 18},    {6, 34, 0, 17},    {7, 37, 0, 16},
        {8, 39, 0, 15},    {9, 42, 0, 14},    {10, 45, 0, 12},   {11, 48, 0, 10},
        {12, 50, 0, 7},    {13, 53, 0, 5},    {14, 56, 0, 2},    {15, 56, 0, 0},
        {16, 56, 0, 0},    {17, 57, 1, 0},    {18, 57, 3, 0},    {19, 58, 5, 0},
        {20, 58, 7, 0},    {21, 59, 9, 0},    {22, 59, 11, 0},   {23, 59, 13, 0},
        {24, 60, 15, 0},   {25, 60, 17, 0},   {26, 61, 20, 0},   {27, 61, 22, 0},
        {28, 61, 24, 0},   {29, 62, 26, 0},   {30, 62, 28, 0},   {31, 63, 31, 0},
        {32, 63, 31, 0},   {33, 63, 31, 0},   {34, 63, 32, 0},   {35, 63, 32, 0},
        {36, 63, 33, 0},   {37, 63, 33, 0},   {38, 63, 33, 0},   {39, 63, 34, 0},
        {40, 0, 0, 0},     {241, 0, 0, 0},    {242, 3, 3, 3},    {243, 7, 7, 7},
        {244, 12, 12, 12}, {245, 16, 16, 16}, {246, 20, 20, 20}, {247, 24, 24, 24},
        {248, 29, 29, 29}, {249, 33, 33, 33}, {250, 37, 37, 37}, {251, 41, 41, 41},
        {252, 46, 46, 46}, {253, 50, 50, 50}, {254, 54, 54, 54}, {255, 58, 58, 58},
    };
    for (const Entry& e : table) {
        EXPECT_EQ(component(e.entry, 0), e.r) << e.entry;
        EXPECT_EQ(component(e.entry, 1), e.g) << e.entry;
        EXPECT_EQ(component(e.entry, 2), e.b) << e.entry;
    }
}

// Entries 41 to 240, written as the ranges of entries that share a green.
TEST(MandelPaletteTable, OrangeToYellowByRanges) {
    struct Range {
        int first, last, g;
    };
    const Range ranges[] = {
        {41, 41, 34},   {42, 44, 35},   {45, 46, 36},   {47, 48, 37},   {49, 51, 38},
        {52, 53, 39},   {54, 56, 40},   {57, 58, 41},   {59, 61, 42},   {62, 63, 43},
        {64, 66, 44},   {67, 70, 45},   {71, 73, 46},   {74, 76, 47},   {77, 79, 48},
        {80, 82, 49},   {83, 86, 50},   {87, 89, 51},   {90, 92, 52},   {93, 95, 53},
        {96, 111, 54},  {112, 129, 55}, {130, 147, 56}, {148, 165, 57}, {166, 183, 58},
        {184, 201, 59}, {202, 219, 60}, {220, 237, 61}, {238, 240, 62},
    };
    int next = 41;
    for (const Range& range : ranges) {
        // A range must start right after the one before it, so no entry can be left out or listed
        // twice. The final value of 241 is where the other test's table resumes.
        ASSERT_EQ(range.first, next) << "the ranges cover 41 to 240 without a gap";
        for (int entry = range.first; entry <= range.last; ++entry) {
            EXPECT_EQ(component(entry, 0), 63) << entry;
            EXPECT_EQ(component(entry, 1), range.g) << entry;
            EXPECT_EQ(component(entry, 2), 0) << entry;
        }
        next = range.last + 1;
    }
    EXPECT_EQ(next, 241);
}

TEST(BackdropAsset, GroundIsColourOneAndLetteringUsesOnlyItsFourColours) {
    const std::vector<uint8_t> allowed = {0, 1, 62, 212, 213};
    size_t ground = 0;
    for (size_t i = 0; i < Backdrop.size(); ++i) {
        // An assertion that stops at the first stray pixel avoids up to 64000 failure messages.
        ASSERT_TRUE(std::find(allowed.begin(), allowed.end(), Backdrop[i]) != allowed.end())
            << "pixel (" << i % 320 << ", " << i / 320 << ") is " << int{Backdrop[i]};
        ground += Backdrop[i] == 1;
    }
    EXPECT_GT(ground, Backdrop.size() / 2) << "colour 1 is the ground";
    // The reverse check: a listed colour that the picture does not use fails as well.
    for (const uint8_t colour : allowed) {
        EXPECT_GT(std::count(Backdrop.begin(), Backdrop.end(), colour), 0)
            << "colour " << int{colour} << " is used";
    }
    EXPECT_EQ(Backdrop[0], 1) << "the corners are ground";
    EXPECT_EQ(Backdrop[Backdrop.size() - 1], 1);
}

// What the build made of the PNG is what the file holds, and the file's
// palette is the part's, so the picture looks in a viewer as on the screen.
TEST(BackdropAsset, BuiltDataMatchesTheSourcePicture) {
    const assetconv::PngFile png =
        assetconv::readPng(std::string(MANDEL_ASSET_DIR) + "/backdrop.png");
    ASSERT_EQ(png.image.width, 320);
    ASSERT_EQ(png.image.height, 200);
    // The form with four iterators compares the lengths too, so a size mismatch fails without
    // reading past either end.
    EXPECT_TRUE(std::equal(Backdrop.begin(), Backdrop.end(), png.image.pixels.begin(),
                           png.image.pixels.end()));
    // The PNG's palette is brought down to six bits per component first, since MandelPalette is
    // held on that scale.
    const std::vector<uint8_t> palette = assetconv::sixBitPalette(png.image, 256);
    EXPECT_TRUE(
        std::equal(palette.begin(), palette.end(), MandelPalette.begin(), MandelPalette.end()));
}

TEST(ClosingMessageAsset, LinesBrokenByLfCrLfCrAndEndedByTheDollar) {
    const std::string text(ClosingMessage.begin(), ClosingMessage.end());
    const std::string breaks = "\n\r\n\r";
    const std::string second = "If you are wondering, Yes the Mandelbrot is realtime.";
    const size_t firstEnd = text.find(breaks);
    // Without a break, npos would go into substr as the length and the whole text would pass as
    // the first line, so the test stops here.
    ASSERT_NE(firstEnd, std::string::npos);
    const std::string first = text.substr(0, firstEnd);
    EXPECT_FALSE(first.empty());
    EXPECT_LT(first.size(), 80u) << "the first line fits a text row";
    EXPECT_TRUE(
        std::all_of(first.begin(), first.end(), [](char c) { return c >= 0x20 && c < 0x7F; }));
    // The wording of the first line is left open, with only its length and characters checked
    // above; everything after it must match byte for byte.
    EXPECT_EQ(text, first + breaks + second + breaks + "$");
    // The '$' marks the end of the message, so one inside the text would cut it short.
    EXPECT_EQ(text.find('$'), text.size() - 1) << "no '$' before the end";
}

}  // namespace
}  // namespace mandel
