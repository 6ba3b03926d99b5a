// The BIOS mode set: registers, default DAC, memory clear, font; the
// keyboard peek.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/text_font.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"

namespace vga = pc::vga;

namespace {

// The DAC comes back as one flat array with three bytes an entry, red first, so entry 52 starts at
// byte 156.
std::array<uint8_t, 3> dacEntry(const pc::Machine& m, int i) {
    const auto at = static_cast<size_t>(i) * 3;
    return {m.dac()[at], m.dac()[at + 1], m.dac()[at + 2]};
}

using Rgb = std::array<uint8_t, 3>;

// Stores `value` at every offset of the A000h window.
void fillWindow(pc::Machine& m, uint8_t value) {
    // The counter is wider than the 16-bit offset it is cast to; a 16-bit one could never reach a
    // bound of 64 K and would wrap to 0.
    for (uint32_t a = 0; a < vga::planeSize; ++a) {
        m.write8(static_cast<uint16_t>(a), value);
    }
}

TEST(BiosModeSet, Mode13hDefaultDac) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    // Entries 0-15 are the sixteen text colours and 16-31 a grey ramp. From 32 on come nine rings
    // of 24 hues, which end at 32 + 9 * 24 = 248, so the last eight entries stay black.
    const struct {
        int index;
        Rgb rgb;
    } cases[] = {
        {0, {0, 0, 0}},           {1, {0, 0, 0x2A}},       {6, {0x2A, 0x15, 0}},
        {7, {0x2A, 0x2A, 0x2A}},  {8, {0x15, 0x15, 0x15}}, {14, {0x3F, 0x3F, 0x15}},
        {15, {0x3F, 0x3F, 0x3F}}, {16, {0, 0, 0}},         {31, {0x3F, 0x3F, 0x3F}},
        {32, {0, 0, 0x3F}},       {36, {0x3F, 0, 0x3F}},   {40, {0x3F, 0, 0}},
        {44, {0x3F, 0x3F, 0}},    {48, {0, 0x3F, 0}},      {52, {0, 0x3F, 0x3F}},
        {248, {0, 0, 0}},         {255, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dacEntry(m, c.index), c.rgb) << c.index;
    }
    // The grey ramp rises steadily; each later ring is darker at its peak.
    for (int i = 17; i < 32; ++i) {
        // Red alone is enough to compare, since the three parts of a grey are equal.
        EXPECT_GT(dacEntry(m, i)[0], dacEntry(m, i - 1)[0]) << i;
    }
    // Three rings of 24 make one intensity, so 32 + 72 and 32 + 144 are the first hue, pure blue
    // like entry 32, of the next two intensities. Part 2 of the triplet is blue.
    EXPECT_EQ(dacEntry(m, 32 + 72)[2], 28);   // ring 4: mid intensity blue
    EXPECT_EQ(dacEntry(m, 32 + 144)[2], 16);  // ring 7: low intensity blue
}

TEST(BiosModeSet, SixteenColourModesShowTheUsualColoursThroughTheAttributePalette) {
    for (const uint8_t mode : {uint8_t{0x03}, uint8_t{0x0D}}) {
        pc::Machine m;
        m.biosSetVideoMode(mode);
        const Rgb colours[16] = {
            {0, 0, 0},          {0, 0, 0x2A},       {0, 0x2A, 0},       {0, 0x2A, 0x2A},
            {0x2A, 0, 0},       {0x2A, 0, 0x2A},    {0x2A, 0x15, 0},    {0x2A, 0x2A, 0x2A},
            {0x15, 0x15, 0x15}, {0x15, 0x15, 0x3F}, {0x15, 0x3F, 0x15}, {0x15, 0x3F, 0x3F},
            {0x3F, 0x15, 0x15}, {0x3F, 0x15, 0x3F}, {0x3F, 0x3F, 0x15}, {0x3F, 0x3F, 0x3F},
        };
        for (uint8_t c = 0; c < 16; ++c) {
            // The lookup goes through both tables, as the display's does, because the two modes
            // reach the same colours by different DAC entries: colour 14 is entry 3Eh in mode 03h
            // but 22 in mode 0Dh.
            EXPECT_EQ(dacEntry(m, m.attrReg(c)), colours[c]) << int{mode} << " colour " << int{c};
        }
    }
}

