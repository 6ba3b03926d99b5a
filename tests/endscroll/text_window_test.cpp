// The text window on a Machine in mode 0Dh: where each cell's text and
// shadow land, that the copy is opaque, the shadow's top rows, the lines the
// last frame reads, and the scroll position frame by frame.
#include "endscroll/text_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "endscroll/end_scroller_flow.h"
#include "endscroll/plane_image.h"
#include "kit/vga_registers.h"
#include "platform/machine.h"

namespace endscroll {
namespace {

constexpr int firstRow = -32;  // page rows scanned: from page A's top row of memory
constexpr int lastRow = 263;   // to past the lowest row the window can write
constexpr uint8_t solid = 'A';

struct Box {
    int top = 1 << 20, bottom = -(1 << 20), left = 1 << 20, right = -(1 << 20);
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "rows " << b.top << "-" << b.bottom << " pixels " << b.left << "-" << b.right;
}

class TextWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        m_.biosSetVideoMode(0x0D);
        r_ = std::make_unique<EndScrollRecords>();
        text_ = std::make_unique<EndTextLines>();
        text_->fill(' ');
    }

    uint16_t offsetOf(int row, int byteColumn) const {
        return static_cast<uint16_t>(r_->pages.drawOffset + 40 * row + byteColumn);
    }
    uint8_t byteAt(int plane, int row, int byteColumn) const {
        return m_.planeByte(plane, offsetOf(row, byteColumn));
    }
    // Every byte of the scanned rows of the planes in `mask`.
    void fillRows(uint8_t mask, uint8_t value) {
        kit::vga::setMapMask(m_, mask);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int b = 0; b < 40; ++b) {
                m_.write8(offsetOf(row, b), value);
            }
        }
    }
    // The bounding box of the set bits of one plane, in page rows and pixels.
    Box inkBox(int plane) const {
        Box box;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int x = 0; x < 320; ++x) {
                if ((byteAt(plane, row, x / 8) >> (7 - x % 8) & 1) != 0) {
                    box = {std::min(box.top, row), std::max(box.bottom, row), std::min(box.left, x),
                           std::max(box.right, x)};
                }
            }
        }
        return box;
    }
    // A font whose only ink is the cell of `code`, filled.
    void useSolidGlyph(uint8_t code) {
        r_->fontPlane.fill(0);
        const uint16_t g = glyphOffset(code);
        for (int row = 0; row < 32; ++row) {
            r_->fontPlane[g + static_cast<size_t>(40 * row)] = 0xFF;
            r_->fontPlane[g + static_cast<size_t>(40 * row) + 1] = 0xFF;
        }
    }
    void scrollTo(uint16_t lineCount, uint16_t scrollRow) {
        r_->lineCount = lineCount;
        r_->textOffset = static_cast<uint16_t>(19 * lineCount);
        r_->scrollRow = scrollRow;
    }
    void put(int line, int column, uint8_t code) {
        (*text_)[static_cast<size_t>(19 * line + column)] = code;
    }

    pc::Machine m_;
    std::unique_ptr<EndScrollRecords> r_;
    std::unique_ptr<EndTextLines> text_;
};

TEST_F(TextWindow, EachCellsTextAndShadowLandWhereTheWindowPutsThem) {
    struct Case {
        uint16_t page;
        int windowLine, column, scrollRow;
    };
    const Case cases[] = {
        {pageA, 0, 0, 0},  {pageA, 0, 18, 0}, {pageA, 7, 5, 31},
        {pageA, 0, 3, 31}, {pageB, 3, 9, 17}, {pageB, 7, 18, 0},
    };
    useSolidGlyph(solid);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.windowLine << " column " << c.column
                                        << " scrollRow " << c.scrollRow);
        r_->pages.drawOffset = c.page;
        fillRows(textPlaneMask | shadowPlaneMask, 0);
        text_->fill(' ');
        put(10 + c.windowLine, c.column, solid);
        scrollTo(10, static_cast<uint16_t>(c.scrollRow));
        drawScrollerFrame(m_, *r_, *text_);
        const int top = 32 * c.windowLine - c.scrollRow;
        const int left = 8 + 16 * c.column;
        EXPECT_EQ(inkBox(2), (Box{top, top + 31, left, left + 15}));
        EXPECT_EQ(inkBox(3), (Box{top + 5, top + 36, left + 8, left + 23}));
    }
}

