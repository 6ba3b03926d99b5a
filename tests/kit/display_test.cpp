// Retrace wait, unchained set-up, clears, start address and page flipping.
#include "kit/display.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/quad.h"
#include "kit/vga_registers.h"
#include "platform/vga_address_map.h"
#include "tests/kit/kit_test_support.h"
#include "tests/support/probe.h"

namespace vga = pc::vga;

namespace {

using kit_test::accessesDuring;

constexpr uint64_t dotsPerFrame = 449 * 800;
constexpr uint64_t retraceStartDot = 412 * 800;

uint64_t dotsIntoFrame(const pc::Machine& m) {
    return m.dots() % dotsPerFrame;
}

TEST(WaitVerticalRetrace, ReturnsAtTheStartOfTheNextRetrace) {
    pc::Machine m;
    kit::waitVerticalRetrace(m);
    EXPECT_EQ(m.retracesBegun(), 1u);
    EXPECT_GE(dotsIntoFrame(m), retraceStartDot);
    EXPECT_LT(dotsIntoFrame(m), retraceStartDot + 8);
}

// With the retrace bit already set, the wait has to let this retrace pass first. Returning at once
// would leave the count at 1.
TEST(WaitVerticalRetrace, CalledDuringARetraceWaitsForTheFollowingOne) {
    pc::Machine m;
    kit::waitVerticalRetrace(m);
    // Half a line into the retrace that has just begun.
    m.chargeLoopIteration(400);
    ASSERT_NE(m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace, 0);
    kit::waitVerticalRetrace(m);
    EXPECT_EQ(m.retracesBegun(), 2u);
    EXPECT_GE(dotsIntoFrame(m), retraceStartDot);
    EXPECT_LT(dotsIntoFrame(m), retraceStartDot + 8);
}

TEST(SetUnchainedMode, LeavesTheUnchainedLayoutClearedWithPageAShown) {
    pc::Machine m;
    kit::setUnchainedMode(m);
    EXPECT_EQ(m.seqReg(0x04), 0x06);  // chain-4 off, sequential
    EXPECT_EQ(m.seqReg(0x00), 0x03);  // running again after the reset
    EXPECT_EQ(m.seqReg(0x02), 0x0F);
    EXPECT_EQ(m.crtcReg(0x11), 0x0E);  // protection off, the BIOS's retrace end kept
    EXPECT_EQ(m.crtcReg(0x14), 0x00);
    EXPECT_EQ(m.crtcReg(0x17), 0xE3);
    EXPECT_EQ(m.crtcReg(0x13), 0x28);
    EXPECT_EQ(m.crtcReg(0x0C), 0x00);
    EXPECT_EQ(m.crtcReg(0x0D), 0x00);
    // 32000 bytes per plane cover both pages, each 80 bytes times 200 rows.
    for (int plane = 0; plane < 4; ++plane) {
        for (uint32_t offset = 0; offset < 32000; ++offset) {
            ASSERT_EQ(m.planeByte(plane, static_cast<uint16_t>(offset)), 0)
                << "plane " << plane << " offset " << offset;
        }
    }
    // The next whole frame is page A, all colour 0.
    std::vector<kit_test::Rgb> seen;
    pc::ProbeSink probe([&](const pc::Machine& machine, const pc::Frame& f) {
        if (f.number == 2) {
            EXPECT_EQ(machine.latchedStartAddress(), 0);
            for (int y = 0; y < f.height; y += 7) {
                for (int x = 0; x < f.width; x += 5) {
                    seen.push_back(kit_test::framePixel(f, x, y));
                }
            }
        }
    });
    m.setSink(&probe);
    kit::waitVerticalRetrace(m);
    kit::waitVerticalRetrace(m);
    // Without a sample the loop below would pass with nothing checked.
    ASSERT_FALSE(seen.empty());
    for (const auto& rgb : seen) {
        ASSERT_EQ(rgb, kit_test::dacColour(m, 0));
    }
}

struct ClearCase {
    kit::ClearSize size;
    uint8_t mapMask;
    uint32_t clearedEnd;  // first offset left alone
    uint64_t accesses;
};

class ClearVideoMemory : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearVideoMemory, ZeroesItsRangeInTheEnabledPlanesOnly) {
    const ClearCase c = GetParam();
    pc::Machine m;
    kit::setUnchainedMode(m);
    // setUnchainedMode leaves all four planes enabled, so each byte write marks all of them with
    // 0xAA. The case's own mask may only be set after this.
    for (uint32_t offset = 0; offset < 0x10000; ++offset) {
        m.write8(static_cast<uint16_t>(offset), 0xAA);
    }
    // The index goes in the low byte and the value in the high byte, so mask 0x05 (planes 0 and 2)
    // is sent as 0x0502.
    m.out16(vga::sequencerIndexPort, static_cast<uint16_t>(c.mapMask << 8 | vga::seqMapMask));
    EXPECT_EQ(accessesDuring(m, [&] { kit::clearVideoMemory(m, c.size); }), c.accesses);
    for (int plane = 0; plane < 4; ++plane) {
        const bool enabled = (c.mapMask >> plane & 1) != 0;
        for (uint32_t offset = 0; offset < 0x10000; ++offset) {
            const uint8_t expected = enabled && offset < c.clearedEnd ? 0x00 : 0xAA;
            ASSERT_EQ(m.planeByte(plane, static_cast<uint16_t>(offset)), expected)
                << "plane " << plane << " offset " << offset;
        }
    }
}