TEST(BiosModeSet, Mode0DhAttributePaletteMapsColours8To15ToDac16To23) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    for (uint8_t c = 0; c < 16; ++c) {
        // Colour 9, for example, has to give 17.
        EXPECT_EQ(m.attrReg(c), c < 8 ? c : c + 8) << int{c};
    }
    EXPECT_EQ(m.attrReg(vga::attrModeControl), 0x01);
    EXPECT_EQ(m.attrReg(vga::attrColourSelect), 0x00);
}

TEST(BiosModeSet, LoadsTheModeRegisters) {
    // Each row holds what one mode must leave in the registers compared below; values common to
    // all three modes are written out in the checks themselves.
    const struct {
        uint8_t mode, sr01, sr02, sr04, gr05, gr06, cr09, cr13, cr14, cr17, ar10;
    } cases[] = {
        {0x13, 0x01, 0x0F, 0x0E, 0x40, 0x05, 0x41, 0x28, 0x40, 0xA3, 0x41},
        {0x0D, 0x09, 0x0F, 0x06, 0x00, 0x05, 0xC0, 0x14, 0x00, 0xE3, 0x01},
        {0x03, 0x00, 0x03, 0x02, 0x10, 0x0E, 0x4F, 0x28, 0x1F, 0xA3, 0x0C},
    };
    for (const auto& c : cases) {
        // A new machine for each case keeps one mode's registers from passing the checks of the
        // next.
        pc::Machine m;
        // Disturb what the mode set must put back.
        pctest::setStartAddress(m, 0x1234);
        // A mask of 0Fh would cut colour 10h down to 0, so a mode set that left it would show
        // wrong colours.
        m.out8(vga::dacPelMaskPort, 0x0F);
        m.biosSetVideoMode(c.mode);
        EXPECT_EQ(m.seqReg(vga::seqClockingMode), c.sr01);
        EXPECT_EQ(m.seqReg(vga::seqMapMask), c.sr02);
        EXPECT_EQ(m.seqReg(vga::seqMemoryMode), c.sr04);
        EXPECT_EQ(m.gcReg(vga::gcGraphicsMode), c.gr05);
        EXPECT_EQ(m.gcReg(vga::gcMiscellaneous), c.gr06);
        EXPECT_EQ(m.gcReg(vga::gcBitMask), 0xFF);
        EXPECT_EQ(m.crtcReg(vga::crtcMaxScanLine), c.cr09);
        // Bit 7 of 8Eh write-protects CR00 to CR07; a program must clear it before it changes the
        // timings there.
        EXPECT_EQ(m.crtcReg(vga::crtcVerticalRetraceEnd), 0x8E);
        EXPECT_EQ(m.crtcReg(vga::crtcOffset), c.cr13);
        EXPECT_EQ(m.crtcReg(vga::crtcUnderline), c.cr14);
        EXPECT_EQ(m.crtcReg(vga::crtcModeControl), c.cr17);
        EXPECT_EQ(m.crtcReg(vga::crtcStartHigh), 0);
        EXPECT_EQ(m.crtcReg(vga::crtcStartLow), 0);
        EXPECT_EQ(m.attrReg(vga::attrModeControl), c.ar10);
        EXPECT_EQ(m.in8(vga::dacPelMaskPort), 0xFF);
        // With this bit clear the attribute controller blanks the screen, however good the other
        // registers are.
        EXPECT_EQ(m.in8(vga::attributeIndexPort) & vga::attrPaletteSource, vga::attrPaletteSource)
            << "video on";
    }
}

TEST(BiosModeSet, Mode13hClearsOnlyTheBytesChain4Reaches) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    // In the planar mode one write reaches all four planes under mask 0Fh, so each plane holds 77h
    // at every offset before the switch.
    pctest::setMapMask(m, 0x0F);
    fillWindow(m, 0x77);
    m.biosSetVideoMode(0x13);
    // Chain-4 sends address A to plane A & 3 at offset A & FFFCh, so only multiples of 4 are
    // reached. FFFCh lies past the 64000 visible pixels: the clear covers the whole window.
    for (const int offset : {0x0000, 0x0004, 0xFFFC}) {
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(m.planeByte(p, static_cast<uint16_t>(offset)), 0) << offset << " plane " << p;
        }
    }
    // These offsets are not multiples of 4, so what the planar mode stored there survives.
    for (const int offset : {0x0001, 0x0002, 0x0003, 0xFFFF}) {
        EXPECT_EQ(m.planeByte(2, static_cast<uint16_t>(offset)), 0x77) << offset;
    }
}