TEST_F(TextWindow, TextBeginsOnPixel8AndTheShadowOfColumn18EndsOnPixel319) {
    useSolidGlyph(solid);
    text_->fill(solid);
    r_->pages.drawOffset = pageA;
    fillRows(textPlaneMask | shadowPlaneMask, 0x5A);
    drawScrollerFrame(m_, *r_, *text_);
    for (int row = 5; row < 200; ++row) {
        SCOPED_TRACE(row);
        // Plane 2: bytes 1 to 38, pixels 8 to 311; bytes 0 and 39 never written.
        ASSERT_EQ(byteAt(2, row, 0), 0x5A);
        ASSERT_EQ(byteAt(2, row, 1), 0xFF);  // pixel 8 is its bit 7
        ASSERT_EQ(byteAt(2, row, 38), 0xFF);
        ASSERT_EQ(byteAt(2, row, 39), 0x5A);
        // Plane 3: bytes 2 to 39, pixels 16 to 319; bytes 0 and 1 never written.
        ASSERT_EQ(byteAt(3, row, 0), 0x5A);
        ASSERT_EQ(byteAt(3, row, 1), 0x5A);
        ASSERT_EQ(byteAt(3, row, 2), 0xFF);
        ASSERT_EQ(byteAt(3, row, 39), 0xFF);  // pixel 319 is its bit 0
    }
}

TEST_F(TextWindow, CellsWithoutInkClearTheirAreaInBothPlanes) {
    buildFontPlane(*r_);
    // The space, a mark without a glyph, the table's first code and a small
    // letter: none has ink.
    const uint8_t blanks[] = {' ', '#', 30, 'a', 109};
    for (int line = 0; line < 67; ++line) {
        for (int c = 0; c < 19; ++c) {
            put(line, c, blanks[static_cast<size_t>(line + c) % std::size(blanks)]);
        }
    }
    r_->pages.drawOffset = pageB;
    fillRows(backgroundPlane0Mask | backgroundPlane1Mask, 0x33);
    fillRows(textPlaneMask | shadowPlaneMask, 0xFF);
    scrollTo(20, 7);
    drawScrollerFrame(m_, *r_, *text_);
    // The window spans page rows -7 to 248 of plane 2, -2 to 253 of plane 3.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int b = 0; b < 40; ++b) {
            SCOPED_TRACE(testing::Message() << "row " << row << " byte " << b);
            const bool textCell = row >= -7 && row <= 248 && b >= 1 && b <= 38;
            const bool shadowCell = row >= -2 && row <= 253 && b >= 2;
            ASSERT_EQ(byteAt(2, row, b), textCell ? 0 : 0xFF);
            ASSERT_EQ(byteAt(3, row, b), shadowCell ? 0 : 0xFF);
            ASSERT_EQ(byteAt(0, row, b), 0x33);
            ASSERT_EQ(byteAt(1, row, b), 0x33);
        }
    }
}

TEST_F(TextWindow, ShadowTopRowsComeFromTheLineAboveTheWindow) {
    // While scrollRow is 0 to 4 the window's shadow starts below page row 0;
    // page rows 0 to 4 - scrollRow take the bottom of the line above's shadow.
    useSolidGlyph(solid);
    put(0, 4, solid);
    r_->pages.drawOffset = pageA;
    for (uint16_t s = 0; s <= 5; ++s) {
        SCOPED_TRACE(testing::Message() << "scrollRow " << s);
        fillRows(textPlaneMask | shadowPlaneMask, 0x5A);
        scrollTo(1, s);
        drawScrollerFrame(m_, *r_, *text_);
        for (int row = firstRow; row < 5 - s; ++row) {
            for (int b = 2; b < 40; ++b) {
                const bool shadowOfLine0 = row >= 0 && (b == 10 || b == 11);
                const uint8_t expected = row < 0 ? 0x5A : shadowOfLine0 ? 0xFF : 0x00;
                ASSERT_EQ(byteAt(3, row, b), expected) << "row " << row << " byte " << b;
            }
        }
        // The rows above the page keep what they held.
        EXPECT_EQ(byteAt(3, -1, 10), 0x5A);
    }
    // Above line 0 there is nothing: the rows are cleared.
    fillRows(shadowPlaneMask, 0x5A);
    scrollTo(0, 2);
    drawScrollerFrame(m_, *r_, *text_);
    for (int row = 0; row <= 2; ++row) {
        for (int b = 2; b < 40; ++b) {
            ASSERT_EQ(byteAt(3, row, b), 0) << "row " << row << " byte " << b;
        }
    }
}

