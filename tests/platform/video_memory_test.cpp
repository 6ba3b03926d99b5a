// The CPU window onto the planes: Map Mask, Read Map Select, chain-4,
// odd/even, the memory map, and multi-byte stores.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/vga_address_map.h"
#include "tests/platform/layouts.h"

namespace vga = pc::vga;

namespace {

using pctest::setMapMask;
using pctest::writeIndexed;

// Affects only what read8 returns in planar modes; writes are steered by the Map Mask, and
// planeByte names its plane itself.
void setReadMap(pc::Machine& m, uint8_t plane) {
    writeIndexed(m, vga::graphicsIndexPort, vga::gcReadMapSelect, plane);
}

TEST(VideoMemory, WritesReachThePlanesOfTheMapMaskAndReadsThePlaneSelected) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    const struct {
        uint8_t mask;
        uint8_t value;
    } writes[] = {{0x05, 0xAB}, {0x08, 0x3C}, {0x02, 0x11}};
    // The masks are disjoint, so no write overwrites another: 0x05 puts 0xAB in planes 0 and 2,
    // 0x08 puts 0x3C in plane 3, and 0x02 puts 0x11 in plane 1.
    for (const auto& w : writes) {
        setMapMask(m, w.mask);
        m.write8(0x1234, w.value);
    }
    const uint8_t expected[4] = {0xAB, 0x11, 0xAB, 0x3C};
    for (uint8_t p = 0; p < 4; ++p) {
        EXPECT_EQ(m.planeByte(p, 0x1234), expected[p]) << int{p};
        setReadMap(m, p);
        EXPECT_EQ(m.read8(0x1234), expected[p]) << int{p};
    }
    EXPECT_EQ(m.planeByte(0, 0x1233), 0);
    EXPECT_EQ(m.planeByte(0, 0x1235), 0);
}

TEST(VideoMemory, MapMaskZeroWritesNothing) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    setMapMask(m, 0x00);
    m.write32(0x0100, 0xFFFFFFFF);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(m.planeByte(p, 0x0100), 0);
    }
}

TEST(VideoMemory, Chain4PicksThePlaneFromTheLowAddressBits) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    for (uint16_t a = 0x4000; a < 0x4008; ++a) {
        m.write8(a, static_cast<uint8_t>(a & 0xFF));
    }
    for (uint16_t a = 0x4000; a < 0x4008; ++a) {
        // The low two bits pick the plane and are cleared to give the offset: 0x4005 lands in
        // plane 1 at 0x4004 with the value 0x05.
        EXPECT_EQ(m.planeByte(a & 3, a & 0xFFFC), a & 0xFF) << a;
        EXPECT_EQ(m.read8(a), a & 0xFF) << a;
    }
    // Offsets not divisible by 4 are not where chained bytes go.
    EXPECT_EQ(m.planeByte(0, 0x4001), 0);
    // The Map Mask still gates chained writes; Read Map Select is ignored.
    setMapMask(m, 0x0D);  // plane 1 off
    m.write8(0x4005, 0xEE);
    EXPECT_EQ(m.planeByte(1, 0x4004), 0x05);
    // Address 0x4006 ends in binary 10, so plane 2 answers with 0x06 although plane 3 is selected.
    setReadMap(m, 3);
    EXPECT_EQ(m.read8(0x4006), 0x06);
}

TEST(VideoMemory, OddEvenAddressingPairsThePlanes) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0x02);   // odd/even writes
    writeIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode, 0x10);   // odd/even reads
    writeIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous, 0x07);  // A000h, chain odd/even
    setMapMask(m, 0x0F);
    // With all four planes enabled, address bit 0 picks the pair: even goes to planes 0 and 2, odd
    // to 1 and 3. Both bytes land at offset 0x0200, because the odd address drops its low bit.
    m.write8(0x0200, 0x41);
    m.write8(0x0201, 0x1E);
    EXPECT_EQ(m.planeByte(0, 0x0200), 0x41);
    EXPECT_EQ(m.planeByte(2, 0x0200), 0x41);
    EXPECT_EQ(m.planeByte(1, 0x0200), 0x1E);
    EXPECT_EQ(m.planeByte(3, 0x0200), 0x1E);
    EXPECT_EQ(m.planeByte(0, 0x0201), 0);
    setReadMap(m, 0);
    EXPECT_EQ(m.read8(0x0200), 0x41);
    EXPECT_EQ(m.read8(0x0201), 0x1E);
    // Clears planes 0 and 2 only, so the odd byte in planes 1 and 3 must still read 0x1E.
    m.write8(0x0200, 0x00);
    setReadMap(m, 2);  // GR04 bit 1 names the pair 2/3
    EXPECT_EQ(m.read8(0x0200), 0x00);
    EXPECT_EQ(m.read8(0x0201), 0x1E);
}

TEST(VideoMemory, TextModeMapsNothingAtA000) {
    pc::Machine m;  // 03h: memory at B8000h
    // Compared with its earlier value, so the test does not depend on what text mode keeps in
    // plane 0.
    const uint8_t before = m.planeByte(0, 0x0010);
    m.write8(0x0010, 0x99);
    EXPECT_EQ(m.planeByte(0, 0x0010), before);
    EXPECT_EQ(m.read8(0x0000), 0xFF);
}

TEST(VideoMemory, MultiByteStoresAreLittleEndianAndWrapAt65536) {
    pc::Machine m;
    m.biosSetVideoMode(0x0D);
    setReadMap(m, 0);
    m.write32(0xFFFE, 0x44332211);
    EXPECT_EQ(m.planeByte(0, 0xFFFE), 0x11);
    EXPECT_EQ(m.planeByte(0, 0xFFFF), 0x22);
    EXPECT_EQ(m.planeByte(0, 0x0000), 0x33);
    EXPECT_EQ(m.planeByte(0, 0x0001), 0x44);
    // Overwrites the 0x22 at 0xFFFF and the 0x33 at 0x0000. Checking plane 3 here relies on the
    // mode set leaving all planes enabled.
    m.write16(0xFFFF, 0xBBAA);
    EXPECT_EQ(m.planeByte(3, 0xFFFF), 0xAA);
    EXPECT_EQ(m.planeByte(3, 0x0000), 0xBB);
}

TEST(VideoMemory, EveryAccessCostsOneDot) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    // Taken after the mode set, so that only the six accesses below are counted; a 32-bit store
    // costs the same one dot as a byte.
    const uint64_t t = m.dots();
    m.write8(0, 1);
    m.write16(0, 1);
    m.write32(0, 1);
    (void)m.read8(0);
    m.out8(vga::sequencerIndexPort, 2);
    (void)m.in8(vga::sequencerDataPort);
    EXPECT_EQ(m.dots() - t, 6u);
}

}  // namespace
