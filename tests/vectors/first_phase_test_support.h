// Reading the vector part's screens and palettes back out of a Machine.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/types.h"
#include "platform/machine.h"

namespace vectors::test {

using Dac = std::array<uint8_t, 768>;
using Rgb = std::array<uint8_t, 3>;

// How the display widens a 6-bit DAC value to 8 bits.
inline uint8_t widen(uint8_t v) {
    return static_cast<uint8_t>(v << 2 | v >> 4);
}
inline Rgb shownColour(const Dac& dac, size_t colour) {
    return {widen(dac[colour * 3]), widen(dac[colour * 3 + 1]), widen(dac[colour * 3 + 2])};
}

// Dot (x, y) of a finished 640x400 frame.
inline Rgb frameDot(const pc::Frame& f, int x, int y) {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 3;
    return {f.rgb[at], f.rgb[at + 1], f.rgb[at + 2]};
}

// Pixel (x, y) of an unchained page with 80-byte rows: plane x mod 4.
inline uint8_t unchainedPixel(const pc::Machine& m, uint16_t page, int x, int y) {
    return m.planeByte(x & 3, static_cast<uint16_t>(page + 80 * y + (x >> 2)));
}

// The 320x200 pixels of an unchained page, row after row.
using PageImage = std::vector<uint8_t>;
inline PageImage copyPage(const pc::Machine& m, uint16_t page) {
    PageImage image(320 * 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            image[static_cast<size_t>(y * 320 + x)] = unchainedPixel(m, page, x, y);
        }
    }
    return image;
}
inline uint8_t at(const PageImage& image, int x, int y) {
    return image[static_cast<size_t>(y * 320 + x)];
}

// A palette after k steps toward black: every byte b at max(b - k, 0).
inline kit::Palette dimmed(const kit::Palette& p, int k) {
    kit::Palette out{};
    for (size_t i = 0; i < p.size(); ++i) {
        out[i] = static_cast<uint8_t>(std::max(p[i] - k, 0));
    }
    return out;
}

}  // namespace vectors::test
