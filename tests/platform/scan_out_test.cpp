// Each display layout the programs use, checked pixel by pixel in the frames
// the scan-out hands to a probe.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"
#include "tests/support/frame_capture.h"

namespace vga = pc::vga;

namespace {

using pctest::CapturedFrame;
using pctest::dacRgb;
using pctest::nextFrame;
using pctest::setMapMask;
using pctest::writeIndexed;

// A colour for each pixel that tells its place: different in x and in y.
uint8_t patternColour(int x, int y) {
    return static_cast<uint8_t>((x / 4 + y * 7) & 0xFF);
}

TEST(ScanOut, Chained13hShowsEachPixelAsTwoByTwoDots) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            m.write8(static_cast<uint16_t>(320 * y + x), patternColour(x, y));
        }
    }
    const CapturedFrame f = nextFrame(m);
    pctest::saveIfAsked(f, "chained13h");
    ASSERT_EQ(f.width, 640);
    ASSERT_EQ(f.height, 400);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {319, 0}, {5, 1}, {160, 100}, {319, 199}}) {
        const auto want = dacRgb(m, patternColour(x, y));
        EXPECT_EQ(f.at(2 * x, 2 * y), want) << x << "," << y;
        EXPECT_EQ(f.at(2 * x + 1, 2 * y + 1), want) << x << "," << y;
    }
}

TEST(ScanOut, Unchained320x200ShowsThePageAtTheStartAddress) {
    pc::Machine m;
    pctest::setUnchained320x200(m);
    // Page A: colour by column; page B at 3E80h: colour by row, plus 100.
    for (int plane = 0; plane < 4; ++plane) {
        setMapMask(m, static_cast<uint8_t>(1 << plane));
        for (int y = 0; y < 200; ++y) {
            for (int b = 0; b < 80; ++b) {
                const int x = 4 * b + plane;
                m.write8(static_cast<uint16_t>(80 * y + b), static_cast<uint8_t>(x & 0xFF));
                m.write8(static_cast<uint16_t>(0x3E80 + 80 * y + b),
                         static_cast<uint8_t>(100 + y / 2));
            }
        }
    }
    const CapturedFrame a = nextFrame(m);
    pctest::saveIfAsked(a, "unchained_page_a");
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 7}, {3, 199}, {257, 50}, {319, 199}}) {
        EXPECT_EQ(a.at(2 * x, 2 * y + 1), dacRgb(m, x & 0xFF)) << x << "," << y;
    }
    pctest::setStartAddress(m, 0x3E80);
    const CapturedFrame b = nextFrame(m);
    pctest::saveIfAsked(b, "unchained_page_b");
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 9}, {318, 120}, {319, 199}}) {
        EXPECT_EQ(b.at(2 * x + 1, 2 * y), dacRgb(m, 100 + y / 2)) << x << "," << y;
    }
}

// After 13h, chained pixel A sits in plane A & 3 at offset A & FFFCh; turned
// unchained with byte addressing, old pixel (x0, y0) shows on row
// 4 y0 + x0 / 80, column 16 ((x0 / 4) mod 20) + x0 mod 4.
TEST(ScanOut, ChainedPictureReadUnchainedSpreadsAsAVgaShowsIt) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    for (int a = 0; a < 64000; ++a) {
        m.write8(static_cast<uint16_t>(a), static_cast<uint8_t>(1 + a % 200));
    }
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0x06);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd, 0x0E);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0x00);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl, 0xE3);
    const CapturedFrame f = nextFrame(m);
    for (const auto& [x0, y0] : {std::pair{0, 0}, {5, 0}, {83, 1}, {319, 10}, {200, 49}}) {
        const int row = 4 * y0 + x0 / 80;
        const int col = 16 * ((x0 / 4) % 20) + x0 % 4;
        EXPECT_EQ(f.at(2 * col, 2 * row), dacRgb(m, 1 + (320 * y0 + x0) % 200)) << x0 << "," << y0;
    }
}