// Bytes65535 leaves offset 0xFFFF alone. WholeWindow clears that one too with the same 65535
// accesses, so at least one store must be wider than a byte. Bytes32000 takes 8000 accesses of
// four bytes each.
INSTANTIATE_TEST_SUITE_P(
    Variants, ClearVideoMemory,
    testing::Values(ClearCase{kit::ClearSize::Bytes65535, 0x0F, 0xFFFF, 65535},
                    ClearCase{kit::ClearSize::WholeWindow, 0x0F, 0x10000, 65535},
                    ClearCase{kit::ClearSize::Bytes32000, 0x0F, 32000, 8000},
                    ClearCase{kit::ClearSize::Bytes65535, 0x05, 0xFFFF, 65535}));

// The page starts at 0x3E80, which is 16000, and 4000 stores of four bytes fill 16000 bytes per
// plane. The routine has to enable all planes itself, or planes 1 to 3 would stay 0.
TEST(ClearDrawPage, FillsTheBackPageAndNothingElse) {
    pc::Machine m;
    kit::setUnchainedMode(m);
    m.out16(vga::sequencerIndexPort,
            0x0100 | vga::seqMapMask);  // a one-plane mask left behind by earlier drawing
    const uint64_t accesses = accessesDuring(m, [&] { kit::clearDrawPage(m, 0x3E80, 129); });
    EXPECT_EQ(accesses, kit_test::indexedWrite + 4000u);  // the Map Mask, 4000 32-bit stores
    EXPECT_EQ(m.seqReg(0x02), 0x0F);
    for (int plane = 0; plane < 4; ++plane) {
        // Four offsets past the page's end catch one 32-bit store too many.
        for (uint32_t offset = 0; offset < 32004; ++offset) {
            const bool backPage = offset >= 16000 && offset < 32000;
            ASSERT_EQ(m.planeByte(plane, static_cast<uint16_t>(offset)), backPage ? 129 : 0)
                << "plane " << plane << " offset " << offset;
        }
    }
}

