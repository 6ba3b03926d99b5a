#include "platform/crt_controller.h"

namespace pc {

void CrtController::writeData(uint8_t value) {
    if (index_ >= registerCount) {
        return;
    }
    if (index_ <= 0x07 && protect()) {
        // The protection keeps the horizontal and vertical timing safe from
        // EGA-era software; only the line compare bit 8 (CR07 bit 4) stays
        // writable.
        if (index_ == 0x07) {
            regs_[0x07] = static_cast<uint8_t>((regs_[0x07] & ~0x10) | (value & 0x10));
        }
        return;
    }
    regs_[index_] = value;
}

}  // namespace pc
