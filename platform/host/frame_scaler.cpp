/*
 * Resamples 3-byte RGB pictures in two ways: scaleNearest() copies whole source pixels into a
 * resized buffer, and SharpScaler::scaleInto() writes 32-bit pixels into one area of a surface.
 * The sharp path describes each axis by a table of taps, rebuilt when the sizes on that axis
 * change. Its rows pass through scaledRow() for the width, blend() for the height and packRow()
 * for the channel layout. Scaled rows are reused within one picture, so scaleInto() forgets them
 * at the start of each call.
 */
#include "platform/host/frame_scaler.h"

#include <algorithm>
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
        // The factor 3 comes after the division, so the offset stays on a pixel's first byte. From
        // 2 pixels to 3 the divisions are 2/6, 6/6 and 10/6, which pick source pixels 0, 1 and 1.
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
    // At width 640 the step at x = 632 is the last, as 636 * 3 + 4 = 1912 fits in 1920 bytes; 636
    // is returned and packRow() does the other four pixels singly.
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
    // The shuffle is fixed to this one channel layout, and the function needs SSSE3, which not
    // every x86-64 processor has. Otherwise x stays 0 and the loop below packs the whole row.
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

namespace {

// Rounds towards minus infinity, where C++ division rounds towards zero. With -43 / 256 the plain
// quotient 0 would pass for the first pixel with a negative weight; here it is -1, which
// sharpTaps() tests for.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int sharpPrescale(int source, int destination) {
    return std::max(1, destination / source);
}

std::vector<ScaleTap> sharpTaps(int source, int destination) {
    // From 2 pixels to 5, k is 2 and enlarged is 4. The positions are -26, 179, 384, 588 and 793,
    // so the taps are pixel 0 twice, an even blend of 0 and 1 (384 - 256 = 128), then pixel 1
    // twice.
    const int64_t k = sharpPrescale(source, destination);
    const int64_t enlarged = source * k;
    const int64_t d2 = 2 * static_cast<int64_t>(destination);
    std::vector<ScaleTap> taps(static_cast<size_t>(destination));
    for (int64_t d = 0; d < destination; ++d) {
        // The centre of destination pixel d in the enlarged picture, in
        // 1/256 of its pixels: (d + 1/2) * enlarged / destination - 1/2.
        const int64_t pos = floorDiv(((2 * d + 1) * enlarged - destination) * 256, d2);
        const int64_t i = floorDiv(pos, 256);
        ScaleTap& t = taps[static_cast<size_t>(d)];
        if (i < 0) {
            continue;  // before the first centre: the first pixel alone
        }
        // The last enlarged pixel has no right neighbour; going on would give a second index past
        // the source.
        if (i >= enlarged - 1) {
            t.first = t.second = static_cast<uint32_t>(source - 1);
            continue;
        }
        t.first = static_cast<uint32_t>(i / k);
        t.second = static_cast<uint32_t>((i + 1) / k);
        t.weight = static_cast<uint32_t>(pos - i * 256);
        if (t.first == t.second || t.weight == 0) {
            // Inside one enlarged source pixel: no blend.
            t.second = t.first;
            t.weight = 0;
        }
    }
    return taps;
}

namespace {

// The two weights add up to 256 and 128 rounds to nearest, so the largest sum, 255 * 256 + 128,
// still shifts down to 255.
void blend(const uint8_t* a, const uint8_t* b, uint32_t weight, size_t bytes, uint8_t* out) {
    const uint32_t keep = 256 - weight;
    for (size_t i = 0; i < bytes; ++i) {
        out[i] = static_cast<uint8_t>((a[i] * keep + b[i] * weight + 128) >> 8);
    }
}

}  // namespace

const uint8_t* SharpScaler::scaledRow(const uint8_t* src, uint32_t row) {
    const auto sw = static_cast<size_t>(srcWidth_);
    const uint8_t* in = src + row * sw * 3;
    if (sameColumns_) {
        return in;
    }
    // Neighbouring rows differ in parity, so fetching the second row of a blend leaves the pointer
    // to the first one valid. A later row of the same parity overwrites the slot.
    const size_t slot = row & 1;
    std::vector<uint8_t>& out = scaled_[slot];
    if (scaledFrom_[slot] != row) {
        scaledFrom_[slot] = row;
        uint8_t* p = out.data();
        for (const ScaleTap& t : columns_) {
            const uint8_t* a = in + t.first * 3;
            if (t.weight == 0) {
                std::memcpy(p, a, 3);
            } else {
                blend(a, in + t.second * 3, t.weight, 3, p);
            }
            p += 3;
        }
    }
    return out.data();
}

void SharpScaler::scaleInto(const uint8_t* src, int srcWidth, int srcHeight,
                            const Surface32& surface, const Area& area) {
    if (srcWidth != srcWidth_ || area.width != areaWidth_) {
        srcWidth_ = srcWidth;
        areaWidth_ = area.width;
        columns_ = sharpTaps(srcWidth, area.width);
        sameColumns_ = srcWidth == area.width;
        const size_t bytes = static_cast<size_t>(area.width) * 3;
        for (auto& row : scaled_) {
            row.resize(bytes);
        }
        blended_.resize(bytes);
    }
    if (srcHeight != srcHeight_ || area.height != areaHeight_) {
        srcHeight_ = srcHeight;
        areaHeight_ = area.height;
        rows_ = sharpTaps(srcHeight, area.height);
    }
    // A new picture: nothing scaled yet.
    scaledFrom_[0] = scaledFrom_[1] = -1;
    const auto aw = static_cast<size_t>(area.width);
    for (size_t y = 0; y < rows_.size(); ++y) {
        const ScaleTap& t = rows_[y];
        uint8_t* out = surface.pixels + (static_cast<size_t>(area.y) + y) * surface.pitch +
                       static_cast<size_t>(area.x) * 4;
        // Equal taps give equal pixels, so the row just drawn is copied. This relies on rows being
        // drawn from the top down, and copies the area's width only, not the whole pitch.
        if (y > 0 && t == rows_[y - 1]) {
            std::memcpy(out, out - surface.pitch, aw * 4);
            continue;
        }
        const uint8_t* a = scaledRow(src, t.first);
        if (t.weight == 0) {
            packRow(a, aw, surface, out);
            continue;
        }
        const uint8_t* b = scaledRow(src, t.second);
        blend(a, b, t.weight, aw * 3, blended_.data());
        packRow(blended_.data(), aw, surface, out);
    }
}

}  // namespace pc
