// The falling blocks that open the second phase: 240 black blocks in plane 2
// over the two-band background of planes 0 and 1, mode 0Dh, 80-byte rows.
#pragma once

#include <array>
#include <cstdint>

#include "kit/types.h"
#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// The two pages, each 200 rows of 80 bytes with 50 spare rows above it.
inline constexpr uint16_t blockPageA = 4000;
inline constexpr uint16_t blockPageB = 24000;

// For each x mod 8, a run of 16 set bits from that bit of the first byte,
// bytes in memory order (bit 7 is the leftmost pixel).
inline constexpr std::array<std::array<uint8_t, 4>, 8> BlockMasks = {{
    {0xFF, 0xFF, 0x00, 0x00},
    {0x7F, 0xFF, 0x80, 0x00},
    {0x3F, 0xFF, 0xC0, 0x00},
    {0x1F, 0xFF, 0xE0, 0x00},
    {0x0F, 0xFF, 0xF0, 0x00},
    {0x07, 0xFF, 0xF8, 0x00},
    {0x03, 0xFF, 0xFC, 0x00},
    {0x01, 0xFF, 0xFE, 0x00},
}};

// The 100 frames of the scene, counted in `sceneFrame` from where the first
// phase left it; the pages flip on from the first phase's page state.
void runFallingBlocks(pc::Machine& m, VectorRecords& r);

// Mode 0Dh with 80-byte rows, the bands in planes 0 and 1 and plane 2 set
// over both pages: page A shown, wholly black. Leaves the Map Mask at 04h.
void setUpFallingBlocks(pc::Machine& m, VectorRecords& r);
// The grid of blocks and their random speeds (599 draws from the seeds).
void initFallingBlocks(VectorRecords& r);
// The vector part's generator: one step of the state, then s1 + s2.
uint16_t nextRandom(kit::RandomState& state);
// Plane 2 of the draw page cleared; plane 2 selected for reading and writing.
void clearBlockLayer(pc::Machine& m, VectorRecords& r);
// One frame of motion under constant gravity.
void moveFallingBlocks(VectorRecords& r);
// Every block ORed into plane 2 of the draw page (after clearBlockLayer).
void drawFallingBlocks(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
