// Port behaviour of the adapter units: CRTC protection, the attribute
// flip-flop, the DAC's indexes and masking.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"

namespace vga = pc::vga;

namespace {

using pctest::readIndexed;
using pctest::writeIndexed;

TEST(Crtc, Cr11Bit7ProtectsCr00ToCr07ButLineCompareBit8) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    ASSERT_EQ(m.crtcReg(vga::crtcVerticalRetraceEnd), 0x8E);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcHorizontalDisplayEnd, 0x27);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOverflow, 0x00);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, 0x14);  // not protected
    EXPECT_EQ(m.crtcReg(vga::crtcHorizontalDisplayEnd), 0x4F);
    EXPECT_EQ(m.crtcReg(vga::crtcOverflow), 0x0F);  // only bit 4 changed
    EXPECT_EQ(m.crtcReg(vga::crtcOffset), 0x14);
    writeIndexed(
        m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd,
        readIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd) & ~vga::retraceEndProtect);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcHorizontalDisplayEnd, 0x27);
    EXPECT_EQ(m.crtcReg(vga::crtcHorizontalDisplayEnd), 0x27);
}

TEST(Attribute, ReadingInputStatusPutsTheFlipFlopBackToIndex) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    (void)m.in8(vga::inputStatus1Port);
    m.out8(vga::attributeIndexPort,
           vga::attrPaletteSource | 0x03);  // index 3, palette stays with the display
    m.out8(vga::attributeIndexPort, 0x2A);  // data
    EXPECT_EQ(m.attrReg(0x03), 0x2A);
    m.out8(vga::attributeIndexPort,
           vga::attrPaletteSource | 0x04);  // an index again: the flip-flop toggles
    (void)m.in8(vga::inputStatus1Port);
    m.out8(vga::attributeIndexPort,
           vga::attrPaletteSource | 0x05);  // reset: this is an index, not data for 04h
    m.out8(vga::attributeIndexPort, 0x11);
    EXPECT_EQ(m.attrReg(0x04), 0x04);
    EXPECT_EQ(m.attrReg(0x05), 0x11);
    EXPECT_EQ(m.in8(vga::attributeReadPort), 0x11);
}

TEST(Dac, WriteIndexMovesOnAfterBlueAndWrapsWithValuesMaskedTo6Bits) {
    pc::Machine m;
    m.out8(vga::dacWriteIndexPort, 0xFF);
    m.out8(vga::dacDataPort, 0x7F);
    m.out8(vga::dacDataPort, 0x40);
    EXPECT_EQ(m.dac()[255 * 3], 0x00) << "a triplet goes in when blue arrives";
    m.out8(vga::dacDataPort, 0x01);
    EXPECT_EQ(m.dac()[255 * 3], 0x3F);
    EXPECT_EQ(m.dac()[255 * 3 + 1], 0x00);
    EXPECT_EQ(m.dac()[255 * 3 + 2], 0x01);
    EXPECT_EQ(m.in8(vga::dacWriteIndexPort), 0x00);
    for (const int v : {1, 2, 3}) {
        m.out8(vga::dacDataPort, static_cast<uint8_t>(v));
    }
    EXPECT_EQ(m.dac()[0], 1);
    EXPECT_EQ(m.dac()[2], 3);
    m.out8(vga::dacReadIndexPort, 0xFF);
    EXPECT_EQ(m.in8(vga::dacDataPort), 0x3F);
    EXPECT_EQ(m.in8(vga::dacDataPort), 0x00);
    EXPECT_EQ(m.in8(vga::dacDataPort), 0x01);
    EXPECT_EQ(m.in8(vga::dacDataPort), 1) << "the read index wraps to entry 0";
}

TEST(Dac, PelMaskAndMiscReadBack) {
    pc::Machine m;
    EXPECT_EQ(m.in8(vga::dacPelMaskPort), 0xFF);
    m.out8(vga::dacPelMaskPort, 0x0F);
    EXPECT_EQ(m.in8(vga::dacPelMaskPort), 0x0F);
    EXPECT_EQ(m.in8(vga::miscReadPort), 0x67);
    m.biosSetVideoMode(0x13);
    EXPECT_EQ(m.in8(vga::dacPelMaskPort), 0xFF);
    EXPECT_EQ(m.in8(vga::miscReadPort), 0x63);
}

TEST(Sequencer, RegistersReadBackThroughTheirIndex) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    EXPECT_EQ(readIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode), 0x0E);
    EXPECT_EQ(readIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode), 0x40);
    EXPECT_EQ(readIndexed(m, vga::crtcIndexPort, vga::crtcUnderline), 0x40);
    m.out16(vga::sequencerIndexPort, 0x0600 | vga::seqMapMask);
    EXPECT_EQ(m.seqReg(vga::seqMapMask), 0x06);
    EXPECT_EQ(m.in8(vga::sequencerIndexPort), vga::seqMapMask);
}

// Each index/data pair keeps only the index bits it has and, in each data
// register, only the bits that exist; an index past the file reads back 0.
TEST(RegisterFiles, IndexAndDataKeepOnlyTheirBits) {
    struct Case {
        const char* unit;
        uint16_t indexPort;
        uint8_t indexBits;
        std::vector<uint8_t> writable;  // per register, from index 0
    };
    const Case cases[] = {
        {"sequencer", vga::sequencerIndexPort, 0x07, {0x03, 0x3D, 0x0F, 0x3F, 0x0E}},
        {"graphics",
         vga::graphicsIndexPort,
         0x0F,
         {0x0F, 0x0F, 0x0F, 0x1F, 0x03, 0x7B, 0x0F, 0x0F, 0xFF}},
        {"crtc", vga::crtcIndexPort, 0x1F, std::vector<uint8_t>(0x19, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        pc::Machine m;
        // CR11 bit 7 off first, so that every CRTC register takes the write.
        writeIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd, 0x00);
        m.out8(c.indexPort, 0xFF);
        EXPECT_EQ(m.in8(c.indexPort), c.indexBits);
        for (size_t i = 0; i < c.writable.size(); ++i) {
            const auto index = static_cast<uint8_t>(i);
            if (c.indexPort == vga::crtcIndexPort && index == vga::crtcVerticalRetraceEnd) {
                continue;  // bit 7 would protect the rest
            }
            writeIndexed(m, c.indexPort, index, 0xFF);
            EXPECT_EQ(readIndexed(m, c.indexPort, index), c.writable[i]) << "register " << i;
            writeIndexed(m, c.indexPort, index, 0x00);
            EXPECT_EQ(readIndexed(m, c.indexPort, index), 0) << "register " << i;
        }
        // Past the file: the index register holds the index, the data reads 0.
        for (size_t i = c.writable.size(); i <= c.indexBits; ++i) {
            const auto index = static_cast<uint8_t>(i);
            writeIndexed(m, c.indexPort, index, 0xFF);
            EXPECT_EQ(readIndexed(m, c.indexPort, index), 0) << "index " << i;
        }
        // An index with bits above the index register's lands on the index
        // its own bits name.
        writeIndexed(m, c.indexPort, 0x02, 0x05);
        m.out8(c.indexPort, static_cast<uint8_t>(0x02 | (c.indexBits + 1)));
        EXPECT_EQ(m.in8(vga::dataPortOf(c.indexPort)), 0x05 & c.writable[2]);
    }
}

}  // namespace
