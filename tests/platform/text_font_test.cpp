#include "platform/text_font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>

namespace {

using Glyph = std::array<uint8_t, 16>;

const Glyph& glyph(int code) {
    return pc::textFont()[static_cast<size_t>(code)];
}

bool inked(const Glyph& g, int row) {
    return g[static_cast<size_t>(row)] != 0;
}

bool inkedInRows(const Glyph& g, int first, int last) {
    for (int row = first; row <= last; ++row) {
        if (inked(g, row)) {
            return true;
        }
    }
    return false;
}

int inkCount(const Glyph& g) {
    int n = 0;
    for (uint8_t bits : g) {
        n += std::popcount(bits);
    }
    return n;
}

// Bit 7 is the leftmost dot, bit 0 the rightmost of the 8.
bool dot(const Glyph& g, int row, int column) {
    return (g[static_cast<size_t>(row)] >> (7 - column) & 1u) != 0;
}

constexpr int baseline = 12;  // last row of a letter that does not descend
constexpr int capTop = 3;
constexpr int xHeightTop = 6;

TEST(TextFont, NulAndSpaceAreBlank) {
    EXPECT_EQ(inkCount(glyph(0x00)), 0);
    EXPECT_EQ(inkCount(glyph(0x20)), 0);
}

TEST(TextFont, PrintableAsciiGlyphsAreInkedAndAllDifferent) {
    for (int a = 0x21; a <= 0x7E; ++a) {
        EXPECT_GT(inkCount(glyph(a)), 0) << "code " << a;
        for (int b = a + 1; b <= 0x7E; ++b) {
            EXPECT_NE(glyph(a), glyph(b)) << "codes " << a << " and " << b;
        }
    }
}

// Column 7 stays clear so that, with the blank ninth column, neighbouring
// characters never touch; only the underscore runs on into the next cell.
TEST(TextFont, PrintableAsciiKeepsTheRightColumnFree) {
    for (int code = 0x21; code <= 0x7E; ++code) {
        if (code == '_') {
            continue;
        }
        for (int row = 0; row < 16; ++row) {
            EXPECT_FALSE(dot(glyph(code), row, 7)) << "code " << code << " row " << row;
        }
    }
}

TEST(TextFont, OnlyDescendingLettersReachBelowTheBaseline) {
    const std::string_view descenders = "gjpqy";
    const std::string_view others = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefhiklmnorstuvwxz0123456789";
    for (char c : descenders) {
        EXPECT_TRUE(inkedInRows(glyph(c), baseline + 1, 15)) << c;
    }
    for (char c : others) {
        EXPECT_TRUE(inked(glyph(c), baseline)) << c << " does not sit on the baseline";
        EXPECT_FALSE(inkedInRows(glyph(c), baseline + 1, 15)) << c;
    }
}

TEST(TextFont, CapitalsDigitsAndAscendersShareOneHeight) {
    const std::string_view tall = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789bdfhkl";
    for (char c : tall) {
        EXPECT_TRUE(inked(glyph(c), capTop)) << c;
        EXPECT_FALSE(inkedInRows(glyph(c), 0, capTop - 1)) << c;
    }
    const std::string_view shortLetters = "acegmnopqrsuvwxyz";
    for (char c : shortLetters) {
        EXPECT_TRUE(inked(glyph(c), xHeightTop)) << c;
        EXPECT_FALSE(inkedInRows(glyph(c), 0, xHeightTop - 1)) << c;
    }
}

TEST(TextFont, LeftmostDotIsBitSeven) {
    // The stem of L runs down the left edge and its foot points right.
    for (int row = capTop; row <= baseline; ++row) {
        EXPECT_TRUE(dot(glyph('L'), row, 0)) << row;
    }
    EXPECT_TRUE(dot(glyph('L'), baseline, 6));
    EXPECT_FALSE(dot(glyph('L'), capTop, 6));
}

TEST(TextFont, HorizontalLinesReachBothEdges) {
    for (int code : {0xC4, 0xCD}) {
        const Glyph& g = glyph(code);
        bool crosses = false;
        for (int row = 0; row < 16; ++row) {
            crosses = crosses || g[static_cast<size_t>(row)] == 0xFF;
        }
        EXPECT_TRUE(crosses) << "code " << code;
    }
}

TEST(TextFont, VerticalLinesReachTopAndBottom) {
    for (int code : {0xB3, 0xBA}) {
        EXPECT_EQ(glyph(code)[0], glyph(code)[15]) << "code " << code;
        EXPECT_NE(glyph(code)[0], 0) << "code " << code;
    }
}

// Every line character ends its lines on the cell's edges, so that joined
// characters form unbroken frames: at least two edges are touched, and a
// line leaving to the right reaches column 7 (repeated into the ninth dot).
TEST(TextFont, LineCharactersRunToTheCellEdges) {
    for (int code = 0xB3; code <= 0xDA; ++code) {
        const Glyph& g = glyph(code);
        bool left = false;
        bool right = false;
        for (int row = 0; row < 16; ++row) {
            left = left || dot(g, row, 0);
            right = right || dot(g, row, 7);
        }
        const int edges = (g[0] != 0) + (g[15] != 0) + left + right;
        EXPECT_GE(edges, 2) << "code " << code;
        if (right) {
            EXPECT_GE(code, 0xC0) << "code " << code << " would break at the ninth dot";
        }
    }
}

TEST(TextFont, BlocksAndShades) {
    for (int row = 0; row < 16; ++row) {
        const auto r = static_cast<size_t>(row);
        EXPECT_EQ(glyph(0xDB)[r], 0xFF);
        EXPECT_EQ(glyph(0xDC)[r], row >= 8 ? 0xFF : 0x00);
        EXPECT_EQ(glyph(0xDF)[r], row < 8 ? 0xFF : 0x00);
        EXPECT_EQ(glyph(0xDD)[r], 0xF0);
        EXPECT_EQ(glyph(0xDE)[r], 0x0F);
    }
    EXPECT_LT(inkCount(glyph(0xB0)), inkCount(glyph(0xB1)));
    EXPECT_LT(inkCount(glyph(0xB1)), inkCount(glyph(0xB2)));
    EXPECT_LT(inkCount(glyph(0xB2)), inkCount(glyph(0xDB)));
}

}  // namespace
