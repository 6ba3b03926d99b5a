// The vector part's scene palettes at load, against their entries written out
// here: every entry not listed is black.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vectors/records.h"

namespace vectors {
namespace {

// Flattens each palette of a freshly made record set to bytes and compares it with a full-length
// table built from the few entries its case lists. Three consecutive bytes make one colour, so an
// entry's red lies at index * 3. The table starts as zeros, so a stray non-zero byte outside the
// list fails just as a wrong listed one does.
struct Entry {
    size_t index;
    uint8_t r, g, b;
};

struct PaletteCase {
    const char* name;
    std::vector<uint8_t> loaded;
    std::vector<Entry> expected;
};

// Copying into a vector drops the size N from the type, so palettes of different lengths can share
// one case type.
template <size_t N>
std::vector<uint8_t> bytesOf(const std::array<uint8_t, N>& palette) {
    return {palette.begin(), palette.end()};
}

TEST(ScenePalettes, HoldTheirEntriesAtLoadAndBlackElsewhere) {
    const auto r = std::make_unique<VectorRecords>();
    const std::vector<PaletteCase> cases = {
        {"FirstPhasePalette",
         bytesOf(r->firstPhasePalette),
         {{1, 0, 20, 20}, {2, 20, 0, 20}, {3, 63, 63, 63}}},
        {"FallingBlocksPalette",
         bytesOf(r->fallingBlocksPalette),
         {{1, 10, 10, 30}, {2, 7, 7, 20}}},
        {"TilePalette",
         bytesOf(r->tiles.tilePalette),
         {{1, 10, 10, 30},
          {2, 7, 7, 20},
          {3, 7, 7, 20},
          {4, 30, 30, 40},
          {5, 11, 11, 35},
          {6, 10, 10, 24},
          {7, 7, 7, 20},
          {16, 0, 0, 0},
          {17, 10, 10, 30},
          {18, 7, 7, 20},
          {19, 7, 7, 20},
          {20, 44, 44, 54},
          {21, 40, 40, 50},
          {22, 37, 37, 45},
          {23, 7, 7, 20}}},
        {"SquareScenePalette",
         bytesOf(r->square.squareScenePalette),
         {{1, 10, 10, 30},
          {2, 7, 7, 20},
          {3, 7, 7, 20},
          {4, 30, 30, 40},
          {5, 2, 2, 11},
          {6, 1, 1, 8},
          {7, 7, 7, 20},
          {16, 32, 32, 42},
          {17, 32, 32, 42},
          {18, 32, 32, 42},
          {19, 32, 32, 42},
          {20, 53, 53, 53},
          {21, 8, 8, 8},
          {22, 8, 8, 8},
          {23, 53, 53, 53}}},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> expected(c.loaded.size(), 0);
        for (const Entry& e : c.expected) {
            // Checks the last of the entry's three bytes before any is written: entry 23 ends at
            // byte 71, so it needs a palette of at least 72 bytes.
            ASSERT_LT(e.index * 3 + 2, expected.size());
            expected[e.index * 3] = e.r;
            expected[e.index * 3 + 1] = e.g;
            expected[e.index * 3 + 2] = e.b;
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            // Undoes the layout for the message: byte 50 is reported as entry 16, byte 2.
            EXPECT_EQ(c.loaded[i], expected[i]) << "entry " << i / 3 << " byte " << i % 3;
        }
    }
}

}  // namespace
}  // namespace vectors