TEST(ScanOut, The400LineLayoutShowsEveryRowOnce) {
    pc::Machine m;
    pctest::setUnchained320x400(m);
    for (int plane = 0; plane < 4; ++plane) {
        setMapMask(m, static_cast<uint8_t>(1 << plane));
        for (int y = 0; y < 400; ++y) {
            for (int b = 0; b < 80; ++b) {
                m.write8(static_cast<uint16_t>(80 * y + b), patternColour(4 * b + plane, y));
                // The second page, from 32000 on, in colour 255 - ...
                m.write8(static_cast<uint16_t>(32000 + 80 * y + b),
                         static_cast<uint8_t>(255 - patternColour(4 * b + plane, y)));
            }
        }
    }
    const CapturedFrame f = nextFrame(m);
    pctest::saveIfAsked(f, "unchained400");
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {2, 2}, {319, 399}, {123, 201}}) {
        EXPECT_EQ(f.at(2 * x, y), dacRgb(m, patternColour(x, y))) << x << "," << y;
        EXPECT_EQ(f.at(2 * x + 1, y), dacRgb(m, patternColour(x, y))) << x << "," << y;
    }
    pctest::setStartAddress(m, 32000);
    const CapturedFrame g = nextFrame(m);
    EXPECT_EQ(g.at(2 * 17, 333), dacRgb(m, 255 - patternColour(17, 333)));
}

// Mode 0Dh: eight pixels a byte, bit 7 leftmost, plane n colour bit n, colours
// through the BIOS attribute palette: 0-7 to DAC 0-7, 8-15 to DAC 16-23.
class Mode0Dh : public ::testing::Test {
  protected:
    void SetUp() override {
        m.biosSetVideoMode(0x0D);
        for (uint8_t i = 0; i < 24; ++i) {
            pctest::setDacEntry(m, i, static_cast<uint8_t>(i * 2), static_cast<uint8_t>(63 - i),
                                static_cast<uint8_t>(i % 4 * 16));
        }
    }
    // Puts colour c at pixel (x, y) of rows `rowBytes` long.
    void plot(int x, int y, uint8_t c, int rowBytes) {
        const auto offset = static_cast<uint16_t>(rowBytes * y + x / 8);
        const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
        for (int p = 0; p < 4; ++p) {
            writeIndexed(m, vga::graphicsIndexPort, vga::gcReadMapSelect, static_cast<uint8_t>(p));
            const uint8_t old = m.read8(offset);
            setMapMask(m, static_cast<uint8_t>(1 << p));
            m.write8(offset, ((c >> p) & 1) != 0 ? static_cast<uint8_t>(old | bit)
                                                 : static_cast<uint8_t>(old & ~bit));
        }
    }
    pc::Machine m;
};

TEST_F(Mode0Dh, FortyByteRowsAndTheAttributeMapping) {
    plot(0, 0, 9, 40);
    plot(1, 0, 7, 40);
    plot(319, 199, 15, 40);
    plot(100, 50, 8, 40);
    const CapturedFrame f = nextFrame(m);
    pctest::saveIfAsked(f, "mode0d");
    EXPECT_EQ(f.at(0, 0), dacRgb(m, 17));  // colour 9 -> DAC 17
    EXPECT_EQ(f.at(1, 1), dacRgb(m, 17));
    EXPECT_EQ(f.at(2, 0), dacRgb(m, 7));  // colour 7 -> DAC 7
    EXPECT_EQ(f.at(3, 1), dacRgb(m, 7));
    EXPECT_EQ(f.at(4, 0), dacRgb(m, 0));
    EXPECT_EQ(f.at(639, 399), dacRgb(m, 23));
    EXPECT_EQ(f.at(200, 100), dacRgb(m, 16));
}

TEST_F(Mode0Dh, EightyByteRowsShowTheirLeft320Pixels) {
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, 0x28);
    plot(0, 1, 9, 80);
    plot(319, 199, 7, 80);
    plot(320, 0, 15, 80);  // in the hidden right half
    const CapturedFrame f = nextFrame(m);
    EXPECT_EQ(f.at(0, 2), dacRgb(m, 17));
    EXPECT_EQ(f.at(638, 398), dacRgb(m, 7));
    for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(f.at(x, 0), dacRgb(m, 0)) << x;  // row 0 shows bytes 0-39 only
    }
}