TEST(BiosModeSet, Mode0DhClearsAllPlanesAndBit7SkipsTheClear) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    // Chained, this fill reaches offset 0004h of plane 1 through address 0005h.
    fillWindow(m, 0x55);
    // 8Dh is mode 0Dh with bit 7 set.
    m.biosSetVideoMode(0x8D);
    EXPECT_EQ(m.planeByte(1, 0x0004), 0x55);
    EXPECT_EQ(m.seqReg(vga::seqMemoryMode), 0x06) << "the mode is set all the same";
    m.biosSetVideoMode(0x0D);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(m.planeByte(p, 0x0004), 0);
        EXPECT_EQ(m.planeByte(p, 0x1235), 0);
    }
}

TEST(BiosModeSet, TextModeClearsCellsTo0720AndLoadsTheFontIntoPlane2) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    fillWindow(m, 0x55);
    m.biosSetVideoMode(0x03);
    // Cell n keeps its character in plane 0 and its attribute in plane 1, both at offset 2n. Cell
    // 1999 is the last on the screen, and 8191 shows that the clear goes well beyond it.
    for (const int cell : {0, 1, 1999, 8191}) {
        EXPECT_EQ(m.planeByte(0, static_cast<uint16_t>(2 * cell)), 0x20) << cell;
        EXPECT_EQ(m.planeByte(1, static_cast<uint16_t>(2 * cell)), 0x07) << cell;
    }
    const auto& font = pc::textFont();
    for (const int ch : {0x00, 0x41, 0xDB, 0xFF}) {
        for (int row = 0; row < 32; ++row) {
            // Each glyph has a slot of 32 bytes, so 41h starts at 0820h. Rows 16-31 must be
            // written as 0 too, since the fill above left 55h in some of them.
            EXPECT_EQ(m.planeByte(2, static_cast<uint16_t>(ch * 32 + row)),
                      row < 16 ? font[static_cast<size_t>(ch)][static_cast<size_t>(row)] : 0);
        }
    }
}

TEST(BiosModeSet, PowerOnIsTextModeWithAClearScreenAtDotZero) {
    pc::Machine m;
    // Power-on sets the text mode without moving the clock.
    EXPECT_EQ(m.dots(), 0u);
    EXPECT_EQ(m.gcReg(vga::gcMiscellaneous), 0x0E);
    EXPECT_EQ(m.planeByte(0, 0), 0x20);
    // Offset 3998 is 2 * 1999, the last cell of the 80 by 25 screen.
    EXPECT_EQ(m.planeByte(1, 3998), 0x07);
    EXPECT_EQ(m.programName(), "-");
}

TEST(BiosModeSet, ModeSetCostsAFixedSmallTime) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    // As the clock starts at 0, this is the price of a single mode set.
    const uint64_t once = m.dots();
    m.biosSetVideoMode(0x03);
    // The text mode has a font to load and still costs the same as 13h, so the time does not
    // depend on the mode.
    EXPECT_EQ(m.dots(), 2 * once);
    EXPECT_LT(once, 10000u);
}

TEST(BiosModeSet, UnknownModesChangeNothing) {
    pc::Machine m;
    m.biosSetVideoMode(0x12);
    // 0Eh and the blank in cell 0 are still those of the power-on text mode.
    EXPECT_EQ(m.gcReg(vga::gcMiscellaneous), 0x0E);
    EXPECT_EQ(m.planeByte(0, 0), 0x20);
}

TEST(Keyboard, PeekLeavesTheKeyAndTheBufferHolds15) {
    pc::Machine m;
    EXPECT_FALSE(m.biosKeyWaiting().has_value());
    // Sixteen keys are offered, 1C01h to 1C10h, one more than the buffer holds. Overflow must not
    // push out the oldest, which the peeks below still find in front.
    for (uint16_t k = 1; k <= 16; ++k) {
        m.pushKey(static_cast<uint16_t>(0x1C00 + k));
    }
    EXPECT_EQ(m.keysWaiting(), 15u);
    EXPECT_EQ(m.biosKeyWaiting(), uint16_t{0x1C01});
    EXPECT_EQ(m.biosKeyWaiting(), uint16_t{0x1C01});
    EXPECT_EQ(m.keysWaiting(), 15u);
}

}  // namespace
