// Reading the chained 320x200 screen and the window's expected colours.
#pragma once

#include <cstdint>

#include "mandel/mandel.h"
#include "mandel/records.h"
#include "platform/machine.h"

namespace mandel::test {

inline constexpr int windowLeft = 5;
inline constexpr int windowRight = 84;
inline constexpr int windowTop = 144;
inline constexpr int windowBottom = 193;

// In chain-4 pixel a lives in plane a & 3 at offset a & FFFCh.
inline uint8_t screenPixel(const pc::Machine& m, int x, int y) {
    const auto a = static_cast<uint16_t>(320 * y + x);
    return m.planeByte(a & 3, static_cast<uint16_t>(a & 0xFFFC));
}

inline bool inWindow(int x, int y) {
    return x >= windowLeft && x <= windowRight && y >= windowTop && y <= windowBottom;
}

// The colour of sample (j, k) at a scale, computed on its own.
inline uint8_t sampleColour(int j, int k, int32_t scale) {
    MandelState s;
    s.cReal = 4 * j - 200;
    s.cImag = 4 * k - 100;
    s.zoomScale = scale;
    return countEscapeIterations(s);
}

}  // namespace mandel::test
