// The escape-time count of one sample, in the part's own 32-bit fixed point.
#include <cstdint>

#include "mandel/mandel.h"
#include "mandel/mandel_palette.h"

namespace mandel {

namespace {

// Bound on zReal squared + zImag squared, in raw units squared, at any scale.
constexpr int32_t escapeBound = 50000;
// The products are formed at 2^13 and 2^14 times the plane's scale.
constexpr int imagShift = 13;
constexpr int realShift = 14;

// A 32-bit multiply keeps the low 32 bits of the product, as imul does; the
// window's own values never need more, but the wrap is written out.
int32_t mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t sub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// An arithmetic shift, as sar: the floor of the quotient, also below zero.
int32_t sar32(int32_t value, int shift) {
    return value >> shift;
}

}  // namespace

uint8_t countEscapeIterations(MandelState& s) {
    s.zReal = s.cReal;
    s.zImag = s.cImag;
    uint8_t n = 0;
    for (;;) {
        s.zRealSquared = mul32(s.zReal, s.zReal);
        s.zImagSquared = mul32(s.zImag, s.zImag);
        if (add32(s.zRealSquared, s.zImagSquared) > escapeBound) {
            return n;
        }
        // zImag first, from the zReal of before this step.
        s.zImag = add32(sar32(mul32(mul32(s.zReal, s.zImag), s.zoomScale), imagShift), s.cImag);
        s.zReal = add32(sar32(mul32(sub32(s.zRealSquared, s.zImagSquared), s.zoomScale), realShift),
                        s.cReal);
        ++n;
        if (n == insideColour) {
            return n;
        }
    }
}

}  // namespace mandel