TEST(ScanOut, TextCellsShowGlyphsFromPlane2InTheirAttributes) {
    pc::Machine m;                   // powers on in 03h
    m.dosPrintString("\xDB\xC4-$");  // full block, line-graphics bar, hyphen
    const CapturedFrame f = nextFrame(m);
    pctest::saveIfAsked(f, "text_cells");
    ASSERT_EQ(f.width, 720);
    // Colour 7 goes through AR07 = 07h to DAC 7; colour 0 to DAC 0.
    const auto fg = dacRgb(m, 0x07);
    const auto bg = dacRgb(m, 0x00);
    const uint8_t blockRow = m.planeByte(2, 0xDB * 32 + 5);
    ASSERT_EQ(blockRow, 0xFF) << "the font's full block";
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(f.at(d, 5), fg) << d;
    }
    EXPECT_EQ(f.at(8, 5), fg) << "C0h-DFh repeat column 8 when AR10 bit 2 is set";
    // The hyphen (2Dh) is not a line-graphics character: column 9 is background.
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(f.at(2 * 9 + 8, y), bg) << y;
        const uint8_t row = m.planeByte(2, static_cast<uint16_t>(0x2D * 32 + y));
        for (int d = 0; d < 8; ++d) {
            EXPECT_EQ(f.at(2 * 9 + d, y), ((row >> (7 - d)) & 1) != 0 ? fg : bg) << y << "," << d;
        }
    }
    // A blank cell further right shows background.
    EXPECT_EQ(f.at(719, 399), bg);
}

TEST(ScanOut, BlinkingCellsHideTheirForegroundEvery16Frames) {
    pc::Machine m;
    m.dosPrintString("\xDB$");
    const auto before = nextFrame(m);
    ASSERT_EQ(before.at(0, 3), dacRgb(m, 0x07));
    // Attribute 8Fh (blinking bright white on black) through a window onto
    // the text planes: GR06 mapped at A000h, odd bytes reach plane 1.
    writeIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous, 0x06);
    m.write8(0x0001, 0x8F);
    int shown = 0;
    int hidden = 0;
    for (int i = 0; i < 64; ++i) {
        const auto f = nextFrame(m);
        const bool lit = f.at(0, 3) == dacRgb(m, 0x3F);
        EXPECT_EQ(lit, ((f.number - 1) / 16) % 2 == 0) << f.number;
        (lit ? shown : hidden) += 1;
    }
    EXPECT_EQ(shown, 32);
    EXPECT_EQ(hidden, 32);
}

// ---- The text cursor

namespace vga = pc::vga;

constexpr int cellWidth = 9;
constexpr int cellHeight = 16;

void setCrtc(pc::Machine& m, uint8_t index, uint8_t value) {
    writeIndexed(m, vga::crtcIndexPort, index, value);
}

void setCursorLocation(pc::Machine& m, uint16_t location) {
    setCrtc(m, vga::crtcCursorLocationHigh, static_cast<uint8_t>(location >> 8));
    setCrtc(m, vga::crtcCursorLocationLow, static_cast<uint8_t>(location));
}

bool cursorPhaseOn(uint64_t frameNumber) {
    return ((frameNumber - 1) / 8) % 2 == 0;
}

// The next frame in which the cursor's blink is in its "on" half.
CapturedFrame nextCursorOnFrame(pc::Machine& m) {
    CapturedFrame f = nextFrame(m);
    while (!cursorPhaseOn(f.number)) {
        f = nextFrame(m);
    }
    return f;
}

// The same screen with the cursor turned off by CR0A bit 5 (and then the
// cursor start put back as it was).
CapturedFrame withoutCursor(pc::Machine& m) {
    const uint8_t start = pctest::readIndexed(m, vga::crtcIndexPort, vga::crtcCursorStart);
    setCrtc(m, vga::crtcCursorStart, start | vga::cursorDisable);
    CapturedFrame f = nextCursorOnFrame(m);
    setCrtc(m, vga::crtcCursorStart, start);
    return f;
}

struct Dot {
    int x = 0;
    int y = 0;
    bool operator==(const Dot&) const = default;
};

std::vector<Dot> dotsThatDiffer(const CapturedFrame& a, const CapturedFrame& b) {
    std::vector<Dot> dots;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                dots.push_back({x, y});
            }
        }
    }
    return dots;
}

// Every dot of scan lines `first` to `last` of the cell at (row, column).
std::vector<Dot> cellLines(int row, int column, int first, int last) {
    std::vector<Dot> dots;
    for (int y = row * cellHeight + first; y <= row * cellHeight + last; ++y) {
        for (int x = column * cellWidth; x < (column + 1) * cellWidth; ++x) {
            dots.push_back({x, y});
        }
    }
    return dots;
}