// A new start address takes effect only once it is latched at a retrace. The first wait ends the
// frame that still shows page A and sees 0x3E80 latched; the second ends the first frame shown
// from page B.
TEST(SetStartAddress, WritesLowThenHighAndShowsFromTheNextFrame) {
    pc::Machine m;
    std::vector<std::pair<uint64_t, kit_test::Rgb>> bottomLeft;
    pc::ProbeSink probe([&](const pc::Machine&, const pc::Frame& f) {
        bottomLeft.emplace_back(f.number, kit_test::framePixel(f, 0, 399));
    });
    m.setSink(&probe);
    kit::setUnchainedMode(m);
    kit::clearDrawPage(m, 0x3E80, 4);  // page B red in the BIOS palette
    EXPECT_EQ(accessesDuring(m, [&] { kit::setStartAddress(m, 0x3E80); }),
              2 * kit_test::indexedWrite);
    EXPECT_EQ(m.crtcReg(0x0D), 0x80);
    EXPECT_EQ(m.crtcReg(0x0C), 0x3E);
    kit::waitVerticalRetrace(m);  // this frame still shows page A
    EXPECT_EQ(m.latchedStartAddress(), 0x3E80);
    kit::waitVerticalRetrace(m);
    // The probe was attached before set-up, so a frame that ended during set-up would be an extra
    // entry and shift the two compared below.
    ASSERT_EQ(bottomLeft.size(), 2u);
    // If both colours looked the same, the comparisons below couldn't tell the pages apart.
    ASSERT_NE(kit_test::dacColour(m, 4), kit_test::dacColour(m, 0));
    EXPECT_EQ(bottomLeft[0].second, kit_test::dacColour(m, 0));
    EXPECT_EQ(bottomLeft[1].second, kit_test::dacColour(m, 4));
}

// The page offsets and page B's slot number, as passed to flipPages; page A's slot is 0.
struct FlipSite {
    uint16_t pageA;
    uint16_t pageB;
    uint16_t pageSlotB;
};

class FlipPages : public testing::TestWithParam<FlipSite> {};

// With the site {0, 0x3E80, 12}, the first flip leaves toggle 1, drawOffset 0x3E80, slot 12 and
// start address 0. The second leaves toggle 0, drawOffset 0, slot 0 and start address 0x3E80. The
// page to draw on is the one not shown.
TEST_P(FlipPages, FirstFlipShowsPageAAndDrawsPageB) {
    const FlipSite s = GetParam();
    pc::Machine m;
    kit::PageFlipState state;
    kit::flipPages(m, state, s.pageA, s.pageB, s.pageSlotB);
    EXPECT_EQ(state.pageToggle, 1);
    EXPECT_EQ(state.drawOffset, s.pageB);
    EXPECT_EQ(state.pageSlot, s.pageSlotB);
    EXPECT_EQ(m.crtcReg(0x0C) << 8 | m.crtcReg(0x0D), s.pageA);

    kit::flipPages(m, state, s.pageA, s.pageB, s.pageSlotB);
    EXPECT_EQ(state.pageToggle, 0);
    EXPECT_EQ(state.drawOffset, s.pageA);
    EXPECT_EQ(state.pageSlot, 0);
    EXPECT_EQ(m.crtcReg(0x0C) << 8 | m.crtcReg(0x0D), s.pageB);
}

TEST_P(FlipPages, TwoFlipsInARowRestoreTheState) {
    const FlipSite s = GetParam();
    pc::Machine m;
    kit::PageFlipState state;
    kit::PageToggleState toggle;
    // One flip comes first, so that the state compared is one a flip has stored and not the
    // default.
    kit::flipPages(m, state, s.pageA, s.pageB, s.pageSlotB);
    kit::flipPages(m, toggle, s.pageA, s.pageB);
    const kit::PageFlipState before = state;
    const kit::PageToggleState toggleBefore = toggle;
    for (int i = 0; i < 2; ++i) {
        kit::flipPages(m, state, s.pageA, s.pageB, s.pageSlotB);
        kit::flipPages(m, toggle, s.pageA, s.pageB);
    }
    EXPECT_EQ(state.pageToggle, before.pageToggle);
    EXPECT_EQ(state.drawOffset, before.drawOffset);
    EXPECT_EQ(state.pageSlot, before.pageSlot);
    EXPECT_EQ(toggle.pageToggle, toggleBefore.pageToggle);
    EXPECT_EQ(toggle.drawOffset, toggleBefore.drawOffset);
    EXPECT_EQ(toggle.drawOffset, state.drawOffset);
    // Both states write the same start address registers. Three flips each show A, B, A, so the
    // odd count ends on page A.
    EXPECT_EQ(m.crtcReg(0x0C) << 8 | m.crtcReg(0x0D), s.pageA);
}

