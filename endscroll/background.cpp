#include "endscroll/background.h"

#include "kit/display.h"
#include "kit/vga_registers.h"

namespace endscroll {

namespace {

constexpr size_t halfBytes = 4000;

// Image bytes [first, first + count) to video offsets from `target` on, as
// 32-bit stores; offsets wrap at 64 KiB as the 16-bit register would.
void copyRows(pc::Machine& m, const PlaneImage& image, size_t first, size_t count,
              uint16_t target) {
    for (size_t i = 0; i < count; i += 4) {
        m.write32(static_cast<uint16_t>(target + i), kit::packFourBytes(image.data() + first + i));
    }
}

void copyBothPlanes(pc::Machine& m, const EndScrollRecords& r, size_t first, size_t count,
                    uint16_t target) {
    kit::vga::setMapMask(m, backgroundPlane0Mask);
    copyRows(m, r.backgroundPlane0, first, count, target);
    kit::vga::setMapMask(m, backgroundPlane1Mask);
    copyRows(m, r.backgroundPlane1, first, count, target);
}

}  // namespace

void copyBackgroundToPage(pc::Machine& m, const EndScrollRecords& r) {
    copyBothPlanes(m, r, 0, 2 * halfBytes, r.pages.drawOffset);
}

void copyTopHalves(pc::Machine& m, const EndScrollRecords& r) {
    copyBothPlanes(m, r, 0, halfBytes, r.pages.drawOffset);
}

void copyBottomHalves(pc::Machine& m, const EndScrollRecords& r) {
    copyBothPlanes(m, r, halfBytes, halfBytes, r.bottomHalfOffset);
}

}  // namespace endscroll
