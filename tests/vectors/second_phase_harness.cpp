#include "tests/vectors/second_phase_harness.h"

#include <memory>

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/types.h"
#include "kit/vga_registers.h"
#include "vectors/after_falling_blocks.h"
#include "vectors/records.h"

namespace vectors_test {

namespace {

constexpr uint16_t kBlocksPageA = 4000;
constexpr uint16_t kBlocksPageB = 24000;

void drawBlockBands(pc::Machine& m, uint16_t page) {
    for (int band = 0; band < 2; ++band) {
        kit::vga::setMapMask(m, static_cast<uint8_t>(1u << band));
        for (int row = 100 * band; row < 100 * band + 100; ++row) {
            for (int i = 0; i < 40; ++i) {
                m.write8(static_cast<uint16_t>(page + 80 * row + i), 0xFF);
            }
        }
    }
}

}  // namespace

void setUpAsAfterFallingBlocks(pc::Machine& m) {
    m.biosSetVideoMode(0x0D);
    kit::Palette24 palette{};
    palette[3] = 10;
    palette[4] = 10;
    palette[5] = 30;
    palette[6] = 7;
    palette[7] = 7;
    palette[8] = 20;
    kit::uploadPalette(m, palette);
    kit::vga::writeIndexed(m, kit::vga::crtcIndexPort, kit::vga::crtcOffset, 0x28);
    drawBlockBands(m, kBlocksPageA);
    drawBlockBands(m, kBlocksPageB);
    kit::setStartAddress(m, kBlocksPageA);
}

void runSecondPhaseHarness(pc::Machine& m) {
    const auto records = std::make_unique<vectors::VectorRecords>();
    setUpAsAfterFallingBlocks(m);
    vectors::runAfterFallingBlocks(m, *records);
}

}  // namespace vectors_test
