#include "platform/crt_controller.h"

namespace pc {

void CrtController::writeData(uint8_t value) {
    if (index_ >= registerCount) {
        return;
    }
    if (index_ <= vga::crtcOverflow && protect()) {
        // The protection keeps the horizontal and vertical timing safe from
        // EGA-era software; only the line compare bit 8 (CR07 bit 4) stays
        // writable.
        if (index_ == vga::crtcOverflow) {
            uint8_t& overflow = regs_[vga::crtcOverflow];
            overflow = static_cast<uint8_t>((overflow & ~vga::overflowLineCompare8) |
                                            (value & vga::overflowLineCompare8));
        }
        return;
    }
    regs_[index_] = value;
}

}  // namespace pc
