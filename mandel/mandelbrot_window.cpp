// One frame of the Mandelbrot window: 80x50 pixels at columns 5 to 84, rows
// 144 to 193, of which the upper 25 rows are computed and the lower 25 are
// their mirror image.
#include <cstdint>

#include "mandel/mandel.h"

namespace mandel {

namespace {

constexpr uint16_t screenWidth = 320;
constexpr uint16_t windowLeft = 5;
constexpr uint16_t upperTop = 144;
constexpr uint16_t lowerBottom = 193;
constexpr uint16_t windowColumns = 80;
// The walk after a row: the upper position on to the next row down, the
// lower one back to the row above.
constexpr uint16_t upperRowStep = screenWidth - windowColumns;  // 240
constexpr uint16_t lowerRowStep = screenWidth + windowColumns;  // 400

// Column and row values advance by 4; c is the value less the centre.
constexpr int32_t valueStep = 4;
constexpr int32_t columnEnd = 320;
constexpr int32_t rowEnd = 100;
constexpr int32_t columnCentre = 200;
constexpr int32_t rowCentre = 100;

// Nothing paces this loop, so each sample pays its work through
// Machine::chargeLoopIteration, at what a 486DX2-66 (2.63 CPU clocks a dot of
// the pixel clock) would spend; its two stores are charged as device
// accesses on top.
//
// One step of the escape-time loop: five 32-bit multiplies (the two squares,
// z real times z imaginary, two products with the scale), which on a 486 end
// early for operands this small (some 13 clocks each), two shifts, the adds
// and the bound test: some 80 CPU clocks.
constexpr uint64_t mandelIteration = 30;
// The work around each sample: its set-up and call, the bound test that ends
// it (two more squares) and the steps of the two write positions. It is set
// to some 400 CPU clocks, more than that work alone, so that the bounce keeps
// a real-time pace of 15 to 40 frames a second of emulated time: a frame at
// scale 116 takes 43,555 steps (15.5 frames a second), one at 261 only 11,982
// (37.4), and a whole bounce of 58 frames averages 25 frames a second, about
// 2.3 seconds. The step cost alone could not do it: the steps of a frame vary
// 3.6 to 1 over the bounce, the pace may only vary 2.7 to 1.
constexpr uint64_t mandelSample = 155;

}  // namespace

void drawMandelbrotWindow(pc::Machine& m, MandelState& s) {
    auto upper = static_cast<uint16_t>(upperTop * screenWidth + windowLeft);
    auto lower = static_cast<uint16_t>(lowerBottom * screenWidth + windowLeft);
    for (int32_t y = 0; y != rowEnd; y += valueStep) {
        for (int32_t x = 0; x != columnEnd; x += valueStep) {
            s.cReal = x - columnCentre;
            s.cImag = y - rowCentre;
            const uint8_t n = countEscapeIterations(s);
            m.chargeLoopIteration(mandelSample + n * mandelIteration);
            m.write8(upper, n);
            m.write8(lower, n);
            upper = static_cast<uint16_t>(upper + 1);
            lower = static_cast<uint16_t>(lower + 1);
        }
        upper = static_cast<uint16_t>(upper + upperRowStep);
        lower = static_cast<uint16_t>(lower - lowerRowStep);
    }
}

}  // namespace mandel
