// The Graphics Controller (index at 3CEh, data at 3CFh): how CPU reads pick
// their plane and where the CPU window lies.
//
// Only write mode 0 with set/reset off, rotate 0, the replace function and
// bit mask FFh (what the BIOS mode set leaves) and read mode 0 are carried
// out; the registers of the other modes are stored and read back but change
// nothing, and no mode can reach outside the planes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga_address_map.h"

namespace pc {

class GraphicsController {
  public:
    static constexpr uint8_t registerCount = 9;

    uint8_t index() const { return index_; }
    void setIndex(uint8_t value) { index_ = value & 0x0F; }
    uint8_t readData() const { return reg(index_); }
    void writeData(uint8_t value) { set(index_, value); }

    uint8_t reg(uint8_t i) const { return i < registerCount ? regs_[i] : 0; }
    void set(uint8_t i, uint8_t value) {
        if (i < registerCount) {
            regs_[i] = value & writableBits[i];
        }
    }

    // GR04 Read Map Select, bits 1-0: the plane a read mode 0 read returns
    uint8_t readMapSelect() const { return regs_[vga::gcReadMapSelect] & 0x03; }

    // GR05 Graphics Mode
    // bit 4: odd/even reads, A0 picks within the plane pair of GR04 bit 1
    bool oddEvenReads() const {
        return (regs_[vga::gcGraphicsMode] & vga::graphicsModeOddEven) != 0;
    }
    // bit 6: 256-colour shift, the serialiser hands out whole plane bytes
    bool shift256() const { return (regs_[vga::gcGraphicsMode] & vga::graphicsModeShift256) != 0; }

    // GR06 Miscellaneous
    // bit 0: graphics (1) or text (0) character generator addressing
    bool graphicsMode() const { return (regs_[vga::gcMiscellaneous] & vga::miscGraphics) != 0; }
    // bit 1: chain odd/even, a higher address bit (0 in the A000h window)
    // replaces A0 in the plane offset
    bool chainOddEven() const { return (regs_[vga::gcMiscellaneous] & vga::miscChainOddEven) != 0; }
    // bits 3-2: memory map; 0 (A0000h-BFFFFh) and 1 (A0000h-AFFFFh) put the
    // planes behind segment A000h, 2 and 3 (B0000h, B8000h) do not
    bool mapsSegmentA000() const { return (regs_[vga::gcMiscellaneous] & 0x08) == 0; }

  private:
    static constexpr std::array<uint8_t, registerCount> writableBits = {
        0x0F, 0x0F, 0x0F, 0x1F, 0x03, 0x7B, 0x0F, 0x0F, 0xFF};
    uint8_t index_ = 0;
    std::array<uint8_t, registerCount> regs_{};
};

}  // namespace pc
