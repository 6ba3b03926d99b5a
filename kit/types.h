// Plain records shared by the programs of the show. They carry no behaviour:
// the routines of the kit and of each program work on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kit {

// 256 DAC entries, R, G, B, 6-bit each.
using Palette = std::array<uint8_t, 768>;
// The 24 DAC entries that mode 0Dh shows through the BIOS attribute palette.
using Palette24 = std::array<uint8_t, 72>;
// 320x200 pixels, one byte each, row after row.
using LinearPicture = std::array<uint8_t, 64000>;

// Colours from DAC entry `first` on, an R, G, B triple each, into a palette
// of 768 or 72 bytes; the other entries are left alone.
template <size_t Bytes, size_t Count>
constexpr void setPaletteEntries(std::array<uint8_t, Bytes>& palette, size_t first,
                                 const std::array<std::array<uint8_t, 3>, Count>& colours) {
    for (size_t i = 0; i < Count; ++i) {
        for (size_t c = 0; c < 3; ++c) {
            palette[(first + i) * 3 + c] = colours[i][c];
        }
    }
}

// The same for entries scattered over the palette: {index, R, G, B} each.
template <size_t Bytes, size_t Count>
constexpr void setIndexedEntries(std::array<uint8_t, Bytes>& palette,
                                 const std::array<std::array<uint8_t, 4>, Count>& entries) {
    for (const auto& e : entries) {
        for (size_t c = 0; c < 3; ++c) {
            palette[size_t{e[0]} * 3 + c] = e[c + 1];
        }
    }
}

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
