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

#include "platform/register_file.h"
#include "platform/vga_address_map.h"

namespace pc {

// Bits that exist in each register; the rest read back as 0.
inline constexpr std::array<uint8_t, 9> graphicsWritableBits = {0x0F, 0x0F, 0x0F, 0x1F, 0x03,
                                                                0x7B, 0x0F, 0x0F, 0xFF};

class GraphicsController : public RegisterFile<vga::gcIndexBits, graphicsWritableBits> {
  public:
    // GR04 Read Map Select, bits 1-0: the plane a read mode 0 read returns
    uint8_t readMapSelect() const { return regs_[vga::gcReadMapSelect] & vga::readMapSelectPlane; }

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
    bool mapsSegmentA000() const {
        return (regs_[vga::gcMiscellaneous] & vga::miscMemoryMapMask) < vga::memoryMapB0000;
    }
};

}  // namespace pc
