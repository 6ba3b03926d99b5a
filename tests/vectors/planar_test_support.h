// Helpers the second phase's tests share: mode 0Dh with 80-byte rows set up
// on a bare Machine, and the bit-plane layout read back pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/vga_registers.h"
#include "platform/machine.h"

namespace vectors_test {

// What the falling blocks' set-up leaves for the scenes after it: mode 0Dh
// and rows of 80 bytes (640 pixels, 320 shown).
inline void setUpWideRows(pc::Machine& m) {
    m.biosSetVideoMode(0x0D);
    kit::vga::writeIndexed(m, kit::vga::crtcIndexPort, kit::vga::crtcOffset, 0x28);
}

inline uint16_t rowStart(uint16_t page, int row) {
    return static_cast<uint16_t>(page + 80 * row);
}

// Column x (0 to 639) of a row, bit 7 the leftmost pixel of a byte.
inline bool planePixel(const pc::Machine& m, int plane, uint16_t page, int row, int x) {
    const uint8_t byte = m.planeByte(plane, static_cast<uint16_t>(rowStart(page, row) + x / 8));
    return (byte & (0x80 >> (x % 8))) != 0;
}

// The columns of a row that are set, as runs [first, last].
struct PixelRun {
    int first = 0;
    int last = 0;
    bool operator==(const PixelRun&) const = default;
};
inline std::vector<PixelRun> setRuns(const pc::Machine& m, int plane, uint16_t page, int row,
                                     int width = 640) {
    std::vector<PixelRun> runs;
    for (int x = 0; x < width; ++x) {
        if (!planePixel(m, plane, page, row, x)) {
            continue;
        }
        if (!runs.empty() && runs.back().last == x - 1) {
            runs.back().last = x;
        } else {
            runs.push_back(PixelRun{x, x});
        }
    }
    return runs;
}

// All 64 KiB of one plane.
inline std::vector<uint8_t> planeCopy(const pc::Machine& m, int plane) {
    std::vector<uint8_t> bytes(0x10000);
    for (uint32_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = m.planeByte(plane, static_cast<uint16_t>(i));
    }
    return bytes;
}

// Fills a plane with a pattern through the Map Mask, for "untouched" checks.
inline void patternPlane(pc::Machine& m, int plane, uint8_t seed) {
    kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
    for (uint32_t i = 0; i < 0x10000; ++i) {
        m.write8(static_cast<uint16_t>(i), static_cast<uint8_t>(seed + i * 7u + (i >> 8)));
    }
}

inline void selectPlane(pc::Machine& m, int plane) {
    kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
    kit::vga::setReadMapSelect(m, static_cast<uint8_t>(plane));
}

}  // namespace vectors_test