// A font whose cell for code c holds c and the cell row in its two bytes, so
// that every copied row tells which character and row it came from.
void useLabelledFont(EndScrollRecords& r) {
    for (int code = 30; code < 110; ++code) {
        const uint16_t g = glyphOffset(static_cast<uint8_t>(code));
        for (int row = 0; row < 32; ++row) {
            r.fontPlane[g + static_cast<size_t>(40 * row)] = static_cast<uint8_t>(code);
            r.fontPlane[g + static_cast<size_t>(40 * row) + 1] = static_cast<uint8_t>(row);
        }
    }
}

TEST_F(TextWindow, LastFrameDrawsLines53To60) {
    useLabelledFont(*r_);
    for (int line = 0; line < 67; ++line) {
        for (int c = 0; c < 19; ++c) {
            put(line, c, static_cast<uint8_t>(40 + line));
        }
    }
    r_->pages.drawOffset = pageA;
    fillRows(textPlaneMask, 0x00);
    scrollTo(53, 31);
    kit::vga::setMapMask(m_, textPlaneMask);
    drawTextWindow(m_, *r_, textDisplacement, *text_);
    for (int l = 0; l < 8; ++l) {
        for (int row = 0; row < 32; ++row) {
            const int pageRow = 32 * l + row - 31;
            for (int c = 0; c < 19; ++c) {
                ASSERT_EQ(byteAt(2, pageRow, 1 + 2 * c), 40 + 53 + l) << "line " << l;
                ASSERT_EQ(byteAt(2, pageRow, 2 + 2 * c), row) << "line " << l;
            }
        }
    }
    EXPECT_EQ(byteAt(2, 225, 1), 0);  // nothing of line 61
}

TEST_F(TextWindow, LinesPastTheEndOfTheTextShowAsSpaces) {
    useLabelledFont(*r_);
    for (int line = 0; line < 67; ++line) {
        for (int c = 0; c < 19; ++c) {
            put(line, c, 'X');
        }
    }
    r_->pages.drawOffset = pageA;
    scrollTo(62, 0);  // window lines 5 to 7 would be lines 67 to 69
    kit::vga::setMapMask(m_, textPlaneMask);
    drawTextWindow(m_, *r_, textDisplacement, *text_);
    for (int l = 0; l < 8; ++l) {
        EXPECT_EQ(byteAt(2, 32 * l + 3, 5), l < 5 ? 'X' : ' ') << "line " << l;
    }
}

TEST(ScrollPosition, FrameNDrawsLineNDiv32AtRowNMod32) {
    EndScrollRecords r;
    const int checked[] = {0, 1, 31, 32, 33, 1000, 1726, 1727};
    int n = 0;
    for (int target : checked) {
        for (; n < target; ++n) {
            advanceScroll(r);
        }
        EXPECT_EQ(r.lineCount, n / 32) << "frame " << n;
        EXPECT_EQ(r.scrollRow, n % 32) << "frame " << n;
        EXPECT_EQ(r.textOffset, 19 * (n / 32)) << "frame " << n;
    }
    advanceScroll(r);  // after the last frame
    EXPECT_EQ(r.lineCount, 54);
    EXPECT_EQ(r.scrollRow, 0);
    EXPECT_EQ(r.textOffset, 1026);
}

}  // namespace
}  // namespace endscroll
