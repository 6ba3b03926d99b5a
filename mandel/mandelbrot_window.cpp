// One frame of the Mandelbrot window: 80x50 pixels at columns 5 to 84, rows
// 144 to 193, of which the upper 25 rows are computed and the lower 25 are
// their mirror image.
#include <cstdint>

#include "mandel/mandel.h"
#include "platform/costs.h"

namespace mandel {

namespace {

constexpr uint16_t kScreenWidth = 320;
constexpr uint16_t kWindowLeft = 5;
constexpr uint16_t kUpperTop = 144;
constexpr uint16_t kLowerBottom = 193;
constexpr uint16_t kWindowColumns = 80;
// The walk after a row: the upper position on to the next row down, the
// lower one back to the row above.
constexpr uint16_t kUpperRowStep = kScreenWidth - kWindowColumns;  // 240
constexpr uint16_t kLowerRowStep = kScreenWidth + kWindowColumns;  // 400

// Column and row values advance by 4; c is the value less the centre.
constexpr int32_t kValueStep = 4;
constexpr int32_t kColumnEnd = 320;
constexpr int32_t kRowEnd = 100;
constexpr int32_t kColumnCentre = 200;
constexpr int32_t kRowCentre = 100;

}  // namespace

void drawMandelbrotWindow(pc::Machine& m, MandelState& s) {
    auto upper = static_cast<uint16_t>(kUpperTop * kScreenWidth + kWindowLeft);
    auto lower = static_cast<uint16_t>(kLowerBottom * kScreenWidth + kWindowLeft);
    for (int32_t y = 0; y != kRowEnd; y += kValueStep) {
        for (int32_t x = 0; x != kColumnEnd; x += kValueStep) {
            s.cReal = x - kColumnCentre;
            s.cImag = y - kRowCentre;
            const uint8_t n = countEscapeIterations(s);
            // Nothing paces this loop: the machine pays for the work it did.
            m.chargeLoopIteration(pc::costs::mandelSample + n * pc::costs::mandelIteration);
            m.write8(upper, n);
            m.write8(lower, n);
            upper = static_cast<uint16_t>(upper + 1);
            lower = static_cast<uint16_t>(lower + 1);
        }
        upper = static_cast<uint16_t>(upper + kUpperRowStep);
        lower = static_cast<uint16_t>(lower - kLowerRowStep);
    }
}

}  // namespace mandel
