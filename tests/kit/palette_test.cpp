// DAC uploads, fade steps and the mode 0Dh colour mapping.
#include "kit/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/vga_address_map.h"
#include "tests/kit/kit_test_support.h"
#include "tests/support/probe.h"

namespace vga = pc::vga;

namespace {

using kit_test::accessesDuring;

// Every byte value 0..63 occurs, in an order that differs between R, G and B.
kit::Palette rampPalette() {
    kit::Palette p{};
    for (size_t i = 0; i < p.size(); ++i) {
        // Neighbouring entries differ by 22 in each channel, modulo 64: entry 0 is 0, 7, 14 and
        // entry 1 is 22, 29, 36. The modulus keeps every byte within the DAC's 6 bits.
        p[i] = static_cast<uint8_t>((i * 7 + i / 3) % 64);
    }
    return p;
}

// An entry is three bytes, so 72 covers entries 0 to 23; `count` must not exceed the DAC's 768.
std::vector<uint8_t> dacBytes(const pc::Machine& m, size_t count) {
    return {m.dac().begin(), m.dac().begin() + static_cast<std::ptrdiff_t>(count)};
}

// The DAC moves on to the next byte by itself after each write, so one index write serves all 256
// * 3 values.
TEST(UploadPalette, LoadsTheDacFromEntryZeroWithOneIndexWrite) {
    pc::Machine m;
    const kit::Palette p = rampPalette();
    EXPECT_EQ(accessesDuring(m, [&] { kit::uploadPalette(m, p); }), 1u + 768u);
    EXPECT_EQ(m.dac(), p);
}

TEST(UploadPalette, APalette24LoadsOnlyTheFirst24Entries) {
    pc::Machine m;
    // 50 marks what the short upload must leave alone, from byte 72 on.
    kit::uploadPaletteFlat(m, 50);
    kit::Palette24 p{};
    std::fill(p.begin(), p.end(), uint8_t{9});
    EXPECT_EQ(accessesDuring(m, [&] { kit::uploadPalette(m, p); }), 1u + 72u);
    for (size_t i = 0; i < 768; ++i) {
        ASSERT_EQ(m.dac()[i], i < 72 ? 9 : 50) << i;
    }
}

TEST(UploadPaletteRaised, AmountZeroSendsThePaletteUnchanged) {
    pc::Machine m;
    const kit::Palette p = rampPalette();
    kit::uploadPaletteRaised(m, p, 0);
    EXPECT_EQ(m.dac(), p);
}

TEST(UploadPaletteRaised, RaisesEachByteAndCapsAt63) {
    pc::Machine m;
    const kit::Palette p = rampPalette();
    const kit::Palette stored = p;
    EXPECT_EQ(accessesDuring(m, [&] { kit::uploadPaletteRaised(m, p, 20); }), 1u + 768u);
    for (size_t i = 0; i < p.size(); ++i) {
        // 43 + 20 is exactly 63; from 44 up the cap applies. The raise is made on the way out, so
        // the palette itself must still equal its copy afterwards.
        ASSERT_EQ(m.dac()[i], std::min(p[i] + 20, 63)) << i;
    }
    EXPECT_EQ(p, stored);
    // Even a 0 byte reaches 63 with this amount, so the whole DAC ends up white.
    kit::uploadPaletteRaised(m, p, 63);
    EXPECT_TRUE(std::all_of(m.dac().begin(), m.dac().end(), [](uint8_t v) { return v == 63; }));
}

TEST(UploadPaletteFlat, SetsEveryDacByte) {
    pc::Machine m;
    kit::uploadPalette(m, rampPalette());
    EXPECT_EQ(accessesDuring(m, [&] { kit::uploadPaletteFlat(m, 17); }), 1u + 768u);
    EXPECT_TRUE(std::all_of(m.dac().begin(), m.dac().end(), [](uint8_t v) { return v == 17; }));
}

kit::Palette filled(uint8_t v) {
    kit::Palette p{};
    p.fill(v);
    return p;
}

// One fade to run. With toBlack the step gets a null target, which stands for 0 in every byte.
struct FadeCase {
    const char* name;
    kit::Palette start;
    kit::FadeDirection direction;
    bool toBlack;
    int steps;
};

class FadePaletteStep : public testing::TestWithParam<FadeCase> {};

TEST_P(FadePaletteStep, EndsAtTheTargetOrWithinTheStepCount) {
    const FadeCase c = GetParam();
    const kit::Palette target = rampPalette();
    kit::Palette working = c.start;
    for (int i = 0; i < c.steps; ++i) {
        kit::fadePaletteStep(working.data(), working.size(), c.direction,
                             c.toBlack ? nullptr : target.data());
    }
    for (size_t i = 0; i < working.size(); ++i) {
        const int goal = c.toBlack ? 0 : target[i];
        const int distance = std::abs(c.start[i] - goal);
        // Each step moves a byte by 1 and stops at the goal. After 40 steps towards 0, a byte of
        // 63 is at 23, while one of 30 has been at 0 since step 30.
        const int expected =
            distance <= c.steps ? goal : c.start[i] + (goal > c.start[i] ? c.steps : -c.steps);
        ASSERT_EQ(working[i], expected) << c.name << " byte " << i;
    }
}

// Bytes span 0 to 63, so 63 steps finish any fade. The direction has to fit every byte: Up starts
// at or below its target, Down at or above it.
INSTANTIATE_TEST_SUITE_P(
    ShowFades, FadePaletteStep,
    testing::Values(FadeCase{"in from black", filled(0), kit::FadeDirection::Up, false, 63},
                    FadeCase{"down from white", filled(63), kit::FadeDirection::Down, false, 63},
                    FadeCase{"40 steps to black", rampPalette(), kit::FadeDirection::Down, true,
                             40},
                    FadeCase{"one step to black", rampPalette(), kit::FadeDirection::Down, true, 1},
                    FadeCase{"one step up", filled(0), kit::FadeDirection::Up, false, 1},
                    FadeCase{"one step down", filled(63), kit::FadeDirection::Down, false, 1}),
    [](const auto& param) {
        // GoogleTest takes only letters, digits and underscores in these names, so the spaces have
        // to go.
        std::string n = param.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(FadePaletteStep, ABytePastItsRangeIsLeftAlone) {
    // The rotozoomer fades entries 4 to 255 only.
    kit::Palette working = filled(30);
    // Entries 0 to 3 are 12 bytes. Pointer and size both have to move by that much, or the step
    // would run past the end of the palette.
    kit::fadePaletteStep(working.data() + 12, working.size() - 12, kit::FadeDirection::Down,
                         nullptr);
    EXPECT_TRUE(
        std::all_of(working.begin(), working.begin() + 12, [](uint8_t v) { return v == 30; }));
    EXPECT_TRUE(
        std::all_of(working.begin() + 12, working.end(), [](uint8_t v) { return v == 29; }));
}

// In this mode colours 8 to 15 go through the attribute controller to DAC entries 16 to 23. That
// is why 24 entries are enough and colour 9 shows entry 17.
TEST(InitPlanarMode, Colour9ShowsDacEntry17AndColour7ShowsEntry7) {
    pc::Machine m;
    kit::Palette24 palette{};
    for (size_t entry = 0; entry < 24; ++entry) {  // 24 different colours
        palette[entry * 3] = static_cast<uint8_t>(entry * 2);
        palette[entry * 3 + 1] = static_cast<uint8_t>(63 - entry);
        palette[entry * 3 + 2] = static_cast<uint8_t>(entry % 5 * 10);
    }
    kit::initPlanarMode(m, palette, kit::ClearSize::Bytes32000);
    EXPECT_EQ(m.seqReg(0x02), 0x0F);
    EXPECT_EQ(dacBytes(m, 72), std::vector<uint8_t>(palette.begin(), palette.end()));
    // Pixel 0 of row 0 in colour 9 (planes 0 and 3), pixel 8 in colour 7.
    m.out16(vga::sequencerIndexPort, 0x0900 | vga::seqMapMask);
    // Bit 7 is the leftmost of a byte's eight pixels, so 0x80 at offset 0 is pixel 0 and at offset
    // 1 pixel 8. The planes in the mask that get the bit make up the colour.
    m.write8(0, 0x80);
    m.out16(vga::sequencerIndexPort, 0x0700 | vga::seqMapMask);
    m.write8(1, 0x80);
    std::vector<kit_test::Rgb> row0;
    pc::ProbeSink probe([&](const pc::Machine&, const pc::Frame& f) {
        // The probe runs for each frame, so only the latest frame's row is kept.
        row0.clear();
        for (int x = 0; x < 640; x += 2) {  // each of the 320 pixels is two dots wide
            row0.push_back(kit_test::framePixel(f, x, 0));
        }
    });
    m.setSink(&probe);
    kit::waitVerticalRetrace(m);
    kit::waitVerticalRetrace(m);
    ASSERT_EQ(row0.size(), 320u);
    EXPECT_EQ(row0[0], kit_test::dacColour(m, 17));
    EXPECT_EQ(row0[8], kit_test::dacColour(m, 7));
    EXPECT_EQ(row0[1], kit_test::dacColour(m, 0));
    EXPECT_EQ(row0[9], kit_test::dacColour(m, 0));
}

TEST(PaletteEntries, FillsARunOrScatteredEntriesAndLeavesTheRest) {
    kit::Palette24 run{};
    run.fill(9);
    // Entry 22 starts at byte 66, and the second entry ends at byte 71, the last of a Palette24.
    kit::setPaletteEntries(run, 22, std::array<std::array<uint8_t, 3>, 2>{{{1, 2, 3}, {4, 5, 6}}});
    kit::Palette24 expected{};
    expected.fill(9);
    for (size_t i = 0; i < 6; ++i) {
        expected[66 + i] = static_cast<uint8_t>(i + 1);
    }
    EXPECT_EQ(run, expected);

    kit::Palette scattered{};
    // Each group is the entry number, then red, green and blue. Entry 255 lands in bytes 765 to
    // 767 and entry 3 in bytes 9 to 11, where byte 10 is 0 either way.
    kit::setIndexedEntries(scattered,
                           std::array<std::array<uint8_t, 4>, 2>{{{255, 7, 8, 9}, {3, 63, 0, 1}}});
    kit::Palette want{};
    want[765] = 7;
    want[766] = 8;
    want[767] = 9;
    want[9] = 63;
    want[11] = 1;
    EXPECT_EQ(scattered, want);
}

}  // namespace
