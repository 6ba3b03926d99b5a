#include "platform/host/frame_scaler.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace pc {

void scaleNearest(const uint8_t* src, int srcWidth, int srcHeight, std::vector<uint8_t>& dst,
                  int dstWidth, int dstHeight) {
    const auto dw = static_cast<size_t>(dstWidth);
    const auto dh = static_cast<size_t>(dstHeight);
    const auto sw = static_cast<size_t>(srcWidth);
    const auto sh = static_cast<size_t>(srcHeight);
    dst.resize(dw * dh * 3);
    // Each destination pixel takes the source pixel its centre falls in.
    std::vector<size_t> column(dw);
    for (size_t x = 0; x < dw; ++x) {
        column[x] = (2 * x + 1) * sw / (2 * dw) * 3;
    }
    for (size_t y = 0; y < dh; ++y) {
        const uint8_t* row = src + (2 * y + 1) * sh / (2 * dh) * sw * 3;
        uint8_t* out = dst.data() + y * dw * 3;
        for (size_t x = 0; x < dw; ++x) {
            std::memcpy(out + x * 3, row + column[x], 3);
        }
    }
}

namespace {

uint32_t packPixel(const uint8_t* in, const Surface32& s) {
    return static_cast<uint32_t>(in[0]) << s.redShift |
           static_cast<uint32_t>(in[1]) << s.greenShift |
           static_cast<uint32_t>(in[2]) << s.blueShift;
}

#if defined(__x86_64__)
// XRGB8888 from RGB, four pixels a step: byte shuffles put each pixel's R, G,
// B into the little-endian word as B, G, R, 0. Stops where a 16-byte load
// would pass the row's end; returns the pixels done.
__attribute__((target("ssse3"))) size_t packXrgbFast(const uint8_t* in, size_t width,
                                                     uint8_t* out) {
    const __m128i shuffle = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    size_t x = 0;
    for (; (x + 4) * 3 + 4 <= width * 3; x += 4) {
        const __m128i rgb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_shuffle_epi8(rgb, shuffle));
    }
    return x;
}
#endif

// One source row as 32-bit pixels into `out`.
void packRow(const uint8_t* in, size_t width, const Surface32& s, uint8_t* out) {
    size_t x = 0;
#if defined(__x86_64__)
    if (s.redShift == 16 && s.greenShift == 8 && s.blueShift == 0 &&
        __builtin_cpu_supports("ssse3")) {
        x = packXrgbFast(in, width, out);
    }
#endif
    for (; x < width; ++x) {
        const uint32_t pixel = packPixel(in + 3 * x, s);
        std::memcpy(out + 4 * x, &pixel, 4);
    }
}

}  // namespace

void scaleNearestInto(const uint8_t* src, int srcWidth, int srcHeight, const Surface32& surface,
                      const Area& area) {
    const auto aw = static_cast<size_t>(area.width);
    const auto ah = static_cast<size_t>(area.height);
    const auto sw = static_cast<size_t>(srcWidth);
    const auto sh = static_cast<size_t>(srcHeight);
    // Each destination pixel takes the source pixel its centre falls in.
    std::vector<uint32_t> column(aw);
    for (size_t x = 0; x < aw; ++x) {
        column[x] = static_cast<uint32_t>((2 * x + 1) * sw / (2 * aw));
    }
    std::vector<uint8_t> packed(sw * 4);
    size_t lastRow = sh;  // none yet
    for (size_t y = 0; y < ah; ++y) {
        const size_t row = (2 * y + 1) * sh / (2 * ah);
        uint8_t* out = surface.pixels + (static_cast<size_t>(area.y) + y) * surface.pitch +
                       static_cast<size_t>(area.x) * 4;
        if (row == lastRow) {
            std::memcpy(out, out - surface.pitch, aw * 4);
            continue;
        }
        lastRow = row;
        if (aw == sw) {
            // Same width: no columns to pick, the packed row is the output.
            packRow(src + row * sw * 3, sw, surface, out);
            continue;
        }
        packRow(src + row * sw * 3, sw, surface, packed.data());
        for (size_t x = 0; x < aw; ++x) {
            std::memcpy(out + 4 * x, &packed[4 * column[x]], 4);
        }
    }
}

}  // namespace pc