TEST(TextCursor, ModeSetGivesLines13To14AndPrintingMovesIt) {
    pc::Machine m;  // powers on in 03h
    EXPECT_EQ(pctest::readIndexed(m, vga::crtcIndexPort, vga::crtcCursorStart), 0x0D);
    EXPECT_EQ(pctest::readIndexed(m, vga::crtcIndexPort, vga::crtcCursorEnd), 0x0E);
    m.dosPrintString("ab\r\ncd$");  // the cursor ends on row 1, column 2
    const CapturedFrame off = withoutCursor(m);
    const CapturedFrame on = nextCursorOnFrame(m);
    pctest::saveIfAsked(on, "text_cursor");
    EXPECT_EQ(dotsThatDiffer(on, off), cellLines(1, 2, 13, 14));
    // In the light grey the cleared screen's cells have as foreground.
    EXPECT_EQ(on.at(2 * cellWidth, cellHeight + 13), dacRgb(m, 0x07));
    EXPECT_EQ(on.at(3 * cellWidth - 1, cellHeight + 14), dacRgb(m, 0x07));
}

TEST(TextCursor, ShowsOnTheLinesCursorStartAndEndGive) {
    struct Case {
        uint8_t start;
        uint8_t end;
        int first;  // the lines lit, none when first > last
        int last;
    };
    const Case cases[] = {
        {0x0D, 0x0E, 13, 14},
        {0x00, 0x0F, 0, 15},                      // a block
        {0x05, 0x05, 5, 5},                       // one line
        {0xC6, 0xE7, 6, 7},                       // only bits 4-0 are lines
        {0x0E, 0x0D, 1, 0},                       // start past the end: none
        {0x0D | vga::cursorDisable, 0x0E, 1, 0},  // turned off
        {0x00 | vga::cursorDisable, 0x0F, 1, 0},  // turned off, whole cell
        {0x0A, 0x1F, 10, 15},                     // the end past the cell
    };
    for (const Case& c : cases) {
        pc::Machine m;
        setCursorLocation(m, 80 * 4 + 7);
        setCrtc(m, vga::crtcCursorEnd, c.end);
        setCrtc(m, vga::crtcCursorStart, c.start | vga::cursorDisable);
        const CapturedFrame off = nextCursorOnFrame(m);
        setCrtc(m, vga::crtcCursorStart, c.start);
        const CapturedFrame on = nextCursorOnFrame(m);
        const auto want = c.first <= c.last ? cellLines(4, 7, c.first, c.last) : std::vector<Dot>{};
        EXPECT_EQ(dotsThatDiffer(on, off), want)
            << "CR0A " << int{c.start} << " CR0B " << int{c.end};
    }
}

TEST(TextCursor, SitsOnTheCellWhoseCountIsTheCursorLocation) {
    struct Case {
        uint16_t startAddress;
        uint16_t location;
        int row;  // -1: not on the screen
        int column;
    };
    const Case cases[] = {
        {0, 0, 0, 0},           {0, 79, 0, 79}, {0, 80, 1, 0}, {0, 80 * 24 + 79, 24, 79},
        {0, 80 * 25, -1, 0},     // just past the last cell
        {80, 80 * 3 + 5, 2, 5},  // the screen starts a row on
        {80, 40, -1, 0},         // above the start
        {0xFFB0, 0x0005, 1, 5},  // the count wraps at 16 bits
    };
    for (const Case& c : cases) {
        pc::Machine m;
        pctest::setStartAddress(m, c.startAddress);
        setCursorLocation(m, c.location);
        const CapturedFrame off = withoutCursor(m);
        const CapturedFrame on = nextCursorOnFrame(m);
        const auto want = c.row >= 0 ? cellLines(c.row, c.column, 13, 14) : std::vector<Dot>{};
        EXPECT_EQ(dotsThatDiffer(on, off), want) << c.startAddress << " " << c.location;
    }
}

TEST(TextCursor, CoversTheWholeCellInItsForegroundColour) {
    pc::Machine m;
    m.dosPrintString("-$");  // a hyphen: glyph dots, blank dots, a blank ninth column
    // The hyphen in yellow on blue (attribute 1Eh), written through a window
    // onto the text planes as in the blink test; the cursor on it, all lines.
    writeIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous, 0x06);
    m.write8(0x0001, 0x1E);
    setCursorLocation(m, 0);
    setCrtc(m, vga::crtcCursorStart, 0x00);
    setCrtc(m, vga::crtcCursorEnd, 0x0F);
    const CapturedFrame on = nextCursorOnFrame(m);
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            ASSERT_EQ(on.at(x, y), dacRgb(m, 0x3E)) << x << "," << y;  // yellow: AR0E = 3Eh
        }
    }
    EXPECT_EQ(on.at(cellWidth, 5), dacRgb(m, 0x00)) << "the next cell is untouched";
}