TEST_P(FlipPages, WithoutAPageSlotLeavesTheSlotAlone) {
    const FlipSite s = GetParam();
    pc::Machine m;
    // The slot starts at 7 rather than 0, so a flip that stored 0 for want of a slot would be
    // seen.
    kit::PageFlipState state{7, 0, 0};
    kit::flipPages(m, state, s.pageA, s.pageB);
    EXPECT_EQ(state.pageToggle, 1);
    EXPECT_EQ(state.drawOffset, s.pageB);
    EXPECT_EQ(m.crtcReg(0x0C) << 8 | m.crtcReg(0x0D), s.pageA);
    kit::flipPages(m, state, s.pageA, s.pageB);
    EXPECT_EQ(state.pageToggle, 0);
    EXPECT_EQ(state.drawOffset, s.pageA);
    EXPECT_EQ(m.crtcReg(0x0C) << 8 | m.crtcReg(0x0D), s.pageB);
    EXPECT_EQ(state.pageSlot, 7);
}

// Sites with page A away from offset 0 catch a flip that takes it to be 0. The last one has slot 0
// for page B as well, so there both flips store the same slot.
INSTANTIATE_TEST_SUITE_P(Sites, FlipPages,
                         testing::Values(FlipSite{kit::kitPageA, kit::kitPageB, kit::kitPageSlotB},
                                         FlipSite{0x0FA0, 0x5DC0, 2}, FlipSite{0, 0x3E80, 12},
                                         FlipSite{0x0500, 0x8200, 0}));

// Stored as 32 bits on a little-endian machine, the result puts the bytes in memory in the order
// given. The array form and the four-argument form must agree on that.
TEST(PackFourBytes, PutsTheFirstByteLowest) {
    const uint8_t bytes[4] = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(kit::packFourBytes(bytes), 0x78563412u);
    EXPECT_EQ(kit::packFourBytes(0xFF, 0x00, 0x80, 0x01), 0x018000FFu);
}

TEST(ReadModifyWrite, OrAndAndChangeOnlyTheirBitsOfTheSelectedPlane) {
    pc::Machine m;
    kit::setUnchainedMode(m);
    for (int plane = 0; plane < 4; ++plane) {
        kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
        m.write8(100, static_cast<uint8_t>(0x50 + plane));
    }
    // The Map Mask takes a bit per plane, so 0x04 is plane 2, while Read Map Select takes the
    // plane's number. Both must name the same plane, or a byte read from one would be written back
    // to another.
    kit::vga::setMapMask(m, 0x04);
    kit::vga::setReadMapSelect(m, 2);
    // 0x52 | 0x0F is 0x5F, and 0x5F & 0xF3 is then 0x53. Plane 3 has held 0x53 since the fill, so
    // it only happens to match.
    kit::orByte(m, 100, 0x0F);
    EXPECT_EQ(m.planeByte(2, 100), 0x5F);
    kit::andByte(m, 100, 0xF3);
    EXPECT_EQ(m.planeByte(2, 100), 0x53);
    EXPECT_EQ(m.planeByte(0, 100), 0x50);
    EXPECT_EQ(m.planeByte(1, 100), 0x51);
    EXPECT_EQ(m.planeByte(3, 100), 0x53);
}

TEST(ModifyIndexed, KeepsTheKeptBitsAndSetsTheSetOnes) {
    pc::Machine m;
    m.biosSetVideoMode(0x13);
    kit::vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0xC5);
    const uint8_t offset = m.crtcReg(vga::crtcOffset);
    // 0xC5 & 0x0F keeps 0x05, and | 0x20 makes it 0x25.
    kit::vga::modifyIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0x0F, 0x20);
    EXPECT_EQ(m.crtcReg(vga::crtcUnderline), 0x25);
    EXPECT_EQ(m.crtcReg(vga::crtcOffset), offset);
}

}  // namespace
