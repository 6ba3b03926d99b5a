// Two write positions start at row 100 and move apart by two 80-byte rows a
// frame; the lower one runs into page B's first rows, which are not shown.
#include "vectors/closing_wipe.h"

#include <cstdint>

#include "kit/display.h"
#include "kit/vga_registers.h"

namespace vectors {

namespace {

inline constexpr uint16_t middle = 8000;  // row 100 of page A
inline constexpr uint16_t stride = 160;   // two rows
inline constexpr uint16_t lowerEnd = 16160;

void clearTwoRows(pc::Machine& m, uint16_t at) {
    for (uint16_t i = 0; i < stride; i += 4) {
        m.write32(static_cast<uint16_t>(at + i), 0);
    }
}

}  // namespace

void runClosingWipe(pc::Machine& m) {
    kit::setStartAddress(m, 0);
    kit::vga::setMapMask(m, 0x03);
    uint16_t upper = middle;
    uint16_t lower = middle;
    while (lower != lowerEnd) {
        kit::waitVerticalRetrace(m);
        clearTwoRows(m, upper);
        upper = static_cast<uint16_t>(upper - stride);
        clearTwoRows(m, lower);
        lower = static_cast<uint16_t>(lower + stride);
    }
}

}  // namespace vectors