TEST(TextCursor, BlinksEvery8FramesAlsoWhereNothingElseChanges) {
    pc::Machine m;
    m.dosPrintString("x$");  // the cursor at column 1 of row 0
    const auto lit = [&m](const CapturedFrame& f) {
        return f.at(cellWidth + 4, 13) == dacRgb(m, 0x07);
    };
    std::vector<CapturedFrame> frames;
    pc::ProbeSink sink(
        [&](const pc::Machine&, const pc::Frame& f) { frames.push_back(pctest::copyFrame(f)); });
    m.setSink(&sink);
    m.idleFrames(48);
    m.setSink(nullptr);
    int shown = 0;
    for (const CapturedFrame& f : frames) {
        EXPECT_EQ(lit(f), cursorPhaseOn(f.number)) << f.number;
        shown += lit(f) ? 1 : 0;
        // The rest of the line is what it always is.
        EXPECT_EQ(f.at(2 * cellWidth + 4, 13), dacRgb(m, 0x00)) << f.number;
    }
    EXPECT_GE(frames.size(), 47u);
    EXPECT_NEAR(shown, static_cast<int>(frames.size()) / 2, 8);
}

TEST(TextCursor, GraphicsModesShowNone) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    for (uint16_t a = 0; a < 64000; ++a) {
        m.write8(a, static_cast<uint8_t>(1 + a % 7));
    }
    setCursorLocation(m, 0);
    setCrtc(m, vga::crtcCursorEnd, 0x1F);
    const CapturedFrame off = withoutCursor(m);
    setCrtc(m, vga::crtcCursorStart, 0x00);
    const CapturedFrame on = nextCursorOnFrame(m);
    EXPECT_TRUE(dotsThatDiffer(on, off).empty());
}

TEST(ScanOut, EachLineShowsTheDacAsItIsWhenTheLineIsScanned) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);  // all pixels colour 0
    std::vector<CapturedFrame> frames;
    pc::ProbeSink sink(
        [&](const pc::Machine&, const pc::Frame& f) { frames.push_back(pctest::copyFrame(f)); });
    m.setSink(&sink);
    m.idleFrames(1);  // the frame the sink missed the start of
    // Frame 2: colour 0 turns red while line 200 is being displayed, so
    // lines 0-199 show black and 200-399 red.
    pctest::runClockTo(m, 359200 + 200 * 800 + 100 - 4);
    pctest::setDacEntry(m, 0, 63, 0, 0);
    m.idleFrames(2);
    m.setSink(nullptr);
    ASSERT_EQ(frames.size(), 2u);
    const std::array<uint8_t, 3> black{0, 0, 0};
    const std::array<uint8_t, 3> red{255, 0, 0};
    EXPECT_EQ(frames[0].at(10, 199), black);
    EXPECT_EQ(frames[0].at(10, 200), red);
    EXPECT_EQ(frames[0].at(639, 399), red);
    EXPECT_EQ(frames[1].at(10, 0), red);
}

TEST(ScanOut, SameRunGivesSameFramesBitForBit) {
    auto run = [] {
        pc::Machine m;
        std::vector<uint32_t> sums;
        pc::ProbeSink sink([&](const pc::Machine&, const pc::Frame& f) {
            uint32_t h = 2166136261u;
            for (size_t i = 0; i < static_cast<size_t>(f.width) * f.height * 3; ++i) {
                h = (h ^ f.rgb[i]) * 16777619u;
            }
            sums.push_back(h);
        });
        m.setSink(&sink);
        pctest::setUnchained320x200(m);
        for (uint16_t frame = 0; frame < 12; ++frame) {
            pctest::setMapMask(m, 0x0F);
            for (uint16_t i = 0; i < 16000; i += 4) {
                m.write32(static_cast<uint16_t>((frame & 1) * 0x3E80 + i),
                          0x01010101u * static_cast<uint32_t>((i / 80 + frame) & 0xFF));
            }
            pctest::setDacEntry(m, static_cast<uint8_t>(frame), 63, 0, 0);
            pctest::setStartAddress(m, (frame & 1) != 0 ? 0x3E80 : 0);
            while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) == 0) {
            }
            while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0) {
            }
        }
        return sums;
    };
    const auto first = run();
    EXPECT_GE(first.size(), 12u);
    EXPECT_EQ(first, run());
}

}  // namespace
