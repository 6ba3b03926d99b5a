// Plain records shared by the programs of the show. They carry no behaviour:
// the routines of the kit and of each program work on them.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

// 256 DAC entries, R, G, B, 6-bit each.
using Palette = std::array<uint8_t, 768>;
// The 24 DAC entries that mode 0Dh shows through the BIOS attribute palette.
using Palette24 = std::array<uint8_t, 72>;
// 320x200 pixels, one byte each, row after row.
using LinearPicture = std::array<uint8_t, 64000>;

struct Vertex {
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
    uint16_t spare = 0;
};

// Page state of one double-buffered scene.
struct PageFlipState {
    uint16_t pageSlot = 0;
    uint16_t drawOffset = 0;
    uint16_t pageToggle = 0;
};

// The same without a page slot, for scenes that keep no per-page tables.
struct PageToggleState {
    uint16_t drawOffset = 0;
    uint16_t pageToggle = 0;
};

// Two 16-bit words stepped by the show's generator.
struct RandomState {
    uint16_t s1 = 13451;
    uint16_t s2 = 32564;
};

// One generator step: s1 += A137h, rotate left 2; s2 += 63F7h + s1, rotate right 1.
void stepRandom(RandomState& state);

}  // namespace kit
