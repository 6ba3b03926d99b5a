// The falling blocks. Nothing is clipped but the three skip tests: the 50
// rows above each page and the hidden right half of every row take whatever
// a block pushes past the page's edges.
#include "vectors/falling_blocks.h"

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/vga_registers.h"
#include "vectors/plane_spans.h"

namespace vectors {

namespace {

constexpr uint16_t blockFrames = 100;
constexpr uint16_t pageRows = 200;
constexpr uint16_t pageBytes = pageRows * rowBytes;
constexpr int gridColumns = 20;
constexpr int gridRows = 12;
constexpr int16_t gridStep = 16;
constexpr int blockRows = 12;
constexpr int16_t gravity = 5;
constexpr int16_t lowestDrawnRow = 200;
constexpr int16_t leftmostDrawnX = -15;
constexpr int16_t rightmostDrawnX = 319;

void fillPage(pc::Machine& m, uint16_t page, uint32_t pattern) {
    for (uint16_t i = 0; i < pageBytes; i += 4) {
        m.write32(static_cast<uint16_t>(page + i), pattern);
    }
}

// Arithmetic shifts, written out so that negative values floor.
int16_t floorShift(int16_t value, int bits) {
    return static_cast<int16_t>(int32_t{value} >> bits);
}

}  // namespace

void runFallingBlocks(pc::Machine& m, VectorRecords& r) {
    while (r.sceneFrame != blockFrames) {
        // The page state goes on from the first phase; its slot is not used.
        kit::flipPages(m, r.quad.pages, blockPageA, blockPageB);
        kit::waitVerticalRetrace(m);
        clearBlockLayer(m, r);
        moveFallingBlocks(r);
        drawFallingBlocks(m, r);
        r.sceneFrame = static_cast<uint16_t>(r.sceneFrame + 1u);
    }
}

void setUpFallingBlocks(pc::Machine& m, VectorRecords& r) {
    kit::initPlanarMode(m, r.fallingBlocksPalette, kit::ClearSize::Bytes32000);
    kit::vga::writeIndexed(m, kit::vga::crtcIndexPort, kit::vga::crtcOffset,
                           kit::offsetFor80ByteRows);
    kit::vga::setMapMask(m, 0x01);
    storeShownBytes(m, blockPageA, 0, 100, 0xFFFFFFFFu);
    storeShownBytes(m, blockPageB, 0, 100, 0xFFFFFFFFu);
    kit::vga::setMapMask(m, 0x02);
    storeShownBytes(m, blockPageA, 100, 200, 0xFFFFFFFFu);
    storeShownBytes(m, blockPageB, 100, 200, 0xFFFFFFFFu);
    // Plane 2 everywhere, the hidden half too: the blocks start as one.
    kit::vga::setMapMask(m, 0x04);
    fillPage(m, blockPageA, 0xFFFFFFFFu);
    fillPage(m, blockPageB, 0xFFFFFFFFu);
    kit::setStartAddress(m, blockPageA);
}

uint16_t nextRandom(kit::RandomState& state) {
    kit::stepRandom(state);
    return static_cast<uint16_t>(state.s1 + state.s2);
}

void initFallingBlocks(VectorRecords& r) {
    FallingBlocks& b = r.blocks;
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            const auto i = static_cast<size_t>(row * gridColumns + column);
            b.x[i] = static_cast<int16_t>(column * gridStep);
            b.y[i] = static_cast<int16_t>(row * gridStep);
        }
    }
    // All the vertical speeds first (-100 to -37), then the sideways ones.
    for (size_t i = 0; i < blockCount; ++i) {
        b.vy[i] = static_cast<int16_t>(-100 + (nextRandom(r.randomState) & 63));
    }
    for (size_t i = 0; i < blockCount; ++i) {
        if ((nextRandom(r.randomState) & 1) == 0) {
            b.vx[i] = -1;
        } else {
            b.vx[i] = (nextRandom(r.randomState) & 1) == 0 ? int16_t{1} : int16_t{0};
        }
    }
}

void clearBlockLayer(pc::Machine& m, VectorRecords& r) {
    kit::vga::setMapMask(m, 0x04);
    kit::vga::setReadMapSelect(m, 2);
    fillPage(m, r.quad.pages.drawOffset, 0);
}

void moveFallingBlocks(VectorRecords& r) {
    FallingBlocks& b = r.blocks;
    for (size_t i = 0; i < blockCount; ++i) {
        b.x[i] = static_cast<int16_t>(b.x[i] + b.vx[i]);
        b.vy[i] = static_cast<int16_t>(b.vy[i] + gravity);
        b.y[i] = static_cast<int16_t>(b.y[i] + floorShift(b.vy[i], 5));
    }
}

void drawFallingBlocks(pc::Machine& m, VectorRecords& r) {
    const FallingBlocks& b = r.blocks;
    for (size_t i = 0; i < blockCount; ++i) {
        const int16_t x = b.x[i];
        const int16_t y = b.y[i];
        if (y > lowestDrawnRow || x < leftmostDrawnX || x > rightmostDrawnX) {
            continue;
        }
        // Rows above the page and x below 0 wrap back through the 16-bit
        // address into the margins, as the address register would.
        const int32_t start =
            int32_t{r.quad.pages.drawOffset} + int32_t{y} * rowBytes + floorShift(x, 3);
        const std::array<uint8_t, 4>& mask = BlockMasks[static_cast<size_t>(x & 7)];
        for (int row = 0; row < blockRows; ++row) {
            const int32_t address = start + row * rowBytes;
            for (int byte = 0; byte < 4; ++byte) {
                kit::orByte(m, static_cast<uint16_t>((address + byte) & 0xFFFF),
                            mask[static_cast<size_t>(byte)]);
            }
        }
    }
}

}  // namespace vectors
