// The end scroller's built-in assets keep every rule the program states
// about them, and the build's data is what the source files hold.
#include "endscroll/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "indexed_png.h"
#include "screen_model.h"

namespace endscroll {
namespace {

std::string line(int n) {
    return std::string(EndText.begin() + 19 * n, EndText.begin() + 19 * n + 19);
}
bool blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}
// An all-blank line gives -1 here, npos cast to int, and 19 from rightMargin. That difference of
// 20 fails the centring checks, so a blank line can't pass as centred.
int leftMargin(const std::string& s) {
    return static_cast<int>(s.find_first_not_of(' '));
}
int rightMargin(const std::string& s) {
    return 18 - static_cast<int>(s.find_last_not_of(' '));
}
bool filled(const std::string& s) {
    return s.front() != ' ' && s.back() != ' ';
}

// Scans the 16 by 32 cell and stops at the first inked pixel; only a wholly empty cell costs all
// 512 lookups.
bool cellHasInk(int code) {
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (test::glyphInk(static_cast<uint8_t>(code), x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Wider than the set the end text may use: the font also draws marks such as & and ? that the text
// test refuses.
const std::string inkedMarks = "!&(),-./:;<=>?\"";

bool shouldHaveInk(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           inkedMarks.find(static_cast<char>(code)) != std::string::npos;
}

TEST(EndTextAsset, HoldsOnlyTheSpaceCapitalsDigitsAndItsMarks) {
    const std::string allowed = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!()-.:";
    for (size_t i = 0; i < EndText.size(); ++i) {
        // The font tests cover codes 30 to 109, so the range is settled before the code is used to
        // look up a cell below.
        ASSERT_GE(EndText[i], 30) << "byte " << i;
        ASSERT_LE(EndText[i], 109) << "byte " << i;
        ASSERT_NE(allowed.find(static_cast<char>(EndText[i])), std::string::npos) << "byte " << i;
        if (EndText[i] != ' ') {
            ASSERT_TRUE(cellHasInk(EndText[i])) << "byte " << i;
        }
    }
}

TEST(EndTextAsset, BlankAndTextLinesWhereTheLayoutPutsThem) {
    const std::set<int> textLines = {7,  9,  11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 25, 26,
                                     27, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 45, 46, 52};
    for (int n = 0; n < 67; ++n) {
        // Works both ways: text on an unlisted line fails, and so does a listed line that is
        // blank.
        EXPECT_EQ(blank(line(n)), textLines.count(n) == 0)
            << "line " << n << " '" << line(n) << "'";
    }
}

TEST(EndTextAsset, TitleHeadingAndSloganAreCentred) {
    for (int n : {7, 9, 30, 52}) {
        // With 19 columns, text of even length can't be centred exactly: 8 characters leave 11
        // spaces, split 5 and 6, hence the tolerance of 1.
        EXPECT_LE(std::abs(leftMargin(line(n)) - rightMargin(line(n))), 1) << "line " << n;
    }
    for (int n = 33; n <= 41; ++n) {
        // A difference of 2 lets text of odd length sit one column off centre, such as margins of
        // 3 and 5.
        EXPECT_LE(std::abs(leftMargin(line(n)) - rightMargin(line(n))), 2) << "line " << n;
    }
}

TEST(EndTextAsset, MessageAndAppealFillEveryColumn) {
    int doubleGaps = 0;
    int brokenWords = 0;
    for (int n = 11; n <= 18; ++n) {
        const std::string s = line(n);
        EXPECT_TRUE(filled(s)) << "line " << n << " '" << s << "'";
        EXPECT_EQ(s.find("   "), std::string::npos) << "line " << n;
        // Counts lines that hold a double gap, not the gaps themselves.
        doubleGaps += s.find("  ") != std::string::npos ? 1 : 0;
        // A word broken over the line end: a hyphen straight after a letter,
        // and a letter starting the next line.
        if (n < 18 && s.back() == '-' && std::isalpha(s[17]) && std::isalpha(line(n + 1)[0])) {
            ++brokenWords;
        }
    }
    EXPECT_GE(doubleGaps, 1);
    EXPECT_EQ(brokenWords, 1);
    for (int n = 25; n <= 27; ++n) {
        EXPECT_TRUE(filled(line(n))) << "line " << n << " '" << line(n) << "'";
    }
}

TEST(EndTextAsset, CreditsAreRoleDotsAndNameToTheLastColumn) {
    for (int n = 20; n <= 22; ++n) {
        const std::string s = line(n);
        SCOPED_TRACE(s);
        // Looks for two dots in a row, so a single full stop in the role does not count as the
        // leader.
        const size_t dots = s.find("..");
        ASSERT_NE(dots, std::string::npos);
        ASSERT_GT(dots, 0u);
        EXPECT_TRUE(std::isalpha(s[0]));
        const size_t name = s.find_first_not_of('.', dots);
        // Must hold before the next check, which uses name as an offset from begin(). With dots in
        // columns 5-9, name is 10 and columns 10-18 are checked.
        ASSERT_NE(name, std::string::npos);
        EXPECT_TRUE(std::all_of(s.begin() + static_cast<long>(name), s.end(),
                                [](char c) { return std::isalpha(c) || c == ' '; }));
        EXPECT_NE(s.back(), ' ');
    }
}

TEST(FontAsset, InkInTheCellsOfDigitsCapitalsAndMarksAlone) {
    // Codes without a glyph must be empty too, among them 30 to 32 and the lower-case letters up
    // to 109.
    for (int code = 30; code < 110; ++code) {
        EXPECT_EQ(cellHasInk(code), shouldHaveInk(code)) << "code " << code;
    }
}

TEST(FontAsset, EveryCellKeepsItsTopTwoAndBottomTwoRowsFree) {
    for (int code = 30; code < 110; ++code) {
        // Ink is confined to rows 2-29, so two cells stacked directly keep at least four empty
        // rows between their glyphs.
        for (int y : {0, 1, 30, 31}) {
            for (int x = 0; x < 16; ++x) {
                ASSERT_FALSE(test::glyphInk(static_cast<uint8_t>(code), x, y))
                    << "code " << code << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(FontAsset, NoTwoGlyphsAlike) {
    std::set<std::vector<bool>> seen;
    for (int code = 30; code < 110; ++code) {
        // Cells without ink are all identical and would be reported as duplicates, so they are
        // left out.
        if (!shouldHaveInk(code)) {
            continue;
        }
        std::vector<bool> cell;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 16; ++x) {
                cell.push_back(test::glyphInk(static_cast<uint8_t>(code), x, y));
            }
        }
        EXPECT_TRUE(seen.insert(cell).second) << "code " << code;
    }
}

TEST(BackgroundAsset, TwoValuesWithTheFieldAbout78Percent) {
    size_t field = 0;
    for (uint8_t v : BackgroundPicture) {
        ASSERT_LE(v, 1);
        // The values are only 0 and 1, so the sum is the number of field pixels. The limits below
        // put it between 48000 and 51840 of the 64000.
        field += v;
    }
    const double share = static_cast<double>(field) / static_cast<double>(BackgroundPicture.size());
    EXPECT_GT(share, 0.75);
    EXPECT_LT(share, 0.81);
}

TEST(BackgroundAsset, OrnamentInTheMiddleOnAPlainField) {
    // Each limit starts beyond the opposite edge, so the first ornament pixel sets all four. With
    // no such pixel, right stays -1 and the assertion after the loops stops the test.
    int left = 320, right = -1, top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (BackgroundPicture[static_cast<size_t>(320 * y + x)] == 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0);
    // The figure stays off the edges, its box centred on the screen.
    EXPECT_GT(left, 0);
    EXPECT_LT(right, 319);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, 199);
    // left + right is twice the box's centre, which avoids halves: columns 100 to 219 give exactly
    // 319. The tolerance of 2 allows the centre to be one pixel off.
    EXPECT_LE(std::abs((left + right) - 319), 2);
    EXPECT_LE(std::abs((top + bottom) - 199), 2);
}

// A failed ASSERT returns from this helper only, so the caller still goes on to compare the
// remaining assets.
void expectPictureMatchesFile(const std::array<uint8_t, 64000>& picture, const std::string& file) {
    const assetconv::PngFile png =
        assetconv::readPng(std::string(ENDSCROLL_ASSET_DIR) + "/" + file);
    ASSERT_EQ(png.image.width, 320);
    ASSERT_EQ(png.image.height, 200);
    // Given both end iterators, std::equal compares the lengths as well, so a pixel buffer of
    // another size fails instead of being read past its end.
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), png.image.pixels.begin(),
                           png.image.pixels.end()));
}

TEST(BuiltAssets, MatchTheirSourceFiles) {
    expectPictureMatchesFile(BackgroundPicture, "background_picture.png");
    expectPictureMatchesFile(FontPicture, "font_picture.png");
    std::ifstream in(std::string(ENDSCROLL_ASSET_DIR) + "/end_text.txt");
    std::string text, l;
    // getline drops the newline, so the lines join up as they do in EndText. Each line in the file
    // must therefore keep its trailing spaces: one trimmed space shifts all that follows and the
    // comparison fails. A file that can't be opened leaves text empty, which fails too.
    while (std::getline(in, l)) {
        text += l;
    }
    EXPECT_EQ(text, std::string(EndText.begin(), EndText.end()));
}

}  // namespace
}  // namespace endscroll
